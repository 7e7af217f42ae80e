#pragma once

#include <functional>
#include <string>

namespace velorn {

enum class UnpackResult {
    Unpacked,
    /// Not a zip, a damaged entry, a method other than stored or deflate, or a name that leads out of the directory.
    Damaged,
    /// What it holds would leave the disk without the room kept for the saves, or the disk is full.
    NoRoom,
    /// The disk refuses to write below the directory: it is read-only, or the game may not write there.
    CannotWrite,
    Stopped,
};

/// Unpacks a zip file below `directory`, on any thread; `shouldStop` is asked before each entry.
///
/// Every entry is looked at before the first is written, so a package refused for its names, methods or sizes leaves
/// nothing behind. One that fails later keeps the entries before, but no file is ever left half written.
UnpackResult uncompress(const std::string& zipPath, const std::string& directory,
                        const std::function<bool()>& shouldStop);

} // namespace velorn
