#include "host/java/device.h"

#include "common/encoding.h"
#include "common/settings.h"
#include "engine/base/diagnostics.h"
#include "engine/io/files.h"
#include "game/platform/java_classes.h"
#include "game/tools/text_format.h"
#include "host/java/java_classes.h"

#include <SDL_misc.h>
#include <SDL_video.h>
#include <sys/utsname.h>

namespace host {
namespace {

constexpr std::size_t kDeviceIdBytes = 16;

/// Made at random on the first start, so it says nothing about the machine.
std::string loadDeviceId(const std::string& dataDirectory)
{
    const std::string path = dataDirectory + "/device_id";
    std::string id = engine::readBytes(path).value_or("");
    if (id.empty()) {
        id = common::toHex(common::randomBytes(kDeviceIdBytes));
        if (!engine::writeBytesAtomically(path, id))
            engine::log("cannot write " + path);
    }
    return id;
}

/// "http://host:port"; empty for a text that is no address.
std::string_view originOf(std::string_view address)
{
    constexpr std::string_view kSeparator = "://";
    const std::size_t scheme = address.find(kSeparator);
    if (scheme == std::string_view::npos)
        return {};
    return address.substr(0, address.find('/', scheme + kSeparator.size()));
}

} // namespace

Device::Device(JavaClasses& classes, const HostOptions& options) : options_(options)
{
    using velorn::formatText;
    using velorn::java_class::kDevice;
    using Text = const std::string&;

    const auto defineText = [&](std::string_view name, std::string text) {
        classes.define(kDevice, name, [text = std::move(text)] { return text; });
    };
    utsname system{};
    uname(&system);
    defineText("getUUID", loadDeviceId(options.dataDirectory));
    defineText("getOSName", system.sysname);
    defineText("getOSVersion", system.release);
    defineText("getDeviceModel", system.machine);
    defineText("getAppVersion", std::string(common::settings::kVersion));

    classes.define(kDevice, "setKeepOnDevice",
                   [](int keep) { keep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); });
    classes.define(kDevice, "openUrl", [this](Text address) { openUrl(resolveAddress(address)); });

    classes.define(kDevice, "promoTutorial",
                   [](Text name, Text event) { engine::log(formatText("tracker: %s %s", name, event)); });
    classes.define(kDevice, "promoTrackPurchase", [](Text product, Text currency, double price) {
        engine::log(formatText("tracker: purchase %s %g %s", product, price, currency));
    });
    classes.define(kDevice, "promoTrackOmbryCoin", [](Text currency, Text item, int amount) {
        engine::log(formatText("tracker: %s %s %d", currency, item, amount));
    });
}

std::string Device::resolveAddress(const std::string& address) const
{
    const std::string_view builtIn = originOf(common::settings::kServerInfoUrl);
    const std::string_view actual = originOf(options_.serverInfoUrl);
    if (actual.empty() || originOf(address) != builtIn)
        return address;
    return std::string(actual) + address.substr(builtIn.size());
}

void Device::openUrl(const std::string& address)
{
    // Addresses come from the server too, and the desktop would just as well open a local file or run a handler.
    if (!address.starts_with("http://") && !address.starts_with("https://")) {
        engine::log("refused to open an address that is not a web page");
        return;
    }
    openedAddresses_.push_back(address);
    // The query may hold the player's portal id.
    if (options_.opensBrowser && SDL_OpenURL(address.c_str()) != 0)
        engine::log("cannot open " + address.substr(0, address.find('?')));
}

} // namespace host
