/*
 * Runs the world map behind a black cover. startLoading() closes the cover and syncs the account;
 * the model then fetches the map, whose arrival leads to startContent(). From there, as from
 * changeLayer(), fadeHalfway() removes the old map and sends the requests, updateObserver() waits
 * until no answer is due, and fadeHalfwayRestart() builds the new map and opens the cover.
 * content_ is null from the removal until the cover has opened. Login bonuses are laid on top, and
 * the answer to each report leads to the next step.
 */
#include "game/scene/map/vn_map_scene_layer.h"

#include "engine/action/actions.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/map/vn_event_schedule_master_entity.h"
#include "game/entity/map/vn_map_entity.h"
#include "game/entity/quest/vn_quest_entity.h"
#include "game/entity/story/vn_scenario_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/unit/vn_dig_deck_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/scene/map/vn_map_scene_model.h"
#include "game/scene/map/vn_map_scene_view.h"
#include "game/scene/map/vn_map_world_map_layer.h"
#include "game/scene/title/bonus_card.h"
#include "game/scene/title/vn_commemorate_bonus_scene_layer.h"
#include "game/scene/title/vn_title_daily_bonus_scene_layer.h"
#include "game/ui/hub/vn_base_transition_layer.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"
#include "game/ui/overlay/vn_status_scene_layer.h"

#include <utility>

