#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Blocking GET transfers, for any thread. A status of 400 or above is a failure, and so is an address that is not
// HTTP or HTTPS.

namespace velorn {

struct Transfer {
    std::string url;
    /// In seconds; 0 leaves it to the transfer library.
    int connectTimeout = 0;
    /// Takes each piece as it arrives; false breaks the transfer off.
    std::function<bool(std::string_view bytes)> receive;
    /// Optional. Called at least once a second with the share received, 0 while the size is unknown; false breaks the
    /// transfer off.
    std::function<bool(float percent)> progress;

    bool perform() const;
};

/// The whole file at the address; none when the transfer fails.
std::optional<std::string> fetchBytes(const std::string& url, int connectTimeout = 0);

} // namespace velorn
