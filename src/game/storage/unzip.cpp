#include "game/storage/unzip.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace velorn {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxNameLength = 512;
constexpr unsigned kChunkSize = 32768;

/// None for a name that is too long, or that would lead out of the directory.
std::optional<fs::path> entryName(unzFile zip)
{
    char name[kMaxNameLength + 1] = {};
    unz_file_info info;
    if (unzGetCurrentFileInfo(zip, &info, name, kMaxNameLength, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename > kMaxNameLength)
        return std::nullopt;
    fs::path path(name);
    if (path.empty() || path.is_absolute() || std::find(path.begin(), path.end(), "..") != path.end())
        return std::nullopt;
    return path;
}

bool createDirectory(const fs::path& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    return fs::is_directory(path, error);
}

bool copyEntry(unzFile zip, std::FILE* file)
{
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        return false;
    std::vector<char> chunk(kChunkSize);
    int count = 0;
    do {
        count = unzReadCurrentFile(zip, chunk.data(), kChunkSize);
    } while (count > 0 && std::fwrite(chunk.data(), count, 1, file) == 1);
    // Closing compares the checksum.
    return unzCloseCurrentFile(zip) == UNZ_OK && count == 0;
}

/// A damaged file would hide the sound one of the package, so it gets its name only once it is whole.
bool extractFile(unzFile zip, const fs::path& target)
{
    const std::string partial = target.string() + ".partial";
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (!file)
        return false;
    const bool copied = copyEntry(zip, file);
    if (std::fclose(file) == 0 && copied && std::rename(partial.c_str(), target.c_str()) == 0)
        return true;
    std::remove(partial.c_str());
    return false;
}

bool extractEntry(unzFile zip, const fs::path& directory)
{
    const auto name = entryName(zip);
    if (!name)
        return false;
    const fs::path target = directory / *name;
    return createDirectory(target.parent_path()) && (!target.has_filename() || extractFile(zip, target));
}

} // namespace

bool uncompress(const std::string& zipPath, const std::string& directory, const std::function<bool()>& shouldStop)
{
    const std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen(zipPath.c_str()), unzClose);
    unz_global_info contents;
    if (!zip || unzGetGlobalInfo(zip.get(), &contents) != UNZ_OK)
        return false;
    for (uLong entry = 0; entry < contents.number_entry; ++entry) {
        if (shouldStop() || (entry > 0 && unzGoToNextFile(zip.get()) != UNZ_OK) || !extractEntry(zip.get(), directory))
            return false;
    }
    return true;
}

} // namespace velorn
