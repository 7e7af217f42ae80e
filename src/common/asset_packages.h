#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace common {

/// Follows a package's name in the names of its zip and version files.
inline constexpr std::string_view kPackagePlatformSuffix = ".android";

/// The 85 downloadable packages, in the order of the game's version list. Each holds the folder of its name.
const std::vector<std::string>& assetPackageNames();

} // namespace common
