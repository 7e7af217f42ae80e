// The first screen, and the switch from one screen to the next.

#include "game/scene/base/vn_base_scene_layer.h"

#include "game/entity/local/vn_fllow_entity.h"
#include "game/scene/base/base_screens.h"
#include "game/scene/base/vn_base_scene_view.h"
#include "game/ui/hub/vn_hub_layer.h"

#include <algorithm>

namespace velorn {
namespace {

using Status = kVnBaseStatus;

constexpr float kRestSeconds = 0.05f;
constexpr int kVehicleTab = 2;

/// A shortcut id that has no button, and the one that is stored in its place once it has been followed.
struct Entrance {
    VnShortcutId id;
    Status status;
    VnShortcutId afterwards;
};

// Only the entrances listed here replace the stored id. UnitSale, for example, opens the sale once
// and leaves Deck behind, so the next start goes by the Deck button instead.
constexpr Entrance kEntrances[] = {
    {VnShortcutId::Mail, Status::Mail, VnShortcutId::None},
    {VnShortcutId::UnitComposition, Status::CompositionBaseList, VnShortcutId::Deck},
    {VnShortcutId::UnitSale, Status::UnitSale, VnShortcutId::Deck},
    {VnShortcutId::Vehicles, Status::TreasureList, VnShortcutId::Treasure},
    {VnShortcutId::DeckGacha, Status::DeckGacha, VnShortcutId::DeckGacha},
    {VnShortcutId::Notices, Status::Notices, VnShortcutId::None},
};

} // namespace

VnBaseSceneLayer::VnBaseSceneLayer() : VnSwitchingMainLayer(kRestSeconds, true) {}

VnBaseSceneLayer::Extent VnBaseSceneLayer::extentOf(kVnBaseStatus status)
{
    return {.overShortcutBar = shouldReorderLayer(status), .overStatusBar = shouldInvisibleStatusLayer(status)};
}

// Tries the table first and the shortcut buttons second. An id that neither knows leads to Home,
// and the stored id then stays as it is.
kVnBaseStatus VnBaseSceneLayer::takeFirstStatus()
{
    auto& selections = entity<VnFllowEntity>();
    const Entrance* entrance = std::ranges::find(kEntrances, selections.shortcutId, &Entrance::id);
    if (entrance == std::end(kEntrances)) {
        const Status status = statusOfShortcutButton(selections.shortcutId);
        return status == Status::None ? Status::Home : status;
    }
    // The vehicles share their screen with the treasures, so the tab has to be chosen before that
    // screen is created.
    if (entrance->id == VnShortcutId::Vehicles)
        selections.selectedTabTreasure = kVehicleTab;
    selections.saveShortcutId(entrance->afterwards);
    return entrance->status;
}

void VnBaseSceneLayer::showFirstScreen()
{
    // Both are set together, so isSwitching is false for the first screen: there is nothing to
    // switch from.
    currentStatus_ = nextStatus_ = takeFirstStatus();
    VnHubLayer* screen = BaseScreens::create(nextStatus_, getView());
    if (screen)
        screen->setStatus(nextStatus_);
    beginWith(screen, extentOf(nextStatus_));
}

void VnBaseSceneLayer::changeLayer(kVnBaseStatus status, VnHubLayer& screen)
{
    // From here until finishSwitch the current status still names the old screen. requestRefreshes
    // relies on that difference, so the new status has to be set before switchTo.
    nextStatus_ = status;
    screen.setStatus(status);
    switchTo(screen, extentOf(status));
}

void VnBaseSceneLayer::finishSwitch()
{
    // Ends the state that isSwitching reports. A switch that was replaced on the way is forgotten,
    // since only the latest nextStatus_ is taken over.
    currentStatus_ = nextStatus_;
    if (currentStatus_ == Status::Home)
        enableHomeButton(false);
}

} // namespace velorn
