#pragma once

#include "host/host_options.h"

#include <string>
#include <vector>

namespace host {

class JavaClasses;

/// Plays the Java class VnDevice: this machine's identity, its screen saver and its browser. Tracker events go to the
/// log and nowhere else.
class Device {
public:
    Device(JavaClasses& classes, const HostOptions& options);
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    /// The build settings place the portal and the support page on the default server. This moves such an address to
    /// the server that the game is really using, and leaves any other alone.
    std::string resolveAddress(const std::string& address) const;
    /// What the game has sent to the browser, oldest first.
    const std::vector<std::string>& openedAddresses() const { return openedAddresses_; }

private:
    void openUrl(const std::string& address);

    HostOptions options_;
    std::vector<std::string> openedAddresses_;
};

} // namespace host
