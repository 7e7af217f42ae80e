/*
 * Forwards the game's requests to static Java methods, on the device class, the activity or the
 * web view class, and takes screen sizes from the director instead. Each Java method is described
 * once in the table at the top, and the functions below only arrange their arguments to fit it.
 * Nothing is stored here, so every question goes to Java or the director again.
 */
#include "game/platform/vn_device.h"

#include "engine/java/java.h"
#include "engine/scene/director.h"
#include "game/platform/java_classes.h"

namespace velorn {
namespace {

using engine::java::call;
using engine::java::Method;
using java_class::kActivity;
using java_class::kDevice;

// The last string is the JNI descriptor: argument types in brackets, then the result. It must
// agree with the Java method and with the arguments given to call(), since the C++ compiler does
// not compare it with either.
constexpr Method getUUID_JNI{kDevice, "getUUID", "()Ljava/lang/String;"};
constexpr Method getOSName_JNI{kDevice, "getOSName", "()Ljava/lang/String;"};
constexpr Method getOSVersion_JNI{kDevice, "getOSVersion", "()Ljava/lang/String;"};
constexpr Method getDeviceModel_JNI{kDevice, "getDeviceModel", "()Ljava/lang/String;"};
constexpr Method getAppVersion_JNI{kDevice, "getAppVersion", "()Ljava/lang/String;"};
// I, F and the string stand for the id, the delay and the message, in that order.
constexpr Method pushNotification_JNI{kActivity, "pushNotification", "(IFLjava/lang/String;)V"};
constexpr Method cancelNotification_JNI{kActivity, "cancelNotification", "(I)V"};
constexpr Method cancelAllNotification_JNI{kActivity, "cancelAllNotification", "()V"};
constexpr Method setKeepOnDevice_JNI{kDevice, "setKeepOnDevice", "(I)V"};
// The Java name differs from the C++ one: this writes the clipboard, and getClipText_JNI reads it.
constexpr Method clipPasteText_JNI{kActivity, "setClipBoard", "(Ljava/lang/String;)V"};
constexpr Method getClipText_JNI{kActivity, "getClipBoard", "()Ljava/lang/String;"};
constexpr Method openUrl_JNI{kDevice, "openUrl", "(Ljava/lang/String;)V"};
constexpr Method isOverlayGLViewJni{java_class::kWebView, "isOverlayGLViewStatic", "()Z"};
constexpr Method promoTutorial_JNI{kDevice, "promoTutorial", "(Ljava/lang/String;Ljava/lang/String;)V"};
// D is a Java double and comes last, after both strings.
constexpr Method promoTrackPurchase_JNI{kDevice, "promoTrackPurchase", "(Ljava/lang/String;Ljava/lang/String;D)V"};
constexpr Method promoTrackOmbryCoin_JNI{kDevice, "promoTrackOmbryCoin", "(Ljava/lang/String;Ljava/lang/String;I)V"};

} // namespace

std::string VnDevice::getUUID()
{
    return call<std::string>(getUUID_JNI);
}

std::string VnDevice::getOSName()
{
    return call<std::string>(getOSName_JNI);
}

std::string VnDevice::getOSVersion()
{
    return call<std::string>(getOSVersion_JNI);
}

std::string VnDevice::getDeviceModel()
{
    return call<std::string>(getDeviceModel_JNI);
}

std::string VnDevice::getAppVersion()
{
    return call<std::string>(getAppVersion_JNI);
}

// The flag ends here; the Java method has no argument for it.
void VnDevice::pushNotification(int id, float delaySeconds, std::string_view message, bool /*flag*/)
{
    call(pushNotification_JNI, id, delaySeconds, message);
}

void VnDevice::cancelNotification(int id)
{
    call(cancelNotification_JNI, id);
}

void VnDevice::cancelAllNotification()
{
    call(cancelAllNotification_JNI);
}

void VnDevice::setKeepOnDevice(bool keep)
{
    // The descriptor asks for an int, not a boolean, so the answer is turned into 1 or 0.
    call(setKeepOnDevice_JNI, keep ? 1 : 0);
}

void VnDevice::clipPasteText(std::string_view text)
{
    call(clipPasteText_JNI, text);
}

std::string VnDevice::getClipText()
{
    return call<std::string>(getClipText_JNI);
}

void VnDevice::openUrl(std::string_view address)
{
    call(openUrl_JNI, address);
}

bool VnDevice::isOverlayGLView()
{
    return call<bool>(isOverlayGLViewJni);
}

void VnDevice::promoStartTutorial()
{
    // Start and finish share one Java method and differ only in the second string.
    call(promoTutorial_JNI, "tutorial", "start");
}

void VnDevice::promoFinishTutorial()
{
    call(promoTutorial_JNI, "tutorial", "finish");
}

void VnDevice::promoTrackPurchase(std::string_view productId, double price, std::string_view currency)
{
    // The currency goes before the price here, unlike in this function's own parameters. Both
    // strings have the same Java type, so swapping them would go unnoticed by the descriptor.
    call(promoTrackPurchase_JNI, productId, currency, price);
}

void VnDevice::promoTrackOmbryCoin(std::string_view itemName, int amount)
{
    // Checked before the call, so an unnamed spending never reaches Java, whatever its amount.
    if (itemName.empty())
        return;
    call(promoTrackOmbryCoin_JNI, "ombry_coin", itemName, amount);
}

void VnDevice::fixedScreenResolutionSize()
{
    engine::Director::instance().setDesignSize(getScreenFixedSize());
}

float VnDevice::getScreenScaleWidthFit()
{
    // A design width of 720 gives 1, and one of 1080 would give 1.5. The height plays no part.
    return engine::Director::instance().designSize().width / FIXED_WIDTH;
}

engine::Size VnDevice::getRealSize()
{
    return engine::Director::instance().frameSize();
}

engine::Size VnDevice::getVisibleSize()
{
    return engine::Director::instance().visibleSize();
}

} // namespace velorn
