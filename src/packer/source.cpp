/*
 * Cuts text into lines and words, and moves whole files between disk and memory. The text
 * functions take views but return strings of their own, so results outlive the text they came
 * from. The file functions throw on failure, and a write goes to a draft first, so the target
 * keeps its old bytes until the new ones are complete.
 */
#include "packer/source.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace packer {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

} // namespace

std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    // A final line feed opens no further line: "a\n" gives one line, "a\n\n" gives "a" and an
    // empty one.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> splitWords(std::string_view text)
{
    std::vector<std::string> words;
    for (std::size_t start = text.find_first_not_of(kWhiteSpace); start < text.size();) {
        const bool quoted = text[start] == '"';
        start += quoted;
        // A quote that is never closed runs to the end of the text.
        const std::size_t end = std::min(text.find_first_of(quoted ? "\"" : kWhiteSpace, start), text.size());
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(kWhiteSpace, end + 1);
    }
    return words;
}

std::string trimmed(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(kWhiteSpace);
    if (start == std::string_view::npos)
        return {};
    return std::string(text.substr(start, text.find_last_not_of(kWhiteSpace) - start + 1));
}

std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // The size is asked for only once the file is open; otherwise the read below fails and throws.
    std::string bytes(file ? std::filesystem::file_size(path) : 0, '\0');
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error("cannot read " + path);
    return bytes;
}

void writeFile(const std::string& path, std::string_view bytes)
{
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // The thread's id keeps apart the drafts of threads that write the same path.
    const std::string draft = path + ".draft" + std::to_string(gettid());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so the check below also sees their failure.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path);
    std::filesystem::rename(draft, path);
}

} // namespace packer
