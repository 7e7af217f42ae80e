#pragma once

#include <cstdint>
#include <string>

namespace velorn {

/// What a download or a package may take of the disk. The saves are small (a whole repository is well under a
/// megabyte) but must never find the disk full, nor may the embedded server's database: this much stays free for them.
inline constexpr std::uint64_t kRoomKeptForSaves = std::uint64_t{16} << 20;

/// The bytes that may still be written to the file system of `path`, the room for the saves kept; the largest number
/// when the file system cannot tell.
std::uint64_t spareRoom(const std::string& path);

} // namespace velorn
