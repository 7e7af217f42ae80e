#pragma once

#include <filesystem>

namespace common {

/// Where the build put the packed content.
std::filesystem::path packDirectory();

} // namespace common
