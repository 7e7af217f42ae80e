#pragma once

#include <functional>
#include <string>

namespace velorn {

/// Unpacks a zip file below `directory`, on any thread; `shouldStop` is asked before each entry.
///
/// False when the zip is damaged, a name leads out of the directory, or a file cannot be written in full. The entries
/// before that one stay, but no file is ever left half written.
bool uncompress(const std::string& zipPath, const std::string& directory, const std::function<bool()>& shouldStop);

} // namespace velorn
