#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velorn {

/// Hands `done` the files in the download directory that hold pictures of the server, such as banners, in the order of
/// `paths`; each path is below the asset download address. The pictures that are not there yet are fetched first, all
/// in one run of fetchFiles (one thread, and the time of one transfer for all of them, however many the server lists),
/// and `done` gets them on the main thread. None for a picture that could not be had; the next call tries it again.
void fetchServedPictures(const std::vector<std::string>& paths,
                         std::function<void(std::vector<std::optional<std::string>> files)> done);

} // namespace velorn
