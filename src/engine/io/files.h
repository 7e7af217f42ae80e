#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Value;

/// Finds and reads the game's files. A relative name is looked for in each search path and last in the package; an
/// absolute one is taken as it is.
class Files {
public:
    /// How a game that stores its resources in a form of its own takes part in lookups and reads.
    struct Hooks {
        /// The name to look up in place of the one asked for; empty to keep it.
        std::function<std::string(std::string_view name)> rename;
        /// The content of the file at `path`, given its stored bytes; none when they are damaged.
        std::function<std::optional<std::string>(std::string_view path, std::string stored)> decode;
    };

    static Files& instance();

    /// Set by the host before the game starts. Neither path ends in a slash. Forgets the search paths.
    void setRoots(std::string packagePath, std::string writablePath);
    const std::string& packagePath() const { return packagePath_; }
    const std::string& writablePath() const { return writablePath_; }

    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    void setSearchPaths(std::vector<std::string> directories) { searchPaths_ = std::move(directories); }
    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    /// Where the file is; empty when it is nowhere.
    std::string fullPath(std::string_view name) const;
    /// Whether the package holds a relative name (the search paths are not asked), or the disk an absolute one.
    bool exists(std::string_view name) const;
    /// The whole decoded file. Reports a miss when it is absent or damaged.
    std::optional<std::string> read(std::string_view name) const;
    /// The file parsed as JSON. Reports a miss and answers a none value when that fails.
    Value readJson(std::string_view name) const;

private:
    std::string packagePath_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
    Hooks hooks_;
};

/// The bytes of a file exactly as stored; none when it cannot be read.
std::optional<std::string> readBytes(const std::string& path);

/// Replaces a file in one step, so that a crash or a full disk leaves the old content. Only the owner can read it.
/// On failure, errno says why.
bool writeBytesAtomically(const std::string& path, std::string_view bytes);

} // namespace engine
