/*
 * Calls the game's platform functions while a JavaSide object exists to answer them, and again
 * once it is gone. Answers are checked through return values, through what is written to standard
 * error, or through the list of opened addresses. Every case uses temporary data directories, so
 * no device id or setting is shared between cases.
 */
#include "common/settings.h"
#include "driver/temporary_directory.h"
#include "game/net/vn_crypt.h"
#include "game/platform/java_classes.h"
#include "game/platform/vn_device.h"
#include "game/platform/vn_memory_used_metor.h"
#include "host/java_side.h"

#include <gmock/gmock.h>

namespace host {
namespace {

using velorn::VnCrypt;
using velorn::VnDevice;
using velorn::VnMemoryUsedMetor;

TEST(JavaSide, KeepsItsDeviceIdAndAnswersNothingOnceGone)
{
    const test::TemporaryDirectory first;
    const test::TemporaryDirectory second;
    // The answering side lives only inside this lambda. The id is read before it is destroyed, and
    // each call acts like a new start of the program on the given directory.
    const auto idIn = [](const test::TemporaryDirectory& directory) {
        const JavaSide java({.dataDirectory = directory.path()});
        return VnDevice::getUUID();
    };
    const std::string id = idIn(first);
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(idIn(first), id);
    EXPECT_NE(idIn(second), id);

    // With nobody answering, the same calls give an empty string or zero instead of failing.
    EXPECT_EQ(VnDevice::getUUID(), "");
    EXPECT_EQ(VnCrypt::encrypt("text", "key"), "");
    EXPECT_EQ(VnMemoryUsedMetor::getMaxMemoryBytes(), 0);
}

TEST(JavaSide, AnswersEveryCallOfTheDeviceAndTheCipher)
{
    const test::TemporaryDirectory directory;
    JavaSide java({.dataDirectory = directory.path()});

    // The whole captured text is compared below, so any of these calls that printed something
    // unexpected would fail the case.
    testing::internal::CaptureStderr();
    EXPECT_EQ(VnCrypt::decrypt(VnCrypt::encrypt("鉱石", "key"), "key"), "鉱石");
    EXPECT_EQ(velorn::decodeBase64JNI(velorn::encodeBase64JNI("ore")), "ore");
    EXPECT_EQ(VnDevice::getAppVersion(), common::settings::kVersion);
    EXPECT_GT(VnMemoryUsedMetor::getUsedMemoryMegaBytes(), 1);
    EXPECT_GT(VnMemoryUsedMetor::getMaxMemoryBytes(), VnMemoryUsedMetor::getAvailableBytes());
    VnDevice::setKeepOnDevice(true);
    VnDevice::clipPasteText("code");
    VnDevice::getClipText();
    // Comes before the notifications are pushed, so it does not remove any of them.
    VnDevice::cancelAllNotification();
    VnDevice::pushNotification(1, 0, "due");
    VnDevice::pushNotification(2, 0, "cancelled");
    VnDevice::pushNotification(3, 600, "later");
    VnDevice::cancelNotification(2);
    // Of the three notifications, the first is due at once, the second has been cancelled and the
    // third lies 600 ahead, so only "due" is printed.
    java.update(0);
    VnDevice::promoStartTutorial();
    VnDevice::promoTrackPurchase("pack", 120, "JPY");
    // An empty name is not reported; only the "gacha" call leaves a line.
    VnDevice::promoTrackOmbryCoin("", 5);
    VnDevice::promoTrackOmbryCoin("gacha", 5);
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        "notification: due\ntracker: tutorial start\ntracker: purchase pack 120 JPY\ntracker: ombry_coin gacha 5\n");

    // A method is found only under its exact signature.
    EXPECT_EQ(engine::java::call<std::string>({velorn::java_class::kDevice, "getUUID", "(I)Ljava/lang/String;"}, 1),
              "");
}

// The local file and the text that looks like a command option are dropped. The portal's fixed
// address is replaced by one on the server named in serverInfoUrl, and the order of opening is
// kept.
TEST(JavaSide, OpensOnlyWebPagesAndFindsThePortalOnTheServerInUse)
{
    const test::TemporaryDirectory directory;
    const JavaSide java({.dataDirectory = directory.path(), .serverInfoUrl = "http://127.0.0.1:1/info.txt"});
    VnDevice::openUrl("file:///etc/passwd");
    VnDevice::openUrl("--help");
    VnDevice::openUrl("https://example.org/a");
    VnDevice::openUrl(common::settings::kPortalUrl);
    EXPECT_THAT(java.device().openedAddresses(),
                testing::ElementsAre("https://example.org/a", "http://127.0.0.1:1/ntv/"));
}

} // namespace
} // namespace host
