#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velorn {

/// The file in the download directory that holds a picture of the server, such as a banner; `path` is below the asset
/// download address. The first call for a picture blocks while it is fetched. None when that fails, and the next call
/// then tries again.
std::optional<std::string> fetchServedPicture(std::string_view path);

} // namespace velorn