namespace velorn {
namespace {

using namespace engine::action;

constexpr int kContentTag = 10000;
constexpr int kDailyBonusTag = 1000000;
constexpr int kCommemorateBonusTag = 1000010;
// The touch priority of each of these is the negative of its z.
constexpr int kCoverZ = 1000;
constexpr int kDailyBonusZ = 25000;
constexpr int kCommemorateBonusZ = 25010;

constexpr float kRevealSeconds = 0.125f;
constexpr float kPageFadeSeconds = 0.5f;
constexpr float kFrameSeconds = 1.0f / 60;

} // namespace

VnMapSceneModel& VnMapSceneLayer::requests() const
{
    return *model<VnMapSceneModel>();
}

void VnMapSceneLayer::startLoading()
{
    cover_ = VnLayerColor::create(engine::kBlack);
    addChild(cover_, kCoverZ);
    cover_->takeTouchesAt(-kCoverZ);
    addShortcutBar();
    enableHomeButton(false);

    // The event map is chosen before the sync, because the account's answer triggers the request
    // for the map entity's current map.
    if (entity<VnFllowEntity>().needsUpdate(NeedUpdateKind::MapForEvent))
        turnToEventMap();
    requests().syncUser();
}

void VnMapSceneLayer::turnToEventMap()
{
    auto& selections = entity<VnFllowEntity>();
    // If the selected event has no master, the current map and the selected dungeon stay as they
    // are.
    if (const auto* event = entity<VnEventScheduleMasterEntity>().getMaster(selections.selectedMapEventId))
        selections.selectedMapDungeonId = entity<VnMapEntity>().setEventMap(event->dungeonMasterIds);
}

void VnMapSceneLayer::startContent()
{
    // Each MapList answer leads here, and one that follows a later account sync must not throw
    // away the map on show.
    if (std::exchange(started_, true))
        return;
    entity<VnFllowEntity>().forgetNeedUpdateKindSave(NeedUpdateKind::MapContent);
    showCover(true);
    // The cover is still closed from startLoading(), so this joins the switch at its midpoint,
    // without the closing fade that changeLayer() runs.
    fadeHalfway();
}

void VnMapSceneLayer::changeLayer(kVnBaseStatus status)
{
    nextStatus_ = status;
    closeDialog();
    enableShortcutButton(false);
    showCover(true);
    runOnCover(fadeTo(kRevealSeconds, 255), [this] { fadeHalfway(); });
}

void VnMapSceneLayer::closeDialog()
{
    if (VnSceneDialogLayer* dialogs = getView()->getDialogLayer()) {
        dialogs->cleanupDialog();
        dialogs->closeUILayer(false);
    }
}

void VnMapSceneLayer::showCover(bool takesTouches)
{
    // A fade that is still running is dropped together with its closing call, so only the latest
    // one completes.
    cover_->stopAllActions();
    cover_->setVisible(true);
    cover_->setTouchEnabled(takesTouches);
}

void VnMapSceneLayer::hideCover()
{
    cover_->setTouchEnabled(false);
    cover_->setVisible(false);
}

void VnMapSceneLayer::runOnCover(engine::Ref<engine::Action> fade, std::function<void()> then)
{
    // One frame passes between the end of the fade and the call, so the cover can be drawn in its
    // final state before the next step does its work.
    cover_->runAction(sequence({std::move(fade), delay(kFrameSeconds), call(std::move(then))}));
}

void VnMapSceneLayer::fadeHalfway()
{
    // content() hands this pointer out, so it is cleared before the layer is removed.
    content_ = nullptr;
    removeChildByTag(kContentTag);
    closeDialog();
    requestRefreshes();
    // From here on, updateObserver() may build the map. The scenario check and several other
    // requests are sent unconditionally, so there is always something to wait for.
    waiting_ = true;
}

void VnMapSceneLayer::requestRefreshes()
{
    const auto& tutorials = entity<VnTutorialEntity>();
    const auto& user = entity<VnUserEntity>();
    if (!tutorials.isFinishedTutorial())
        requests().requestTutorialList();
    if (user.getFullChargePrice() == 0)
        requests().requestUserShopList();
    // The ranking list is fetched here only if the ranking is open and its tutorial has not been
    // finished.
    if (user.getisOpenRanking() && !tutorials.isFinishedSoloTutorial(VnMapWorldMapLayer::kRankingScript))
        requests().requestRankingList();
    requests().requestVictimCheck();
    requests().requestQuestList(false);
    requests().requestMaps();
    requests().updateRescue();

    auto& selections = entity<VnFllowEntity>();
    selections.checkTreasureSeriesFlag();
    if (selections.needsUpdate(NeedUpdateKind::UnitList))
        requests().requestUnitList();
    if (selections.needsUpdate(NeedUpdateKind::ItemList))
        requests().requestItemList();
    if (selections.needsUpdate(NeedUpdateKind::ActiveDeck)) {
        // Index 0 becomes deck 1. The flag stays set until the DeckActive answer clears it in
        // updateObserver().
        entity<VnDigDeckEntity>().editDeckNo = selections.selectDeckIndex + 1;
        requests().requestSetActiveDeck();
    }
    // requestScenarioCheck() takes no argument; the condition is left in the entity, so it is set
    // first.
    entity<VnScenarioEntity>().conditionType = VnScenarioEntity::ConditionType::OnMap;
    requests().requestScenarioCheck();
}

void VnMapSceneLayer::updateObserver(engine::Object* subject)
{
    switch (answeredApi(subject)) {
    case VnAPI::None: return;
    case VnAPI::QuestList:
        showQuestBadge();
        entity<VnQuestEntity>().save();
        break;
    case VnAPI::DeckActive: entity<VnFllowEntity>().forgetNeedUpdateKindSave(NeedUpdateKind::ActiveDeck); break;
    // Both bonuses are reported through the same api, so finishedBonus_ tells whose answer this
    // is.
    case VnAPI::BonusRead:
        if (finishedBonus_ == LoginBonusKind::Daily) {
            getView()->message_shortcut(VnShortcutId::Notices);
        } else if (finishedBonus_ == LoginBonusKind::Commemoration) {
            removeChildByTag(kCommemorateBonusTag);
            createFirstLoginBonus();
        }
        return;
    default: break;
    }
    // The answers may come in any order; the one that leaves none outstanding builds the map.
    // waiting_ is dropped first, so that a later answer does not build a second map.
    if (waiting_ && !awaitsAnswers()) {
        waiting_ = false;
        fadeHalfwayRestart();
    }
}

void VnMapSceneLayer::showQuestBadge()
{
    getTransitionLayer()->setVisibleNewText(VnShortcutId::Quest, entity<VnQuestEntity>().isExistNewQuest(true));
}

void VnMapSceneLayer::fadeHalfwayRestart()
{
    auto* content = createWithView<VnMapWorldMapLayer>(getView());
    // The tag is how fadeHalfway() finds this map again to remove it.
    addChild(content, 0, kContentTag);
    showCover(false);
    // The call holds a bare pointer to the map. That works because both ways into fadeHalfway() go
    // through showCover(), which cancels the call before the map is removed.
    runOnCover(fadeOut(kRevealSeconds), [this, content] { fadeFinish(*content); });
}

void VnMapSceneLayer::fadeFinish(VnMapWorldMapLayer& content)
{
    content_ = &content;
    currentStatus_ = nextStatus_;
    hideCover();
    showQuestBadge();
    // Starting comes last, with content() set and the cover hidden, so a page change that the map
    // begins here is not undone by hideCover().
    content.start();
}

// The fades are the cover's, not the map's: fading in hides the map, and fading out shows it
// again. After this half the cover stays visible and keeps taking touches until the other half has
// run.
void VnMapSceneLayer::startFadeIn()
{
    showCover(true);
    runOnCover(fadeIn(kPageFadeSeconds), [this] { finishedFadeIn(); });
}

void VnMapSceneLayer::finishedFadeIn()
{
    if (content_)
        content_->finishedFadeIn();
}

void VnMapSceneLayer::startFadeOut()
{
    showCover(true);
    runOnCover(fadeOut(kPageFadeSeconds), [this] { finishedFadeOut(); });
}

void VnMapSceneLayer::finishedFadeOut()
{
    // The map is told while the cover still takes touches; only then is the cover hidden.
    if (content_)
        content_->finishedFadeOut();
    hideCover();
}

void VnMapSceneLayer::createFirstLoginBonus()
{
    auto* bonus = createWithView<VnTitleDailyBonusSceneLayer>(getView());
    bonus->takeTouchesAt(-kDailyBonusZ);
    addChild(bonus, kDailyBonusZ, kDailyBonusTag);
}

void VnMapSceneLayer::createCommemorateBonus()
{
    if (VnStatusSceneLayer* statusBar = getView()->getStatusLayer()) {
        statusBar->setVisible(false);
        statusBar->setZOrder(0);
    }
    auto* bonus = createWithView<VnCommemorateBonusSceneLayer>(getView());
    bonus->takeTouchesAt(-kCommemorateBonusZ);
    addChild(bonus, kCommemorateBonusZ, kCommemorateBonusTag);
}

void VnMapSceneLayer::finishedFirstLoginBonus()
{
    reportBonusRead(LoginBonusKind::Daily);
}

void VnMapSceneLayer::finishedCommemorateBonus()
{
    reportBonusRead(LoginBonusKind::Commemoration);
}

void VnMapSceneLayer::reportBonusRead(LoginBonusKind kind)
{
    markBonusSeen(entity<VnUserEntity>(), kind);
    // Set before the request goes out, because updateObserver() relies on it when the answer
    // comes. The bonus has already been marked as seen by then, whatever the answer.
    finishedBonus_ = kind;
    requests().requestLoginBonusRead();
}

} // namespace velorn
