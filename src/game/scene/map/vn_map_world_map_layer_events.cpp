// All that the player is told before the map can be used: progress, treasures, notices and tutorials.

#include "game/entity/collection/vn_treasure_entity.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/quest/vn_quest_entity.h"
#include "game/entity/social/vn_ranking_entity.h"
#include "game/entity/social/vn_victim_entity.h"
#include "game/entity/story/vn_scenario_entity.h"
#include "game/entity/story/vn_scenario_schedule_master_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/framework/vn_scene_view.h"
#include "game/scene/map/vn_map_scene_layer.h"
#include "game/scene/map/vn_map_scene_model.h"
#include "game/scene/map/vn_map_scroll_view.h"
#include "game/scene/map/vn_map_treasure_dialog_layer.h"
#include "game/scene/map/vn_map_world_map_layer.h"
#include "game/tools/messages.h"
#include "game/ui/hub/vn_base_transition_layer.h"
#include "game/ui/overlay/vn_status_scene_layer.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <algorithm>
#include <utility>

namespace velorn {

/// How one kind of treasure is presented.
struct VnMapWorldMapLayer::TreasureStep {
    EventState state;
    TreasureType type;
    VnFllowEntity::TreasureKind finds;
    /// Set while the server's list of that kind has still to be fetched.
    NeedUpdateKind toPresent;
    /// The treasure screen's tab, and the mark on it.
    int tab;
    NeedUpdateKind newMark;
};

namespace {

using Finds = VnFllowEntity::TreasureKind;

constexpr std::string_view kEventTimer = "event";
constexpr std::string_view kStoryTimer = "story";
constexpr float kStarsDelaySeconds = 1;
constexpr float kMissionsDelaySeconds = 0.5f;
constexpr float kStoryDelaySeconds = 0.5f;

constexpr int kTreasureDialogTag = 999999;
constexpr int kTreasureDialogZ = 5;
constexpr int kBalloonZ = 8;

/// Clearing this mission opens rescues.
constexpr int kFirstHelpDungeon = 4;
constexpr int kFirstHelpMission = 4;

/// The tags of the unit-box-full dialog's buttons.
enum class UnitOverChoice { Extend = 1, Compose = 2, Sell = 3 };
constexpr int kUnitBoxShopTab = 3;

// The map's solo tutorials, besides that of the ranking.
constexpr int kLithographScript = 25;
constexpr int kVehicleScript = 26;
constexpr int kNewUnitScript = 27;
constexpr int kRescueScript = 28;

/// The compulsory tutorial's steps that the map has a balloon for, and its script. The last script is told again for
/// as long as the server has not heard of its end.
constexpr std::pair<int, int> kCompulsoryScripts[] = {{0, 1}, {8, 9}, {12, 13}, {21, 22}, {22, 23}, {23, 23}};

/// The series that is presented next; 0 for none.
int firstSeries(const VnFllowEntity& selections, TreasureType type)
{
    // Artifacts are listed by plain id, lithographs and vehicles by records that hold one. With
    // lithographs 12 and 15 waiting, the result is 12, and 15 once the top has been erased.
    if (!selections.treasureSeries)
        return 0;
    const auto& [artifacts, lithographs, vehicles] = *selections.treasureSeries;
    if (type == TreasureType::Article)
        return artifacts.empty() ? 0 : artifacts.front();
    const auto& series = type == TreasureType::Lithograph ? lithographs : vehicles;
    return series.empty() ? 0 : series.front().id;
}

/// The quests that the player has not been shown yet keep their notice through the next list.
void holdQuestNotices(VnQuestEntity& quests)
{
    quests.isNotUpdateFlag = true;
    quests.save();
}

} // namespace

void VnMapWorldMapLayer::goToEvent(EventState state)
{
    // The state is run at once, within the call, so one call can pass through several states.
    // Callers do nothing after it, because eventState_ may already be far ahead.
    eventState_ = state;
    eventcheck();
}

void VnMapWorldMapLayer::advanceEvent()
{
    // Relies on the order of EventState. Closing a dialog in Artifact leads to ArtifactShown, so a
    // state put between the two would break the pairing.
    goToEvent(static_cast<EventState>(static_cast<int>(eventState_) + 1));
}

void VnMapWorldMapLayer::eventcheck()
{
    using enum EventState;
    switch (eventState_) {
    case ClearStars:
        if (!firstClearPending_)
            return advanceEvent();
        return scheduleOnce(kEventTimer, kStarsDelaySeconds, [this] { mapView_->drawClearDungeonPoint(); });

    // A kind with nothing left jumps over its Shown state, which would otherwise erase a series.
    // With two vehicle series to present, the states run Vehicle, VehicleShown, Vehicle,
    // VehicleShown, Vehicle and then NewRoutes.
    case Vehicle: return selections().isNewGetVehicleParts() ? presentTreasure() : goToEvent(NewRoutes);

    case VehicleShown:
        vehicleShown_ = true;
        selections().eraseTreasureSeriesTop(Finds::Vehicle);
        return goToEvent(Vehicle);

    case NewRoutes:
        if (selections().rescueFlag || !map().isChangedRootCount())
            return advanceEvent();
        return mapView_->setNewLineEvent();

    case NewMissions:
        // Taken down on use, so the new missions are shown once, though the chain runs again after
        // each page change.
        if (!std::exchange(newMissionsPending_, false))
            return advanceEvent();
        return scheduleOnce(kEventTimer, kMissionsDelaySeconds, [this] { mapView_->setMovingNewMisson(); });

    case MapShown:
        showMapTicker();
        // With the rescue flag set, the treasures and the unit box are passed over, and the
        // dungeons are not marked as shown.
        if (selections().rescueFlag)
            return goToEvent(HeaderIn);
        map().markDungeonsShown();
        return advanceEvent();

    case Lithograph:
        if (selections().isNewGetLithographMainParts())
            return presentTreasure();
        // Lithograph parts that call for no dialog are dropped from the top of the list here.
        // lithographShown_ makes the lithograph tutorial due later, in dueSoloScript().
        if (selections().isNewGetLithographParts()) {
            lithographShown_ = true;
            selections().eraseTreasureSeriesTop(Finds::Lithograph);
        }
        return goToEvent(Artifact);

    case LithographShown: selections().eraseTreasureSeriesTop(Finds::Lithograph); return goToEvent(Lithograph);

    case Artifact:
        return firstSeries(selections(), TreasureType::Article) != 0 ? presentTreasure() : goToEvent(UnitOver);

    case ArtifactShown: selections().eraseTreasureSeriesTop(Finds::Artifact); return goToEvent(Artifact);

    case UnitOver:
        // A box that is exactly full passes: with room for 50, 50 units go on and 51 open the
        // dialog. The dialog's answer comes back in cbMulti_Select().
        if (std::ssize(entity<VnDigUnitEntity>().getUnitList()) <= entity<VnUserEntity>().getMaxUnit())
            return advanceEvent();
        return createUnitOverDialog();

    case HeaderIn:
        setEnableMapEntryPanel(false);
        setChangeButtonImage();
        return setCutInEntryPanel([this] { finishedCutInEntryPanel(); });

    case RescueNotice:
        if (!showRescueNotice())
            advanceEvent();
        return;

    case Tutorial:
        // Takes effect once: after the mission has been cleared, the saved flag keeps the test
        // from being made again.
        if (!selections().firstHelpFlag && map().isClearDungeon(kFirstHelpDungeon, kFirstHelpMission)) {
            selections().firstHelpFlag = true;
            selections().save();
        }
        if (!isExistTutorial())
            advanceEvent();
        return;

    case Finish:
        // During the compulsory tutorial the map opens to touch, but the system button is not
        // turned on.
        if (isFinishedCompulsionTutorial())
            enableSystemButoon(true);
        mapView_->setTouchEnabled(true);
        mapView_->drawNowDungeonPointEffect();
        // From now on a page change passes ClearStars without the delay, and new pages are not
        // made for a first clear.
        firstClearPending_ = false;
        eventState_ = Idle;
        return;

    case Idle: return;
    }
}

void VnMapWorldMapLayer::finishedScrollEvent()
{
    map().markRoutesShown();
    advanceEvent();
}

void VnMapWorldMapLayer::finishedCutInEntryPanel()
{
    enableWidget(header_, "buttonPanel");
    enableButtons(true);
    advanceEvent();
}

bool VnMapWorldMapLayer::showRescueNotice()
{
    using State = VnVictimEntity::RequestState;
    const VnVictimEntity::VictimStatus& own = entity<VnVictimEntity>().status;
    const bool rescued = own.status == State::Rescued;
    // Only a finished request that the player has not been told of gives a notice: Rescued or
    // Expired, with `informed` down. Any other case returns false, and eventcheck() advances by
    // itself.
    if (own.informed || (!rescued && own.status != State::Expired))
        return false;
    VnDialogCommand* read = makeCommand([this] {
        auto& victims = entity<VnVictimEntity>();
        // Set only when the dialog is answered, so quitting while it is open does not count as
        // having been told.
        victims.status.informed = true;
        victims.save();
        advanceEvent();
    });
    getView()->openAttentionDialog(message(rescued ? "GAME_MESS_0001" : "GAME_MESS_0181"), read, nullptr,
                                   message(rescued ? "GAME_WORD_OK" : "GAME_WORD_CLOSE"));
    return true;
}

void VnMapWorldMapLayer::cbMulti_Select(engine::Object* button)
{
    const auto* chosen = dynamic_cast<Widget*>(button);
    // A null button or an unknown tag matches no case and lets the chain go on. The three choices
    // leave by a shortcut instead, with the chain still in UnitOver.
    switch (static_cast<UnitOverChoice>(chosen ? chosen->tag() : 0)) {
    case UnitOverChoice::Extend:
        selections().selectedTabShop = kUnitBoxShopTab;
        return followShortcut(VnShortcutId::Shop);
    case UnitOverChoice::Compose: return followShortcut(VnShortcutId::UnitComposition);
    case UnitOverChoice::Sell: return followShortcut(VnShortcutId::UnitSale);
    }
    advanceEvent();
}

// Treasures.

const VnMapWorldMapLayer::TreasureStep& VnMapWorldMapLayer::treasureStep() const
{
    using enum NeedUpdateKind;
    static constexpr TreasureStep kSteps[] = {
        {EventState::Vehicle, TreasureType::Vehicle, Finds::Vehicle, PresentVehicles, 2, NewVehicles},
        {EventState::Lithograph, TreasureType::Lithograph, Finds::Lithograph, PresentLithographs, 3, NewLithographs},
        {EventState::Artifact, TreasureType::Article, Finds::Artifact, PresentArtifacts, 1, NewArtifacts},
    };
    // The table has rows for these three states only, so callers must ask before they move
    // eventState_ on, as selectCloseButton() does.
    return *std::ranges::find(kSteps, eventState_, &TreasureStep::state);
}

void VnMapWorldMapLayer::presentTreasure()
{
    const TreasureType type = treasureStep().type;
    // The flag comes down when the dialog is closed, so a second series of the same kind uses the
    // list already fetched.
    if (!selections().needsUpdate(treasureStep().toPresent)) {
        createTreasureDialog(type);
        return;
    }
    entity<VnTreasureEntity>().type = type;
    requests().requestTreasureList();
    whenAnswered([this, type] { createTreasureDialog(type); });
}

void VnMapWorldMapLayer::createTreasureDialog(TreasureType kind)
{
    auto* dialog =
        VnMapTreasureDialogLayer::createWithViewAndParam(getView(), kind, firstSeries(selections(), kind), false);
    dialog->setDelegate(this);
    dialog->setStoryButtonMode(kind == TreasureType::Lithograph);
    addChild(dialog, kTreasureDialogZ, kTreasureDialogTag);
}

void VnMapWorldMapLayer::selectCloseButton()
{
    removeChildByTag(kTreasureDialogTag);
    selections().forgetNeedUpdateKindSave(treasureStep().toPresent);
    advanceEvent();
}

void VnMapWorldMapLayer::selectTreasureButton()
{
    holdQuestNotices(entity<VnQuestEntity>());
    const TreasureStep& step = treasureStep();
    // Only a lithograph with a forced story stays on the map. In every other case the player
    // leaves for the treasure screen, so the series is erased here: its Shown state will not run.
    if (step.type == TreasureType::Lithograph && startLithographStory())
        return;
    selections().selectedTabTreasure = step.tab;
    selections().setNeedUpdate(step.newMark);
    selections().setNeedUpdate(step.toPresent, false);
    selections().eraseTreasureSeriesTop(step.finds);
    followShortcut(VnShortcutId::Treasure);
}

bool VnMapWorldMapLayer::startLithographStory()
{
    constexpr TreasureType kType = TreasureType::Lithograph;
    // The way to the story goes from the presented series to its record, to the record's first
    // reward and to the story scheduled for that reward. A gap anywhere gives false, and
    // selectTreasureButton() opens the treasure screen instead.
    const auto* record = entity<VnTreasureEntity>().getTreasureInfoFromId(kType, firstSeries(selections(), kType));
    if (!record || record->rewards.empty())
        return false;
    const int itemId = record->rewards.front().id;
    const auto* story = entity<VnScenarioScheduleMasterEntity>().getScenarioScheduleMasterWithConditionNu(itemId);
    if (!story)
        return false;
    entity<VnScenarioEntity>().scenarioMasterId = story->id;
    if (!story->force)
        return false;

    busy_ = true;
    removeChildByTag(kTreasureDialogTag);
    VnScenarioEntity::startScenarioWithItemMasterID(getView(), itemId, VnLayerDemo::NEXT_SCENE::Stay, true);
    // watchLithographStory() takes a missing demo layer for the end of the story. The watch
    // therefore begins half a second late, which leaves the layer time to appear.
    scheduleOnce(kEventTimer, kStoryDelaySeconds,
                 [this] { schedule(kStoryTimer, 0, [this](float) { watchLithographStory(); }); });
    showBars(false);
    return true;
}

void VnMapWorldMapLayer::watchLithographStory()
{
    if (getView()->getDemoLayer())
        return;
    // The watch runs every frame, so it has to stop here, or the end would be handled again on the
    // next one.
    unschedule(kStoryTimer);
    busy_ = false;
    showBars(true);

    selections().setNeedUpdate(NeedUpdateKind::UnitList);
    selections().setNeedUpdate(NeedUpdateKind::NewLithographs);
    selections().forgetNeedUpdateKindSave(NeedUpdateKind::PresentLithographs);
    entity<VnScenarioEntity>().selectionsToMark = &selections();
    requests().requestScenarioRead();
    // The state is still Lithograph, so this leads to LithographShown, which erases the series. It
    // does not wait for the answer to the request above.
    advanceEvent();
}

void VnMapWorldMapLayer::showBars(bool shown)
{
    if (VnStatusSceneLayer* statusBar = getView()->getStatusLayer())
        statusBar->setEnabled(shown);
    mainLayer().getTransitionLayer()->setEnabled(shown);
}

// Tutorials.

bool VnMapWorldMapLayer::isExistTutorial()
{
    const auto& tutorials = entity<VnTutorialEntity>();
    if (tutorials.isError() || tutorials.isFinishedTutorial())
        return false;

    int script = 0;
    if (tutorials.isFinishedCompulsionTutorial()) {
        script = dueSoloScript();
    } else {
        mainLayer().enableHomeButton(false);
        enableButtons(false);
        // After step 8, script 9 is due. Step 5 has no entry: the frame on dungeon 1 is shown
        // instead, `script` stays 0, and the false result sends the chain to Finish, where the
        // page takes touches again.
        const auto* due =
            std::ranges::find(kCompulsoryScripts, tutorials.tutorialScript(), &std::pair<int, int>::first);
        if (due != std::end(kCompulsoryScripts))
            script = due->second;
        else
            mapView_->setTutorialFrameAnim(kTutorialDungeon, true);
    }
    if (script != 0)
        VnTutorialLayer::startOn(*this, this, script, kBalloonZ);
    return script != 0;
}

int VnMapWorldMapLayer::dueSoloScript()
{
    const bool rankingRuns = entity<VnUserEntity>().getisOpenRanking() &&
                             entity<VnRankingEntity>().status == VnRankingEntity::Status::Running;
    // The first script that is due and not yet finished wins, so the order is the priority. Both
    // exchanges run while the array is built, which takes the two flags down whichever script is
    // returned.
    const std::pair<int, bool> scripts[] = {
        {kLithographScript, std::exchange(lithographShown_, false)},
        {kVehicleScript, std::exchange(vehicleShown_, false)},
        {kNewUnitScript, selections().newUnit},
        {kRescueScript, !map().rescueDungeonIds.empty()},
        {kRankingScript, rankingRuns},
    };
    for (const auto& [script, isDue] : scripts) {
        if (isDue && !entity<VnTutorialEntity>().isFinishedSoloTutorial(script))
            return script;
    }
    return 0;
}

void VnMapWorldMapLayer::closeTutorial()
{
    VnTutorialLayer& balloon = *VnTutorialLayer::of(*this);
    if (balloon.script() <= VnTutorialEntity::kLastCompulsoryScript) {
        closeCompulsoryTutorial(balloon.script());
        return;
    }
    balloon.markSoloTutorialPending();
    // The ranking screen tells the rest, and reports the end.
    if (balloon.script() == kRankingScript) {
        followShortcut(VnShortcutId::Ranking);
        return;
    }
    if (balloon.script() == kNewUnitScript) {
        selections().newUnit = false;
        selections().save();
    }
    requests().requestTutorialComplete();
    // Goes to Finish without asking for tutorials again, so another solo tutorial that is due
    // waits for a later run of the chain.
    whenAnswered([this] { goToEvent(EventState::Finish); });
}

void VnMapWorldMapLayer::closeCompulsoryTutorial(int script)
{
    auto& tutorials = entity<VnTutorialEntity>();
    tutorials.setTutorialScript(script);
    // A player who quits before the draw has to be sent to the gacha again.
    if (script != kGachaScript)
        tutorials.save();

    if (tutorials.isFinishedCompulsionTutorial()) {
        goToEvent(EventState::Finish);
    } else if (script == VnTutorialEntity::kLastCompulsoryScript) {
        if (const auto* last = tutorials.tutorial(VnTutorialEntity::kCompulsoryTutorial))
            tutorials.tutorialMasterId = last->id;
        busy_ = true;
        requests().requestTutorialComplete();
        // Two waits in a row: the login bonus is asked for only after the end of the tutorial has
        // been answered. busy_ stays set, as the bonus takes the screen.
        whenAnswered([this] {
            requests().requestLoginBonus();
            whenAnswered([this] { showFirstBonus(); });
        });
    } else {
        // After the gacha step the hint is on the transition layer; after the others it is the
        // frame on dungeon 1. Either way the chain goes to Finish.
        if (script == kGachaScript)
            mainLayer().getTransitionLayer()->setTutorialAnim();
        else
            mapView_->setTutorialFrameAnim(kTutorialDungeon, true);
        goToEvent(EventState::Finish);
    }
}

void VnMapWorldMapLayer::showFirstBonus()
{
    holdQuestNotices(entity<VnQuestEntity>());
    // A commemoration bonus on day 1 or later takes the place of the first login bonus; day 0
    // gives the latter.
    if (entity<VnUserEntity>().commemorationBonus.day >= 1)
        mainLayer().createCommemorateBonus();
    else
        mainLayer().createFirstLoginBonus();
}

} // namespace velorn
