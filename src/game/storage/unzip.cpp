#include "game/storage/unzip.h"

#include "common/full_storage.h"
#include "game/storage/storage_room.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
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
/// The only two methods that the reader can decode. It hands out any other entry's bytes as they are stored.
constexpr uLong kStored = 0;
constexpr uLong kDeflated = Z_DEFLATED;

struct Entry {
    fs::path name;
    ZPOS64_T size = 0;
};

/// None for a name that is too long or would lead out of the directory, and for a method that cannot be decoded.
std::optional<Entry> currentEntry(unzFile zip)
{
    char name[kMaxNameLength + 1] = {};
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(zip, &info, name, kMaxNameLength, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename > kMaxNameLength ||
        (info.compression_method != kStored && info.compression_method != kDeflated))
        return std::nullopt;
    fs::path path(name);
    if (path.empty() || path.is_absolute() || std::find(path.begin(), path.end(), "..") != path.end())
        return std::nullopt;
    return Entry{std::move(path), info.uncompressed_size};
}

/// The sum of the declared sizes; none when an entry is refused.
std::optional<ZPOS64_T> declaredSize(unzFile zip)
{
    ZPOS64_T total = 0;
    for (int found = unzGoToFirstFile(zip); found != UNZ_END_OF_LIST_OF_FILE; found = unzGoToNextFile(zip)) {
        const auto entry = found == UNZ_OK ? currentEntry(zip) : std::nullopt;
        if (!entry)
            return std::nullopt;
        total += std::min(entry->size, ~ZPOS64_T{0} - total);
    }
    return unzGoToFirstFile(zip) == UNZ_OK ? std::optional(total) : std::nullopt;
}

/// True also when it is there already; otherwise `error` says why not.
bool createDirectory(const fs::path& path, std::error_code& error)
{
    fs::create_directories(path, error);
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

/// What a failed write says of the disk. The package is not to blame when the disk refuses every write.
UnpackResult writeFailure(int error)
{
    if (common::isStorageFull(error))
        return UnpackResult::NoRoom;
    const bool refused = error == EROFS || error == EACCES || error == EPERM;
    return refused ? UnpackResult::CannotWrite : UnpackResult::Damaged;
}

/// The same, read at once, before anything else can change `errno`.
UnpackResult writeFailure()
{
    return writeFailure(errno);
}

/// Writes the entries. The room is looked at before each chunk, since other packages unpack at the same time.
class Unpacker {
public:
    Unpacker(unzFile zip, std::string directory) : zip_(zip), directory_(std::move(directory)) {}

    UnpackResult extractEntry(const fs::path& directory)
    {
        const auto entry = currentEntry(zip_);
        if (!entry)
            return UnpackResult::Damaged;
        const fs::path target = directory / entry->name;
        std::error_code error;
        if (!createDirectory(target.parent_path(), error))
            return writeFailure(error.value());
        return target.has_filename() ? extractFile(target) : UnpackResult::Unpacked;
    }

private:
    /// A damaged file would hide the sound one of the package, so it gets its name only once it is whole.
    UnpackResult extractFile(const fs::path& target)
    {
        const std::string partial = target.string() + ".partial";
        std::FILE* file = std::fopen(partial.c_str(), "wb");
        if (!file)
            return writeFailure();
        UnpackResult result = copyEntry(file);
        if (std::fclose(file) != 0 && result == UnpackResult::Unpacked)
            result = writeFailure();
        if (result == UnpackResult::Unpacked && std::rename(partial.c_str(), target.c_str()) != 0)
            result = writeFailure();
        if (result != UnpackResult::Unpacked)
            std::remove(partial.c_str());
        return result;
    }

    UnpackResult copyEntry(std::FILE* file)
    {
        if (unzOpenCurrentFile(zip_) != UNZ_OK)
            return UnpackResult::Damaged;
        std::vector<char> chunk(kChunkSize);
        int count = 0;
        bool fits = true;
        bool written = true;
        while (fits && written && (count = unzReadCurrentFile(zip_, chunk.data(), kChunkSize)) > 0) {
            fits = static_cast<std::uint64_t>(count) <= spareRoom(directory_);
            written = fits && std::fwrite(chunk.data(), count, 1, file) == 1;
        }
        const UnpackResult failedWrite = written ? UnpackResult::Unpacked : writeFailure();
        // Closing compares the checksum.
        const bool whole = unzCloseCurrentFile(zip_) == UNZ_OK && count == 0;
        if (!fits)
            return UnpackResult::NoRoom;
        if (!written)
            return failedWrite;
        return whole ? UnpackResult::Unpacked : UnpackResult::Damaged;
    }

    unzFile zip_;
    std::string directory_;
};

} // namespace

UnpackResult uncompress(const std::string& zipPath, const std::string& directory,
                        const std::function<bool()>& shouldStop)
{
    const std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen(zipPath.c_str()), unzClose);
    unz_global_info contents;
    if (!zip || unzGetGlobalInfo(zip.get(), &contents) != UNZ_OK)
        return UnpackResult::Damaged;
    const auto declared = declaredSize(zip.get());
    if (!declared)
        return UnpackResult::Damaged;
    if (*declared > spareRoom(directory))
        return UnpackResult::NoRoom;

    Unpacker unpacker(zip.get(), directory);
    for (uLong entry = 0; entry < contents.number_entry; ++entry) {
        if (shouldStop())
            return UnpackResult::Stopped;
        if (entry > 0 && unzGoToNextFile(zip.get()) != UNZ_OK)
            return UnpackResult::Damaged;
        if (const UnpackResult result = unpacker.extractEntry(directory); result != UnpackResult::Unpacked)
            return result;
    }
    return UnpackResult::Unpacked;
}

} // namespace velorn
