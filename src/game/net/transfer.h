#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class HttpClient;
struct TransferLimits;
} // namespace engine

// Transfers of served files. A status of 400 or above is a failure, and so is an address that is not HTTP or HTTPS.
// None of them may keep the main thread waiting: a server can be as slow as it likes.

namespace velorn {

/// The limits of every request and served file: those of the build settings, unless a test has shortened them.
engine::TransferLimits& transferLimits();

/// The engine's HTTP client, set to the limits above for what is sent next.
engine::HttpClient& httpClient();

/// Fetches the files one after another on a thread of their own, apart from the requests to the game server, and
/// hands them to `done` together on the main thread, in the order asked. The whole run takes no longer than one
/// transfer may. A file is none when its transfer fails or runs out of that time, or brings more than an answer may
/// hold or less than its server declared.
void fetchFiles(std::vector<std::string> urls, std::function<void(std::vector<std::optional<std::string>> files)> done);
void fetchFile(std::string url, std::function<void(std::optional<std::string> file)> done);
/// Whether some files are still on their way; those that have come are handed over with the next frame.
bool isFetchingFiles();

/// A blocking GET, for a worker thread: the asset packages.
struct Transfer {
    std::string url;
    /// In seconds; 0 leaves it to the transfer library.
    int connectTimeout = 0;
    /// Takes each piece as it arrives; false breaks the transfer off.
    std::function<bool(std::string_view bytes)> receive;
    /// Optional. Called at least once a second with the share received, 0 while the size is unknown; false breaks the
    /// transfer off.
    std::function<bool(float percent)> progress;
    /// From the start to the last byte; 0 for none.
    std::chrono::milliseconds totalTimeout{0};
    /// A file that says it is longer fails at once; 0 for no limit. `receive` sees to one that does not say.
    std::size_t maxBytes = 0;

    bool perform() const;
};

} // namespace velorn
