#include "game/storage/storage_room.h"

#include <sys/statvfs.h>

#include <limits>

namespace velorn {

std::uint64_t spareRoom(const std::string& path)
{
    struct statvfs room {};
    // Some file systems give no sizes at all.
    if (statvfs(path.c_str(), &room) != 0 || room.f_blocks == 0)
        return std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t free = std::uint64_t{room.f_bavail} * room.f_frsize;
    return free > kRoomKeptForSaves ? free - kRoomKeptForSaves : 0;
}

} // namespace velorn
