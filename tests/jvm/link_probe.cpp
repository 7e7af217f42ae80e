// The native half of LinkTest.java: it plays the game's screens, so that the core has a reason to call Java.

#include "engine/io/files.h"
#include "engine/java/jni_link.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "game/framework/vn_observer.h"
#include "game/framework/vn_scene_manager.h"
#include "game/platform/text_editor.h"
#include "game/platform/vn_charge_controller.h"
#include "game/platform/vn_charge_manager.h"
#include "game/platform/vn_device.h"
#include "game/platform/vn_memory_used_metor.h"
#include "game/platform/vn_web_view.h"
#include "game/scene/skeleton/vn_skeleton_scene_controller.h"
#include "game/storage/vn_file_utils.h"

#include <functional>
#include <map>

namespace {

using namespace velorn;
using Text = const std::string&;

constexpr float kFrameSeconds = 1.0f / 60;

// One object receives both kinds of event: subjects through VnObserver, page messages and the back
// key through VnWebViewDelegate. Everything is appended to heard without a separator, so two
// events between readings come out as one string.
struct Screen final : VnObserver, VnWebViewDelegate {
    std::string heard;
    std::unique_ptr<VnWebView> view;

    // The result of textOf is dereferenced unchecked, so the subject has to be an object that
    // carries a text.
    void updateObserver(engine::Object* subject) override { heard += *ted::textOf(subject); }
    void callbackFromJS(VnWebView*, std::string_view text) override { heard += text; }
    void keyBackClickedWebView() override { heard += "back"; }
};

/// Never destroyed: by then there is no machine left for its view to call.
Screen& screen = *new Screen;

// Every action takes one string, because that is all act passes on. Numbers travel as text, as in
// purchase, where std::stoi throws if the row does not begin with one, and actions without an
// argument ignore it.
const std::map<std::string, std::function<void(Text)>> kActions{
    {"start",
     [](Text package) {
         engine::Files::instance().setRoots(package, "/nonexistent");
         VnFileUtils::install();
         VnSceneManager::getInstance().runScene<VnSkeletonSceneController>();
         engine::Director::instance().step(kFrameSeconds);
     }},
    {"copy", [](Text text) { VnDevice::clipPasteText(text); }},
    {"notify", [](Text text) { VnDevice::pushNotification(1, 2.5f, text, true); }},
    {"track", [](Text product) { VnDevice::promoTrackPurchase(product, 120, "JPY"); }},
    {"purchase", [](Text row) { VnChargeController::purchase(std::stoi(row)); }},
    {"edit", [](Text prompt) { ted::openTextEditController(prompt, &screen, 10, true, false); }},
    {"frame", [](Text) { engine::Scheduler::instance().tick(kFrameSeconds); }},
    {"browse",
     [](Text address) {
         // The new view is created before the assignment destroys an earlier one, so both exist
         // for a moment if browse comes twice without close.
         screen.view = VnWebView::create();
         // Set before loadUrl, so that a page reporting during the load already finds its
         // delegate. Close leaves this pointer in place, and it stays valid because screen is
         // never destroyed.
         VnWebView::s_pWebViewDelegate = &screen;
         screen.view->loadUrl(address);
     }},
    {"close", [](Text) { screen.view.reset(); }},
};

// Answers go back as strings, numbers in decimal. Reading heard also empties it, so a second
// question straight after gives an empty string. The handle is the address of the view, 0 while
// there is none.
const std::map<std::string, std::function<std::string()>> kQuestions{
    {"paste", VnDevice::getClipText},
    {"id", VnDevice::getUUID},
    {"system", VnDevice::getOSName},
    {"model", VnDevice::getDeviceModel},
    {"memory", [] { return std::to_string(static_cast<long long>(VnMemoryUsedMetor::getMaxMemoryBytes())); }},
    {"covered", [] { return VnDevice::isOverlayGLView() ? "yes" : "no"; }},
    {"price", [] { return std::to_string(VnChargeManager::getInstance().product(0)->price); }},
    {"handle", [] { return std::to_string(reinterpret_cast<std::intptr_t>(screen.view.get())); }},
    {"heard", [] { return std::exchange(screen.heard, {}); }},
};

} // namespace

using engine::java::toJavaString;
using engine::java::toNativeString;

extern "C" {

// In a JNI name _1 stands for an underscore, so this binds to the package part android_googleplay.
// Renaming the Java package, class or method breaks the binding at run time, not at build time.
JNIEXPORT void JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_LinkTest_act(JNIEnv* env, jclass, jstring name,
                                                                                      jstring text)
{
    // The name must be a key of kActions, since at() throws std::out_of_range for others.
    kActions.at(toNativeString(*env, name))(toNativeString(*env, text));
}

JNIEXPORT jstring JNICALL Java_com_calvero_android_1googleplay_ombrydungeon_LinkTest_ask(JNIEnv* env, jclass,
                                                                                         jstring name)
{
    return toJavaString(*env, kQuestions.at(toNativeString(*env, name))());
}

} // extern "C"
