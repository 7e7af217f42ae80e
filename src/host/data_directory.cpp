/*
 * Names the default data directory, and claims a directory by holding an exclusive lock on a file
 * inside it for as long as the object lives.
 */
#include "host/data_directory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace host {

std::string DataDirectory::defaultPath()
{
    // A relative or empty value is passed over in favour of HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/ombry-dungeon";
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.local/share/ombry-dungeon" : "";
}

std::unique_ptr<DataDirectory> DataDirectory::claim(const std::string& path, std::string& error)
{
    const auto refuse = [&](const std::string& reason) {
        error = "cannot use the data directory \"" + path + "\": " + reason;
        return nullptr;
    };

    std::error_code failure;
    std::filesystem::create_directories(path, failure);
    // canonical() needs a path that exists, so it comes after the creation.
    const auto absolute = failure ? std::filesystem::path() : std::filesystem::canonical(path, failure);
    if (failure)
        return refuse(failure.message());

    // O_CLOEXEC keeps a program started from here from inheriting the descriptor, and with it the
    // lock.
    const int lockFile = open((absolute / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lockFile < 0)
        return refuse(std::generic_category().message(errno));
    // The object owns the descriptor from here on, so the refusals below close it as they return.
    auto directory = std::make_unique<DataDirectory>(absolute, lockFile);
    if (access(absolute.c_str(), W_OK) != 0)
        return refuse(std::generic_category().message(errno));
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0)
        return refuse(errno == EWOULDBLOCK ? "another game is playing with it; close that one first"
                                           : std::generic_category().message(errno));
    return directory;
}

DataDirectory::~DataDirectory()
{
    // Gives up the lock with the descriptor; the lock file itself stays on disk.
    close(lockFile_);
}

} // namespace host
