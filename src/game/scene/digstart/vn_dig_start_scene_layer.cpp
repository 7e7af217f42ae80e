/*
 * Switches between the pre-dig screens and refetches the lists they need. A switch sets nextId_
 * first, requests are chosen by that id, and currentId_ catches up when the switch finishes. What
 * is out of date is recorded as flags in the shared VnFllowEntity: a set flag leads to a request,
 * and noteRefresh() clears it by api.
 */
#include "game/scene/digstart/vn_dig_start_scene_layer.h"

#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/unit/vn_dig_deck_entity.h"
#include "game/scene/digstart/vn_dig_start_scene_model.h"
#include "game/scene/digstart/vn_dig_start_scene_view.h"

#include <algorithm>

namespace velorn {
namespace {

using Id = VnDigStartLayerId;
using Stale = NeedUpdateKind;

constexpr float kFirstFadeSeconds = 0.1f;
constexpr float kRestSeconds = 1.0f / 60;

/// A list that a screen needs, and that is fetched while its flag is set.
struct Refresh {
    Id screen;
    Stale flag;
    VnAPI api;
    void (VnDigStartSceneModel::*request)();
};

// A screen has one row for each list it needs. An api must have the same flag in all its rows,
// since noteRefresh() looks only at the first row with that api.
constexpr Refresh kRefreshes[] = {
    {Id::PartnerSelect, Stale::DeckList, VnAPI::DeckList, &VnDigStartSceneModel::requestDeckList},
    {Id::PartnerSelect, Stale::PartnerList, VnAPI::PartnerList, &VnDigStartSceneModel::requestPartnerList},
    {Id::PartnerSelect, Stale::UnitList, VnAPI::UnitList, &VnDigStartSceneModel::requestUnitList},
    {Id::ReadyToStart, Stale::DeckList, VnAPI::DeckList, &VnDigStartSceneModel::requestDeckList},
    {Id::ReadyToStart, Stale::UnitList, VnAPI::UnitList, &VnDigStartSceneModel::requestUnitList},
    {Id::ItemList, Stale::ItemList, VnAPI::ItemList, &VnDigStartSceneModel::requestItemList},
};

} // namespace

// The pre-dig screens' ticker stays until the next screen sets its own.
VnDigStartSceneLayer::VnDigStartSceneLayer() : VnSwitchingMainLayer(kRestSeconds, false) {}

VnDigStartSceneLayer::Extent VnDigStartSceneLayer::extentOf(VnDigStartLayerId id)
{
    return {.overShortcutBar = shouldReorderLayer(id), .overStatusBar = shouldInvisibleStatusLayer(id)};
}

void VnDigStartSceneLayer::showFirstScreen()
{
    auto& decks = entity<VnDigDeckEntity>();
    decks.clearPartnerUnit();
    decks.save();

    const bool choosesPartner = entity<VnTutorialEntity>().isFinishedCompulsionTutorial();
    // Both ids are set alike, so isSwitching() is false while the first screen fades in.
    currentId_ = nextId_ = choosesPartner ? Id::PartnerSelect : Id::ReadyToStart;
    beginWith(getView<VnDigStartSceneView>()->createScreen(nextId_), extentOf(nextId_), kFirstFadeSeconds);
}

void VnDigStartSceneLayer::changeLayer(VnDigStartLayerId id, VnHubLayer& screen)
{
    // isSwitching() and requestRefreshes() go by nextId_, so it is set before the switch begins.
    nextId_ = id;
    switchTo(screen, extentOf(id));
}

void VnDigStartSceneLayer::sendActiveDeck()
{
    const auto& selections = entity<VnFllowEntity>();
    if (selections.needsUpdate(Stale::ActiveDeck)) {
        // The deck number is one above the index, so index 0 becomes deck 1. It is stored in the
        // entity before the request goes out.
        entity<VnDigDeckEntity>().editDeckNo = selections.selectDeckIndex + 1;
        model()->requestSetActiveDeck();
    }
}

void VnDigStartSceneLayer::requestRefreshes()
{
    VnDigStartSceneModel& requests = *model<VnDigStartSceneModel>();
    sendActiveDeck();
    if (nextId_ == Id::UserData)
        requests.syncUser();
    // ReadyToStart with both of its flags set sends two requests; a screen without rows, such as
    // DeckEdit, fetches no list.
    for (const Refresh& refresh : kRefreshes) {
        if (refresh.screen == nextId_ && entity<VnFllowEntity>().needsUpdate(refresh.flag))
            (requests.*refresh.request)();
    }
}

void VnDigStartSceneLayer::noteRefresh(VnAPI api)
{
    auto& selections = entity<VnFllowEntity>();
    // The flag is cleared for whichever screen asked. DeckActive has no row in the table, as
    // sendActiveDeck() handles it for all screens.
    if (const Refresh* refresh = std::ranges::find(kRefreshes, api, &Refresh::api); refresh != std::end(kRefreshes))
        selections.forgetNeedUpdateKindSave(refresh->flag);
    else if (api == VnAPI::DeckActive)
        selections.setNeedUpdate(Stale::ActiveDeck, false);
}

} // namespace velorn
