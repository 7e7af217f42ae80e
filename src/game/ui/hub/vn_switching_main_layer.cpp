/*
 * Changes screens in steps behind a black cover. switchTo() closes it, fadeHalfway() removes the
 * old screen and sends requests, fadeHalfwayRestart() adds the new screen and opens the cover, and
 * fadeFinish() starts it. If requests are open, waiting_ holds the chain until updateObserver()
 * sees the last answer.
 */
#include "game/ui/hub/vn_switching_main_layer.h"

#include "engine/action/actions.h"
#include "game/framework/vn_scene_model.h"
#include "game/framework/vn_scene_view.h"
#include "game/ui/hub/vn_base_transition_layer.h"
#include "game/ui/hub/vn_hub_layer.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"
#include "game/ui/overlay/vn_status_scene_layer.h"

#include <utility>

namespace velorn {
namespace {

using namespace engine::action;

constexpr int kScreenTag = 10000;
/// The cover's z, either side of the shortcut bar's. Its touch priority is the negative.
constexpr int kBehindShortcutBar = 1000;
constexpr int kOverShortcutBar = 3000;
constexpr float kFadeSeconds = 0.125f;

} // namespace

VnSwitchingMainLayer::VnSwitchingMainLayer(float restSeconds, bool clearsTicker)
    : restSeconds_(restSeconds), clearsTicker_(clearsTicker)
{
}
VnSwitchingMainLayer::~VnSwitchingMainLayer() = default;

VnHubLayer* VnSwitchingMainLayer::currentScreen() const
{
    return childByTag<VnHubLayer>(kScreenTag);
}

void VnSwitchingMainLayer::beginWith(VnHubLayer* screen, Extent extent, float delaySeconds)
{
    pendingScreen_ = screen;
    currentExtent_ = nextExtent_ = extent;

    cover_ = VnLayerColor::create(engine::kBlack);
    addChild(cover_, kBehindShortcutBar);
    cover_->takeTouchesAt(-kBehindShortcutBar);
    addShortcutBar();
    enableHomeButton(false);
    // The delay is an action of the cover, so a switchTo() in the meantime cancels it through
    // placeCover().
    if (delaySeconds > 0)
        cover_->runAction(sequence({delay(delaySeconds), call([this] { fadeHalfway(); })}));
    else
        fadeHalfway();
}

void VnSwitchingMainLayer::placeCover()
{
    // The shortcut bar is at 2000: a cover at 1000 leaves it in front, one at 3000 hides it.
    const int z = nextExtent_.overShortcutBar ? kOverShortcutBar : kBehindShortcutBar;
    cover_->setZOrder(z);
    cover_->takeTouchesAt(-z);
    cover_->setVisible(true);
    // Ends the step under way, so its callback can't continue a switch that has been replaced.
    cover_->stopAllActions();
}

void VnSwitchingMainLayer::closeDialog()
{
    if (VnSceneDialogLayer* dialogs = getView()->getDialogLayer()) {
        dialogs->cleanupDialog();
        dialogs->closeUILayer(false);
    }
}

void VnSwitchingMainLayer::switchTo(VnHubLayer& screen, Extent extent)
{
    pendingScreen_ = &screen;
    nextExtent_ = extent;
    // Otherwise an answer meant for the replaced switch could open the cover before it has closed.
    waiting_ = false;
    enableShortcutButton(false);
    enableHomeButton(false);
    closeDialog();
    placeCover();
    cover_->runAction(sequence({fadeTo(kFadeSeconds, 255), delay(restSeconds_), call([this] { fadeHalfway(); })}));
}

void VnSwitchingMainLayer::fadeHalfway()
{
    removeChildByTag(kScreenTag);
    if (clearsTicker_)
        getTransitionLayer()->setMessageText({}, 0);
    closeDialog();

    requestRefreshes();
    // With nothing to wait for, no answer would come to resume the chain, so it goes on at once.
    waiting_ = awaitsAnswers();
    if (!waiting_)
        fadeHalfwayRestart();
}

void VnSwitchingMainLayer::updateObserver(engine::Object* subject)
{
    const VnAPI api = answeredApi(subject);
    if (api == VnAPI::None)
        return;
    // Comes before the check, so a request sent from here still keeps the cover closed.
    noteRefresh(api);
    if (waiting_ && !awaitsAnswers()) {
        waiting_ = false;
        fadeHalfwayRestart();
    }
}

void VnSwitchingMainLayer::fadeHalfwayRestart()
{
    // Emptied before addChild(), so a switch requested by the entering screen can store its own;
    // the local reference keeps this screen alive until it is added.
    const engine::Ref<VnHubLayer> screen = std::exchange(pendingScreen_, nullptr);
    if (!screen)
        return;
    getTransitionLayer()->setEnabled(!nextExtent_.overShortcutBar);
    if (VnStatusSceneLayer* statusBar = getView()->getStatusLayer()) {
        statusBar->setVisible(!nextExtent_.overStatusBar);
        statusBar->setEnabled(!nextExtent_.overStatusBar);
    }
    placeCover();
    cover_->runAction(sequence({fadeOut(kFadeSeconds), delay(restSeconds_), call([this] { fadeFinish(); })}));

    // Last, because the screen may ask for the next switch as it enters.
    addChild(screen, 0, kScreenTag);
}

void VnSwitchingMainLayer::fadeFinish()
{
    // Set before enableSystemButoon(), which reads it through coversShortcutBar().
    currentExtent_ = nextExtent_;
    cover_->setTouchEnabled(false);
    cover_->setVisible(false);
    enableSystemButoon(true);
    finishSwitch();
    if (VnHubLayer* screen = currentScreen())
        screen->start();
}

} // namespace velorn
