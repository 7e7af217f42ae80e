/*
 * Lays out the game's writable directories below the engine's writable path and clears them. The
 * path methods only build strings; setup must run before downloaded files can be found through the
 * engine's search paths.
 */
#include "game/storage/vn_file_controller.h"

#include "engine/io/files.h"

#include <algorithm>
#include <filesystem>

namespace velorn {

namespace fs = std::filesystem;

void VnFileController::setup()
{
    // create_directory makes just the last level, so the writable path itself must exist already.
    makedir(downloadPath());
    makedir(documentPath());
    makedir(repositoryPath());

    engine::Files& files = engine::Files::instance();
    std::vector<std::string> searchPaths = files.searchPaths();
    searchPaths.insert(searchPaths.begin(), downloadPath());
    files.setSearchPaths(std::move(searchPaths));
}

void VnFileController::makedir(const std::string& path)
{
    std::error_code ignored;
    fs::create_directory(path, ignored);
}

std::string VnFileController::libPath()
{
    return engine::Files::instance().writablePath();
}

std::string VnFileController::downloadPath()
{
    return libPath() + "/data/";
}

std::string VnFileController::documentPath()
{
    return libPath() + "/doc/";
}

std::string VnFileController::repositoryPath()
{
    return libPath() + "/repo/";
}

void VnFileController::delete_file(const std::string& path, const std::vector<std::string>& keep)
{
    std::error_code error;
    // A directory that cannot be opened gives the end iterator, so a missing path deletes nothing.
    for (fs::directory_iterator entry(path, error), end; entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        const auto isInName = [&](const std::string& kept) { return name.find(kept) != std::string::npos; };
        // symlink_status looks at the link itself, so a link to a directory is removed as a file,
        // not entered.
        if (fs::is_directory(entry->symlink_status(error)))
            delete_file(entry->path(), keep);
        else if (std::none_of(keep.begin(), keep.end(), isInName))
            fs::remove(entry->path(), error);
    }
}

void VnFileController::removeRepositoryFiles()
{
    // Matching is by substring, so "00000.bin.bak" stays too, while "00001.bin" goes.
    delete_file(repositoryPath(), {"00000.bin"});
}

void VnFileController::resetDownloadPath()
{
    std::error_code ignored;
    fs::remove_all(downloadPath(), ignored);
    // remove_all takes the directory itself as well.
    makedir(downloadPath());
}

} // namespace velorn
