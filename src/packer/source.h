#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace packer {

/// A place in a source, as errors give it. Lines count from 1.
struct Origin {
    std::string file;
    int line = 1;

    /// "file:line".
    std::string text() const { return file + ":" + std::to_string(line); }
};

/// One file below content/.
struct Source {
    /// The whole path.
    std::string file;
    /// The path below the folder that was searched, without the extension that was asked for.
    std::string name;
    std::string text;

    Origin at(int line = 1) const { return {file, line}; }
};

/// A fault in a source. It fails the build with "file:line: message".
class SourceError : public std::runtime_error {
public:
    SourceError(const Origin& origin, const std::string& message) : runtime_error(origin.text() + ": " + message) {}
};

/// The lines of a text, without their line feeds.
std::vector<std::string> splitLines(std::string_view text);

/// The words between white space. A word in double quotes may hold blanks or be empty, and loses its quotes.
std::vector<std::string> splitWords(std::string_view text);

std::string trimmed(std::string_view text);

/// These two throw std::runtime_error when they fail. Writing makes the folders and replaces the file in one step.
std::string readFile(const std::string& path);
void writeFile(const std::string& path, std::string_view bytes);

} // namespace packer
