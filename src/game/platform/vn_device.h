#pragma once

#include "engine/base/geometry.h"

#include <string>
#include <string_view>

namespace velorn {

/// What the game asks of the device. Where the Java side cannot be reached, nothing happens and the answer is empty.
class VnDevice {
public:
    /// The design resolution in points.
    static constexpr float FIXED_WIDTH = 720;
    static constexpr float FIXED_HEIGHT = 1280;

    /// Stable for this installation.
    static std::string getUUID();
    /// The id for the maker's account portal, which on this platform is the device's own.
    static std::string initVarnexUUID() { return getUUID(); }
    static std::string getVarnexUUID() { return getUUID(); }
    static bool isExistVarnexAccount() { return false; }
    static std::string getOSName();
    static std::string getOSVersion();
    static std::string getDeviceModel();
    static std::string getAppVersion();
    static bool isReachableNetwork() { return true; }

    /// Schedules a local notification. This platform has no use for the flag.
    static void pushNotification(int id, float delaySeconds, std::string_view message, bool flag = false);
    static void cancelNotification(int id);
    static void cancelAllNotification();

    /// Keeps the screen from going to sleep.
    static void setKeepOnDevice(bool keep);
    /// Puts the text on the clipboard.
    static void clipPasteText(std::string_view text);
    static std::string getClipText();
    /// Opens the address in the outside browser.
    static void openUrl(std::string_view address);
    /// Whether a native view covers the game's drawing surface.
    static bool isOverlayGLView();

    // Events for the promotion tracker.
    static void promoStartTutorial();
    static void promoFinishTutorial();
    static void promoTrackPurchase(std::string_view productId, double price, std::string_view currency);
    /// Premium currency was spent. Nothing is reported without a name.
    static void promoTrackOmbryCoin(std::string_view itemName, int amount);

    static constexpr engine::Size getScreenFixedSize() { return {FIXED_WIDTH, FIXED_HEIGHT}; }
    /// Makes the design width fill the screen; the height follows the screen's shape.
    static void fixedScreenResolutionSize();
    /// The design width in force over FIXED_WIDTH.
    static float getScreenScaleWidthFit();
    /// The screen in pixels.
    static engine::Size getRealSize();
    /// The screen in points.
    static engine::Size getVisibleSize();
};

} // namespace velorn
