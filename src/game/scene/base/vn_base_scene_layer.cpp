// The first screen, and the switch from one screen to the next.

#include "game/scene/base/vn_base_scene_layer.h"

#include "engine/action/actions.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/scene/base/base_screens.h"
#include "game/scene/base/vn_base_scene_view.h"
#include "game/scene/vn_scene_controller.h"
#include "game/ui/hub/vn_base_transition_layer.h"
#include "game/ui/overlay/vn_loading_scene_layer.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"
#include "game/ui/overlay/vn_status_scene_layer.h"

#include <algorithm>
#include <utility>

namespace velorn {
namespace {

using namespace engine::action;
using Status = kVnBaseStatus;

constexpr int kScreenTag = 10000;
/// The cover's z, either side of the shortcut bar's. Its touch priority is the negative.
constexpr int kBehindShortcutBar = 1000;
constexpr int kOverShortcutBar = 3000;
constexpr float kFadeSeconds = 0.125f;
constexpr float kRestSeconds = 0.05f;
constexpr int kVehicleTab = 2;

/// A shortcut id that has no button, and the one that is stored in its place once it has been followed.
struct Entrance {
    VnShortcutId id;
    Status status;
    VnShortcutId afterwards;
};

constexpr Entrance kEntrances[] = {
    {VnShortcutId::Mail, Status::Mail, VnShortcutId::None},
    {VnShortcutId::UnitComposition, Status::CompositionBaseList, VnShortcutId::Deck},
    {VnShortcutId::UnitSale, Status::UnitSale, VnShortcutId::Deck},
    {VnShortcutId::Vehicles, Status::TreasureList, VnShortcutId::Treasure},
    {VnShortcutId::DeckGacha, Status::DeckGacha, VnShortcutId::DeckGacha},
    {VnShortcutId::Notices, Status::Notices, VnShortcutId::None},
};

} // namespace

VnBaseSceneLayer::VnBaseSceneLayer() = default;
VnBaseSceneLayer::~VnBaseSceneLayer() = default;

VnHubLayer* VnBaseSceneLayer::currentScreen() const
{
    return childByTag<VnHubLayer>(kScreenTag);
}

kVnBaseStatus VnBaseSceneLayer::takeFirstStatus()
{
    auto& selections = entity<VnFllowEntity>();
    const Entrance* entrance = std::ranges::find(kEntrances, selections.shortcutId, &Entrance::id);
    if (entrance == std::end(kEntrances)) {
        const Status status = statusOfShortcutButton(selections.shortcutId);
        return status == Status::None ? Status::Home : status;
    }
    if (entrance->id == VnShortcutId::Vehicles)
        selections.selectedTabTreasure = kVehicleTab;
    selections.saveShortcutId(entrance->afterwards);
    return entrance->status;
}

void VnBaseSceneLayer::showFirstScreen()
{
    currentStatus_ = nextStatus_ = takeFirstStatus();
    pendingScreen_ = BaseScreens::create(nextStatus_, getView());

    cover_ = engine::make<VnLayerColor>(engine::kBlack);
    addChild(cover_, kBehindShortcutBar);
    cover_->takeTouchesAt(-kBehindShortcutBar);
    addShortcutBar();
    enableHomeButton(false);
    fadeHalfway();
}

void VnBaseSceneLayer::placeCover()
{
    const int z = shouldReorderLayer(nextStatus_) ? kOverShortcutBar : kBehindShortcutBar;
    cover_->setZOrder(z);
    cover_->takeTouchesAt(-z);
    cover_->setVisible(true);
    cover_->stopAllActions();
}

void VnBaseSceneLayer::closeDialog()
{
    if (VnSceneDialogLayer* dialogs = getView()->getDialogLayer()) {
        dialogs->cleanupDialog();
        dialogs->closeUILayer(false);
    }
}

void VnBaseSceneLayer::changeLayer(kVnBaseStatus status, VnHubLayer& screen)
{
    nextStatus_ = status;
    pendingScreen_ = &screen;
    waiting_ = false;
    enableShortcutButton(false);
    enableHomeButton(false);
    closeDialog();
    placeCover();
    cover_->runAction(sequence({fadeTo(kFadeSeconds, 255), delay(kRestSeconds), call([this] { fadeHalfway(); })}));
}

void VnBaseSceneLayer::fadeHalfway()
{
    removeChildByTag(kScreenTag);
    getTransitionLayer()->setMessageText({}, 0);
    closeDialog();

    requestRefreshes();
    waiting_ = awaitsAnswers();
    if (!waiting_)
        fadeHalfwayRestart();
}

bool VnBaseSceneLayer::awaitsAnswers() const
{
    // A failed request that is kept for a retry is still to be answered.
    const VnLoadingSceneLayer* loading = getView()->getLoadingLayer();
    return (loading && loading->requestCount() > 0) || getView()->controller()->stackedRequestCount() > 0;
}

void VnBaseSceneLayer::updateObserver(engine::Object* subject)
{
    const VnAPI api = answeredApi(subject);
    if (api == VnAPI::None)
        return;
    noteRefresh(api);
    if (waiting_ && !awaitsAnswers()) {
        waiting_ = false;
        fadeHalfwayRestart();
    }
}

void VnBaseSceneLayer::fadeHalfwayRestart()
{
    const engine::Ref<VnHubLayer> screen = std::exchange(pendingScreen_, nullptr);
    if (!screen)
        return;
    getTransitionLayer()->setEnabled(!shouldReorderLayer(nextStatus_));
    if (VnStatusSceneLayer* statusBar = getView()->getStatusLayer()) {
        statusBar->setVisible(!shouldInvisibleStatusLayer(nextStatus_));
        statusBar->setEnabled(!shouldInvisibleStatusLayer(nextStatus_));
    }
    placeCover();
    cover_->runAction(sequence({fadeOut(kFadeSeconds), delay(kRestSeconds), call([this] { fadeFinish(); })}));

    // Last, because the screen may ask for the next switch as it enters.
    screen->setStatus(nextStatus_);
    addChild(screen, 0, kScreenTag);
}

void VnBaseSceneLayer::fadeFinish()
{
    currentStatus_ = nextStatus_;
    cover_->setTouchEnabled(false);
    cover_->setVisible(false);
    if (!coversShortcutBar())
        enableShortcutButton(true);
    if (currentStatus_ != Status::Home)
        enableHomeButton(true);
    if (VnHubLayer* screen = currentScreen())
        screen->start();
}

} // namespace velorn
