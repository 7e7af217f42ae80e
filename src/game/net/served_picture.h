#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velorn {

/// Hands `done` the file in the download directory that holds a picture of the server, such as a banner; `path` is
/// below the asset download address. A picture that is not there yet is fetched first, on the HTTP client's thread,
/// and `done` gets it on the main thread. None when that fails, and the next call then tries again.
void fetchServedPicture(std::string_view path, std::function<void(std::optional<std::string> file)> done);

} // namespace velorn
