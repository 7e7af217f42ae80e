// What the page plays of the changes since the player last saw it, and the markers on its chips.

#include "engine/action/actions.h"
#include "engine/render/sprite_batch.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/map/vn_event_schedule_master_entity.h"
#include "game/entity/social/vn_victim_entity.h"
#include "game/framework/vn_scene_layer.h"
#include "game/platform/vn_audio_controller.h"
#include "game/scene/map/vn_map_scroll_view.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/factory/vn_widget_factory.h"

#include <algorithm>

namespace velorn {
namespace {

using namespace engine::action;
using Dungeon = VnMapEntity::Dungeon;

// The steps share this one name because each is scheduled when the one before has finished.
// Leaving the scene clears all the timers, so no step runs afterwards.
constexpr std::string_view kStepTimer = "step";
constexpr std::string_view kNewLineTimer = "new line";
constexpr std::string_view kChipTimer = "chips";

constexpr int kStarsInRow = 5;
constexpr int kStarEffectZ = 20;
constexpr float kStarSeconds = 0.75f;
constexpr float kNewLinePauseSeconds = 0.5f;
constexpr float kNewLineSeconds = 1;
// Longer than the pause that follows the drawing, so the clouds are still fading when the delegate
// hears that the routes are done.
constexpr float kCloudLiftSeconds = 1;
constexpr float kCloudLiftScale = 3;
constexpr float kCloudLiftRate = 3;

// The player's own request comes first: waiting shows Rescue, rescued shows Success. Only
// otherwise does a dungeon where rescue is wanted show Help.
MapChipBalloon balloonOf(const VnSceneLayer& owner, int dungeonId)
{
    using State = VnVictimEntity::RequestState;
    const VnVictimEntity::VictimStatus& own = owner.entity<VnVictimEntity>().status;
    if (own.dmId == dungeonId && own.status == State::Waiting)
        return MapChipBalloon::Rescue;
    if (own.dmId == dungeonId && own.status == State::Rescued)
        return MapChipBalloon::Success;
    return owner.entity<VnMapEntity>().isRescueDungeon(dungeonId) ? MapChipBalloon::Help : MapChipBalloon::None;
}

} // namespace

// Plays the first cleared dungeon that has a chip here, and no other. The old star count comes
// from opened_, so this has to run before drawNowDungeonPointEffect replaces the list. With
// nothing to play, the delegate is told at once.
void VnMapScrollView::drawClearDungeonPoint()
{
    for (const Dungeon& cleared : map().getClearDungeonList(mapNo_)) {
        if (const Dungeon* before = getOpeningDungeonWithId(cleared.id); before && chipOf(cleared.id)) {
            drawClearDungeonPointEffectStart(*before, cleared.completedMissionIndex);
            return;
        }
    }
    delegate_.finishedBackScrollEvent();
}

// Adds one star a call and calls itself again by timer. From 1 completed mission to 3 it shows the
// second star, waits 0.75 seconds, shows the third, waits again and then reports the end. `shown`
// is a copy that carries the count from call to call, so opened_ keeps its old values.
void VnMapScrollView::drawClearDungeonPointEffectStart(Dungeon shown, int clearedMissions)
{
    if (shown.completedMissionIndex >= clearedMissions) {
        delegate_.finishedBackScrollEvent();
        return;
    }
    ++shown.completedMissionIndex;
    // An event dig can clear missions that were not open yet when it began.
    shown.missionIndex = std::max(shown.missionIndex, shown.completedMissionIndex);
    // drawClearDungeonPoint has made sure of the chip, and this class removes none later.
    Widget& chip = *chipOf(shown.id);
    VnWidgetFactory::setMapChip(&chip, shown, {});
    setStarEffect(chip, shown, StarKind::Clear);
    playSound(VnSeId::Appear);
    scheduleOnce(kStepTimer, kStarSeconds,
                 [this, shown, clearedMissions] { drawClearDungeonPointEffectStart(shown, clearedMissions); });
}

// With no new mission the id is 0, and moveCamera goes straight on to the drawing step, which
// still ends by telling the delegate.
void VnMapScrollView::setMovingNewMisson()
{
    const std::vector<Dungeon> changed = map().getNewMissionDungeonList(mapNo_);
    moveCamera(changed.empty() ? 0 : changed.front().id, [this] { drawNewMissionDungeonPoint(); });
}

// Unlike cleared missions, new ones appear on all their chips together, so a single wait covers
// them.
void VnMapScrollView::drawNewMissionDungeonPoint()
{
    for (const Dungeon& dungeon : map().getNewMissionDungeonList(mapNo_)) {
        if (Widget* chip = chipOf(dungeon.id)) {
            VnWidgetFactory::setMapChip(chip, dungeon, {});
            setStarEffect(*chip, dungeon, StarKind::Mission);
        }
    }
    playSound(VnSeId::Appear);
    scheduleOnce(kStepTimer, kStarSeconds, [this] { delegate_.finishedBackScrollEvent(); });
}

// Puts the effect on the newest star. With 8 missions and star 7, the second row holds 3 stars; at
// a row width of 120 the pitch is 40, and x is 40 * (2 - 2) = 0, the middle. Star 6 would be at
// -40. Star 5 still belongs to the first row.
void VnMapScrollView::setStarEffect(Widget& chip, const Dungeon& dungeon, StarKind kind)
{
    const int star = kind == StarKind::Mission ? dungeon.missionIndex : dungeon.completedMissionIndex;
    const int starsAbove = star > kStarsInRow ? kStarsInRow : 0;
    const auto starsInRow = static_cast<float>(std::min(dungeon.missionIndex - starsAbove, kStarsInRow));
    Widget* row = chip.find(starsAbove == 0 ? "missionStar01" : "missionStar02");
    // A row without stars would make the pitch below a division by zero.
    if (!row || starsInRow < 1)
        return;
    VnArmature* effect =
        VnArmature::createScreenAnimation(kind == StarKind::Mission ? "map_star_in" : "map_star_on", "start");
    if (!effect)
        return;
    // The row's origin is its centre.
    const float pitch = row->size().width / starsInRow;
    effect->setX(pitch * (static_cast<float>(star - starsAbove) - (starsInRow + 1) / 2));
    if (starsAbove != 0)
        row->setZOrder(kStarEffectZ);
    row->addChild(effect);
}

// Starts the chain for new routes: a pause, the camera's move, a second of drawing, the lifting of
// the clouds, another pause, and prepareNewLine. The flag is set before the first pause so that
// taps are ignored throughout.
void VnMapScrollView::setNewLineEvent()
{
    newLineRunning_ = true;
    scheduleOnce(kStepTimer, kNewLinePauseSeconds, [this] { setMovingNewDungeon(); });
}

// The camera follows the first liberated route only, though all of them are drawn. Without one,
// the id 0 skips the move.
void VnMapScrollView::setMovingNewDungeon()
{
    const std::vector<Route> routes = map().getNewRootList(mapNo_);
    const auto first = std::ranges::find_if(routes, &Route::liberated);
    moveCamera(first == routes.end() ? 0 : first->toMasterId, [this] { setDrawingNewLineAction(); });
}

void VnMapScrollView::setDrawingNewLineAction()
{
    newLineTime_ = 0;
    playSound(VnSeId::Shimmer);
    schedule(kNewLineTimer, 0, [this](float seconds) { drawNewLine(seconds); });
}

// Adds up the frame times and draws that share of each route: after 0.25 seconds a way of 320
// points has two dots. The full length is not drawn here but by prepareNewLine.
void VnMapScrollView::drawNewLine(float seconds)
{
    newLineTime_ += seconds;
    if (newLineTime_ < kNewLineSeconds) {
        for (const Route& route : map().getNewRootList(mapNo_))
            drawDots(newDots_, route, newLineTime_ / kNewLineSeconds);
        return;
    }
    // Stopped before the pause, or each further frame would lift the clouds and set the step timer
    // again.
    unschedule(kNewLineTimer);
    updateCloud();
    scheduleOnce(kStepTimer, kNewLinePauseSeconds, [this] { prepareNewLine(); });
}

void VnMapScrollView::updateCloud()
{
    for (const int dungeonId : newChipIds_)
        enableWidget(chipOf(dungeonId), {});
    if (!smallClouds_)
        return;
    for (const auto& cloud : smallClouds_->children()) {
        const auto swell = eased(engine::ease::out(kCloudLiftRate), scaleBy(kCloudLiftSeconds, kCloudLiftScale));
        cloud->runAction(sequence({together({swell, fadeOut(kCloudLiftSeconds)}), removeSelf()}));
    }
}

// The lasting dots are drawn before the temporary ones go, so the line has no gap. The flag and
// the camera are settled before the delegate is told, since it may start the next step from within
// that call.
void VnMapScrollView::prepareNewLine()
{
    drawDungeonLine(map().getNewRootList(mapNo_));
    if (newDots_)
        newDots_->removeAllChildren();
    newLineRunning_ = false;
    stopActionByTag(kCameraAction);
    delegate_.finishedScrollEvent();
}

// An item filter without an item falls through to the quest and event checks. An unknown event
// highlights nothing.
bool VnMapScrollView::isHighlighted(const Dungeon& dungeon) const
{
    const VnFllowEntity& chosen = selections();
    if (chosen.needsUpdate(NeedUpdateKind::MapForItem) && chosen.selectedItemId != 0)
        return isAcquireItem(dungeon, chosen.selectedItemId);
    if (chosen.needsUpdate(NeedUpdateKind::MapForQuest))
        return dungeon.id == chosen.selectedMapDungeonId;
    if (!chosen.needsUpdate(NeedUpdateKind::MapForEvent))
        return false;
    const auto* event = owner_.entity<VnEventScheduleMasterEntity>().getMaster(chosen.selectedMapEventId);
    return event && std::ranges::count(event->dungeonMasterIds, dungeon.id) > 0;
}

// Takes the current values into opened_, which ends the state that drawClearDungeonPoint compares
// with; call it after the animations.
void VnMapScrollView::drawNowDungeonPointEffect()
{
    opened_ = map().getOpeningDungeonList(mapNo_);
    for (const Dungeon& dungeon : opened_) {
        if (dungeon.type == DungeonType::Landmark)
            continue;
        VnWidgetFactory::setMapChip(
            chipOf(dungeon.id), dungeon,
            {.showArrow = isHighlighted(dungeon), .balloon = balloonOf(owner_, dungeon.id), .showNext = true});
    }
    schedule(kChipTimer, 1, [this](float) { updateMapChip(); });
}

// Runs once a second on the values of the last refresh. A balloon of None leaves the left balloon
// as it is.
void VnMapScrollView::updateMapChip()
{
    for (const Dungeon& dungeon : opened_) {
        Widget* chip = chipOf(dungeon.id);
        if (!chip || !dungeon.playable || dungeon.type == DungeonType::Landmark)
            continue;
        VnWidgetFactory::setMapChipTopBalloonTimeLeft(chip, dungeon);
        if (const MapChipBalloon balloon = balloonOf(owner_, dungeon.id); balloon != MapChipBalloon::None)
            VnWidgetFactory::setMapChipLeftBalloon(chip, balloon);
    }
}

} // namespace velorn
