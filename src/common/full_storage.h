#pragma once

#include <cerrno>

namespace common {

/// Whether a failed write's `errno` says that the storage has no room left: the disk is full, the owner's quota is
/// spent, or the file may grow no further. Freeing space is what the player can do about each.
inline bool isStorageFull(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

} // namespace common
