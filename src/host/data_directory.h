#pragma once

#include <memory>
#include <string>

namespace host {

/// The directory of the player's files, which no other instance can use while this object lives.
class DataDirectory {
public:
    /// "ombry-dungeon" in the user's XDG data directory; empty when the environment names no home.
    static std::string defaultPath();

    /// Creates the directory if need be. None, with the reason in `error`, when it is unusable or taken.
    static std::unique_ptr<DataDirectory> claim(const std::string& path, std::string& error);

    DataDirectory(std::string path, int lockFile) : path_(std::move(path)), lockFile_(lockFile) {}
    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;
    ~DataDirectory();

    /// Absolute, without a slash at the end.
    const std::string& path() const { return path_; }

private:
    std::string path_;
    int lockFile_;
};

} // namespace host
