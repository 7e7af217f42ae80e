#pragma once

#include <string>

namespace host {

struct HostOptions {
    /// Where the game and the host keep their files. It exists, and does not end in a slash.
    std::string dataDirectory;
    /// The address of the server-information file.
    std::string serverInfoUrl;
    /// Whether outside addresses really open in the desktop's browser.
    bool opensBrowser = false;
};

} // namespace host
