#pragma once

#include <string>
#include <vector>

namespace velorn {

/// The game's writable directories. Failures are not reported here: they show when a file is written.
class VnFileController {
public:
    /// Creates the directories, and lets downloaded files hide packaged ones.
    static void setup();
    static void makedir(const std::string& path);

    /// The writable path itself. Unlike the three below, it does not end in a slash.
    static std::string libPath();
    /// Where asset packages unpack.
    static std::string downloadPath();
    static std::string documentPath();
    /// Where entities are saved.
    static std::string repositoryPath();

    /// Deletes every file below `path` whose name contains none of `keep`. Directories stay; links are not followed.
    static void delete_file(const std::string& path, const std::vector<std::string>& keep);
    /// Deletes every saved entity but the default settings, which hold the choice of server.
    static void removeRepositoryFiles();
    /// Empties the download directory.
    static void resetDownloadPath();
};

} // namespace velorn
