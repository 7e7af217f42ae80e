#include "game/platform/vn_device.h"

#include "engine/java/java.h"
#include "engine/scene/director.h"
#include "game/platform/java_classes.h"

namespace velorn {
namespace {

using engine::java::call;
using java_class::kActivity;
using java_class::kDevice;

std::string deviceText(std::string_view method)
{
    return call<std::string>({kDevice, method, "()Ljava/lang/String;"});
}

void promoTutorial_JNI(std::string_view event)
{
    call({kDevice, "promoTutorial", "(Ljava/lang/String;Ljava/lang/String;)V"}, "tutorial", event);
}

} // namespace

std::string VnDevice::getUUID()
{
    return deviceText("getUUID");
}

std::string VnDevice::getOSName()
{
    return deviceText("getOSName");
}

std::string VnDevice::getOSVersion()
{
    return deviceText("getOSVersion");
}

std::string VnDevice::getDeviceModel()
{
    return deviceText("getDeviceModel");
}

std::string VnDevice::getAppVersion()
{
    return deviceText("getAppVersion");
}

void VnDevice::pushNotification(int id, float delaySeconds, std::string_view message, bool /*flag*/)
{
    call({kActivity, "pushNotification", "(IFLjava/lang/String;)V"}, id, delaySeconds, message);
}

void VnDevice::cancelNotification(int id)
{
    call({kActivity, "cancelNotification", "(I)V"}, id);
}

void VnDevice::cancelAllNotification()
{
    call({kActivity, "cancelAllNotification", "()V"});
}

void VnDevice::setKeepOnDevice(bool keep)
{
    call({kDevice, "setKeepOnDevice", "(I)V"}, keep ? 1 : 0);
}

void VnDevice::clipPasteText(std::string_view text)
{
    call({kActivity, "setClipBoard", "(Ljava/lang/String;)V"}, text);
}

std::string VnDevice::getClipText()
{
    return call<std::string>({kActivity, "getClipBoard", "()Ljava/lang/String;"});
}

void VnDevice::openUrl(std::string_view address)
{
    call({kDevice, "openUrl", "(Ljava/lang/String;)V"}, address);
}

bool VnDevice::isOverlayGLView()
{
    return call<bool>({java_class::kWebView, "isOverlayGLViewStatic", "()Z"});
}

void VnDevice::promoStartTutorial()
{
    promoTutorial_JNI("start");
}

void VnDevice::promoFinishTutorial()
{
    promoTutorial_JNI("finish");
}

void VnDevice::promoTrackPurchase(std::string_view productId, double price, std::string_view currency)
{
    call({kDevice, "promoTrackPurchase", "(Ljava/lang/String;Ljava/lang/String;D)V"}, productId, currency, price);
}

void VnDevice::promoTrackOmbryCoin(std::string_view itemName, int amount)
{
    if (itemName.empty())
        return;
    call({kDevice, "promoTrackOmbryCoin", "(Ljava/lang/String;Ljava/lang/String;I)V"}, "ombry_coin", itemName, amount);
}

void VnDevice::fixedScreenResolutionSize()
{
    engine::Director::instance().setDesignSize(getScreenFixedSize());
}

float VnDevice::getScreenScaleWidthFit()
{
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
