#pragma once

#include <string>
#include <vector>

namespace packer {

/// Writes a zip of the named files below `root`, with an entry for each folder ahead of what it holds. A name that ends
/// in a slash is a folder. Equal files give equal bytes. Throws std::runtime_error when it fails.
void writeZip(const std::string& path, const std::string& root, const std::vector<std::string>& names);

} // namespace packer
