/*
 * Resolves names to paths on disk, and reads or replaces whole files. Files::read() applies the
 * rename hook, the lookup, the raw read and the decode hook in that order, and readJson() builds
 * on it; readBytes() and writeBytesAtomically() bypass both hooks.
 */
#include "engine/io/files.h"

#include "engine/base/diagnostics.h"
#include "engine/base/json.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

namespace engine {
namespace {

// Follows symbolic links; a directory or device counts as no file.
std::optional<std::size_t> regularFileSize(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return status.st_size;
}

bool isFile(const std::string& path)
{
    return regularFileSize(path).has_value();
}

std::string join(std::string directory, std::string_view name)
{
    if (name.starts_with('/'))
        return std::string(name);
    if (!directory.ends_with('/'))
        directory += '/';
    return directory.append(name);
}

bool writeAll(int descriptor, std::string_view bytes)
{
    // write() may take only a part: if 4096 of 10000 bytes go out, the view shrinks to the other
    // 5904. A call interrupted by a signal is repeated.
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

Files& Files::instance()
{
    static Files files;
    return files;
}

void Files::setRoots(std::string packagePath, std::string writablePath)
{
    packagePath_ = std::move(packagePath);
    writablePath_ = std::move(writablePath);
    searchPaths_.clear();
}

std::string Files::fullPath(std::string_view name) const
{
    // Must live as long as `name`, which may become a view into it.
    const std::string renamed = hooks_.rename ? hooks_.rename(name) : std::string();
    if (!renamed.empty())
        name = renamed;

    for (const std::string& directory : searchPaths_) {
        if (std::string path = join(directory, name); isFile(path))
            return path;
    }
    // The name is already renamed here; exists() itself does not apply the hook.
    return exists(name) ? join(packagePath_, name) : std::string();
}

bool Files::exists(std::string_view name) const
{
    return isFile(join(packagePath_, name));
}

std::optional<std::string> Files::read(std::string_view name) const
{
    const std::string path = fullPath(name);
    if (path.empty()) {
        reportMiss("file", name);
        return std::nullopt;
    }
    std::optional<std::string> bytes = readBytes(path);
    if (bytes && hooks_.decode)
        bytes = hooks_.decode(path, std::move(*bytes));
    if (!bytes)
        reportMiss("unreadable", name);
    return bytes;
}

Value Files::readJson(std::string_view name) const
{
    const std::optional<std::string> text = read(name);
    if (!text)
        return {};
    if (std::optional<Value> value = parseJson(*text))
        return std::move(*value);
    // read() has reported its own failures, so this covers only text that was read but does not
    // parse.
    reportMiss("unreadable", name);
    return {};
}

std::optional<std::string> readBytes(const std::string& path)
{
    const std::optional<std::size_t> size = regularFileSize(path);
    if (!size)
        return std::nullopt;
    // If the file has shrunk since its size was taken, the read comes up short and fails. An empty
    // file gives an empty string, not none.
    std::string bytes(*size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(*size)))
        return std::nullopt;
    return bytes;
}

bool writeBytesAtomically(const std::string& path, std::string_view bytes)
{
    // A sibling of the target, so that rename() stays within one directory and can replace the
    // file atomically.
    const std::string temporary = path + ".new";
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        return false;
    // The bytes must reach the disk before the rename, or a crash could leave the final name on
    // incomplete content.
    const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    // close() comes first in the condition so that the descriptor is released even when writing
    // failed.
    if (::close(descriptor) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    const int reason = errno;
    ::unlink(temporary.c_str());
    // unlink() may have overwritten the reason that the caller is promised.
    errno = reason;
    return false;
}

} // namespace engine
