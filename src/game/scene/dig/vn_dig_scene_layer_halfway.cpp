/*
 * Presents a checkpoint of the dig, in a short form on the way and a long one at a goal. The short
 * form is driven by animation callbacks and ends in clearCheckPoint. The long form is a state
 * machine stepped by update: title, record board, count-up, then the new mission with its rewards,
 * a tutorial balloon if one is due, and finally the buttons. It leaves through toGameOver or
 * toContinue. The layer serves several goals in one run, so widgets, listeners and the shown
 * record carry over from one to the next.
 */
#include "game/scene/dig/vn_dig_scene_layer_halfway.h"

#include "engine/action/actions.h"
#include "game/dig/dig_system.h"
#include "game/entity/map/vn_mission_master_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/framework/vn_scene_model.h"
#include "game/platform/vn_device.h"
#include "game/scene/dig/vn_dig_scene_layer_main.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

constexpr std::string_view kPointLayout = "dig_layout/dig_point.qvs";
constexpr std::string_view kNewMissionLayout = "dig_layout/dig_newmission.qvs";
constexpr std::string_view kRecordLayout = "dig_layout/dig_record.qvs";

// Seconds.
/// A longer frame is a hitch, which must not swallow a part of the presentation.
constexpr float kLongestFrame = 0.2f;
constexpr float kCountUpTime = 2;
constexpr float kNewMissionDelay = 0.6f;
constexpr float kFadeTime = 0.5f;
constexpr float kBalloonDelay = 1;

constexpr float kRewardSpacing = 200;

/// The compulsory tutorial explains souls at this goal.
constexpr int kSoulScript = 12;
constexpr int kSoulDungeon = 1;
constexpr int kSoulMission = 2;

// Returns null when the mission has no group of rewards. The pointer leads into the system's own
// list, so it is valid only while that list is unchanged.
const std::vector<Reward>* rewardsOf(const dig_system& system, int mission)
{
    const auto group = std::ranges::find(system.missionRewards, mission, &dig_system::missionExtendRewards::key);
    return group == system.missionRewards.end() ? nullptr : &group->rewards;
}

} // namespace

void VnDigSceneLayer_halfway::onEnter()
{
    setupSystem(kOverlayPriority);
    point_ = uiLayer_->addLayout(kPointLayout);
    // Later steps put other listeners on this panel: endCountUp does so at a goal, and
    // cbDigPointOpenEnd does so on the way.
    onRelease(point_, {}, [this] { skipScene(); });
    disableWidget(point_, {});
    VnSnapTool::deployWithinScreen(point_, VnSnapTool::PLACE::Centre);

    newMission_ = hideWidget(uiLayer_->addLayout(kNewMissionLayout), {});
    VnSnapTool::deployWithinScreen(newMission_, VnSnapTool::PLACE::Centre);
    // Both buttons are hooked up here but stay locked until armButtons, after their entry
    // animation.
    setTouchable(onRelease(newMission_, "dialog/returnButton", [this] { cbBack(); }), {}, false);
    setTouchable(onRelease(newMission_, "dialog/continueButton", [this] { cbContinue(); }), {}, false);
    if (system_->missionRewards.empty())
        hideWidget(newMission_, "dialog/MISSION_INFO");

    isInTutorial_ = !entity<VnTutorialEntity>().isFinishedCompulsionTutorial();
}

bool VnDigSceneLayer_halfway::isEndless() const
{
    return system_->dungeonKind == DungeonType::Endless;
}

void VnDigSceneLayer_halfway::openCheckPoint(bool goal, bool goOn)
{
    const int depth = static_cast<int>(system_->getDigDepth());
    // Kept for the end of the sequence, where it decides whether a continue button is offered
    // beside the return button.
    goOn_ = goOn;
    setVisible(true);
    setTouchable(enableWidget(point_, {}), {}, false);
    setNumber(point_, "MISSION_CLEAR_TITLE/AtlasLabel_Mission", depth);
    if (goal)
        openGoal(depth);
    else
        openHalfway(depth);
}

void VnDigSceneLayer_halfway::openHalfway(int depth)
{
    if (isEndless()) {
        disableWidget(point_, "PanelImage");
    } else {
        // With a goal of 100 and a depth of 40, the label says that 60 remain.
        const int remaining = system_->getMissionGoal() - depth;
        setText(point_, "Label_Remain", message("GAME_PARAM_INT_METER_TO_MISSION_CLEAR", remaining));
    }
    player_.play(kPointLayout, "open", [this] { cbDigPointOpenEnd(); });
}

void VnDigSceneLayer_halfway::cbDigPointOpenEnd()
{
    player_.stop();
    // The listener is attached only now, so a tap during the opening can't start the closing
    // animation early.
    onRelease(point_, isEndless() ? "" : "restartButton", [this] { cbDigPointEnd(); });
}

void VnDigSceneLayer_halfway::cbDigPointEnd()
{
    // Both touch targets are locked, so the closing animation and the step after it run once.
    setTouchable(point_, {}, false);
    setTouchable(point_, "restartButton", false);
    player_.play(kPointLayout, "close", [this] { cbContinueOne(); });
}

void VnDigSceneLayer_halfway::cbContinueOne()
{
    player_.stop();
    setVisible(false);
    mainLayer_->clearCheckPoint();
}

void VnDigSceneLayer_halfway::openGoal(int depth)
{
    const int mission = system_->missionIndex;
    const bool chained = isEventDungeon(system_->dungeonKind);
    // With mission 2 completed before, reaching 3 is new, while reaching 2 again is not. In a
    // chained dungeon each goal counts as new.
    newlyCleared_ = chained || system_->dungeon.completedMissionIndex < mission;
    hasNextMission_ = chained || entity<VnMissionMasterEntity>().isExistNextMission(system_->dungeonId, mission);
    // A chained dungeon looks for rewards of this very mission. Elsewhere it is enough that the
    // list has something in it.
    hasRewards_ = chained ? rewardsOf(*system_, mission) != nullptr : !system_->missionRewards.empty();

    record_ = depth;
    // The old best is saved before it is overwritten below, because the count-up needs it to tell
    // when the record is beaten.
    previousBest_ = system_->dungeon.reachedDepthBefore;
    // The best is the dungeon's, from earlier runs too, so a goal short of it leaves it as it is: else a game over
    // later in this run would call a depth short of it a new best.
    system_->dungeon.reachedDepthBefore = std::max(previousBest_, depth);

    player_.play(kPointLayout, "open_clear_mission");
    enter(State::Title);
    scheduleUpdate();
}

// Restarts the timer with the state. Places that assign state_ directly leave the timer running.
void VnDigSceneLayer_halfway::enter(State state)
{
    state_ = state;
    timer_ = 0;
}

void VnDigSceneLayer_halfway::update(float seconds)
{
    // A hitch counts as no time at all: a frame of 0.5 seconds adds 0, one of 0.016 adds 0.016.
    const float frame = seconds > kLongestFrame ? 0 : seconds;
    timer_ += frame;
    switch (state_) {
    case State::Title:
        // The end of an animation is polled here, not reported by a callback, so the next state
        // begins on the first frame without one.
        if (!isActionPlaying()) {
            player_.play(kRecordLayout, "open_record");
            enter(State::RecordBoard);
        }
        break;
    case State::RecordBoard:
        if (!isActionPlaying()) {
            // Taps now skip the count-up, which starts on this frame.
            setTouchable(point_, {}, true);
            // Assigned directly, so the timer keeps the time spent on the board. countUp restarts
            // it itself when nothing has been shown yet.
            state_ = State::CountUp;
            countUp(frame);
        }
        break;
    case State::CountUp: countUp(frame); break;
    case State::BeforeNewMission:
        if (timer_ > kNewMissionDelay)
            openNewMission();
        break;
    case State::BeforeBalloon:
        if (timer_ > kBalloonDelay) {
            enter(State::Balloon);
            VnTutorialLayer::startOn(*this, this, kSoulScript);
        }
        break;
    case State::ButtonsIn: bringInButtons(); break;
    case State::Buttons:
        if (!isActionPlaying())
            armButtons();
        break;
    case State::Idle:
    case State::Balloon: break;
    }
}

void VnDigSceneLayer_halfway::countUp(float frame)
{
    // The shown record is kept from one goal to the next, so only the first count-up of a run starts from nothing.
    if (shownRecord_ <= 0)
        timer_ = frame;
    // For a record of 100, half a second gives 25 and two seconds give 100. The minimum caps later
    // values, so the comparison that ends the count is met exactly.
    shownRecord_ = std::min<float>(static_cast<float>(record_), static_cast<float>(record_) * timer_ / kCountUpTime);
    Widget* board = mainLayer_->getRecordWidget();
    setText(board, "record/LABEL_RECORD", message("GAME_PARAM_FLOAT_METER", double{shownRecord_}));
    // The best is rewritten only once the count passes the old one: with an old best of 60 and a
    // record of 100, that is just after 1.2 seconds.
    if (shownRecord_ > static_cast<float>(previousBest_))
        setText(board, "record/HISCORE", message("GAME_PARAM_BEST_RECORD_FLOAT_METER", double{shownRecord_}));
    if (shownRecord_ >= static_cast<float>(record_))
        endCountUp();
}

void VnDigSceneLayer_halfway::skipScene()
{
    // The listener stays on the panel through several states, so a tap outside the count-up must
    // do nothing.
    if (state_ != State::CountUp)
        return;
    Widget* board = mainLayer_->getRecordWidget();
    // Writes the final figures that the count-up would have reached, as whole metres.
    setText(board, "record/LABEL_RECORD", message("GAME_PARAM_INT_METER", record_));
    if (record_ > previousBest_)
        setText(board, "record/HISCORE", message("GAME_PARAM_BEST_RECORD_INT_METER", record_));
    endCountUp();
}

void VnDigSceneLayer_halfway::endCountUp()
{
    // A goal that brings something new goes on to the mission panel, and updates keep running.
    // Otherwise the sequence ends here, and the next tap on the panel leaves the dungeon.
    if (newlyCleared_ && (hasNextMission_ || hasRewards_)) {
        enter(State::BeforeNewMission);
        // For good: the count-up of a later goal is not skipped.
        onRelease(point_, {}, [this] { cbNone(); });
        return;
    }
    enter(State::Idle);
    unscheduleUpdate();
    onRelease(point_, {}, [this] { cbBack(); });
}

void VnDigSceneLayer_halfway::openNewMission()
{
    // Idle makes update wait while the panel opens. cbNewMission sets the next state when the
    // animation ends.
    enter(State::Idle);
    showWidget(newMission_, {});
    if (hasRewards_) {
        setRewardImage(system_->missionIndex);
        showWidget(newMission_, "MISSION_INFO");
        hideWidget(newMission_, "MISSION_INFO2");
        showWidget(newMission_, "ImageView_SubMission");
        // Rewards can come with the last mission too, so the title depends on whether another one
        // follows.
        showWidget(newMission_, "title", hasNextMission_);
    } else {
        hideWidget(newMission_, "ImageView_SubMission");
        if (hasNextMission_) {
            hideWidget(newMission_, "MISSION_INFO");
            if (Widget* news = showWidget(newMission_, "MISSION_INFO2")) {
                // Made transparent first, so that the fade has something to bring in.
                news->setOpacity(0);
                news->runAction(engine::action::fadeIn(kFadeTime));
            }
        } else {
            hideWidget(newMission_, "title2");
        }
    }
    player_.play(kNewMissionLayout, hasRewards_ ? "open" : "notRewardOpen", [this] { cbNewMission(); });
}

void VnDigSceneLayer_halfway::setRewardImage(int mission)
{
    Widget* container = gui::find(newMission_, "MISSION_INFO/ItemCellContainer");
    if (!container)
        return;
    // Clears the cells of an earlier goal, since the panel is used again.
    container->removeAllWidgets();
    const std::vector<Reward>* rewards = rewardsOf(*system_, mission);
    if (!rewards)
        return;
    // The spacing follows the design width.
    const float scale = VnDevice::getScreenScaleWidthFit();
    // The row is centred: at a scale of 1, three rewards stand at -200, 0 and 200, and two at -100
    // and 100. Truncating keeps the offsets whole.
    engine::Point offset{std::trunc(-(static_cast<float>(rewards->size()) - 1) * scale * kRewardSpacing / 2), 0};
    for (const Reward& reward : *rewards) {
        Widget* cell = VnWidgetFactory::createItemInventoryCell();
        if (!cell)
            return;
        // Half the cell's size is taken off so that its middle falls on the offset, not its
        // corner.
        cell->setPosition(container->size().centre() + offset - cell->size().centre());
        VnWidgetFactory::setRewardImage(cell->find("ItemImage"), reward);
        setText(cell, "CountLabel", message("GAME_PARAM_S_INT", reward.num));
        container->addChild(cell);
        offset.x = std::trunc(offset.x + scale * kRewardSpacing);
    }
}

void VnDigSceneLayer_halfway::cbNewMission()
{
    player_.stop();
    if (system_->dungeonId == kSoulDungeon && system_->missionNo == kSoulMission && isInTutorial_)
        enter(State::BeforeBalloon);
    else
        state_ = State::ButtonsIn;
}

void VnDigSceneLayer_halfway::updateObserver(engine::Object* subject)
{
    if (answeredApi(subject) == VnAPI::TutorialComplete)
        state_ = State::ButtonsIn;
}

// Updates are still running during the balloon, so the next frame brings in the buttons.
void VnDigSceneLayer_halfway::closeTutorial()
{
    state_ = State::ButtonsIn;
}

void VnDigSceneLayer_halfway::bringInButtons()
{
    player_.play(kNewMissionLayout, goOn_ ? "doubleBtnIn" : "btnIn");
    // Moves on at once, so the entry animation is started once and not on each frame.
    enter(State::Buttons);
}

void VnDigSceneLayer_halfway::armButtons()
{
    enter(State::Idle);
    // Nothing is left to step. openGoal schedules the updates again at the next goal.
    unscheduleUpdate();
    Widget* home = setTouchable(newMission_, "returnButton", true);
    if (isInTutorial_)
        VnWidgetFactory::setTutorialButonAnimation(home, true, "tutoFlame", true);
    // Without a way on, the button stays locked, matching the "btnIn" animation chosen earlier.
    setTouchable(newMission_, "continueButton", goOn_);
}

void VnDigSceneLayer_halfway::closeNewMission()
{
    hideWidget(newMission_, {});
    // The buttons and their frames come in again with the next goal's buttons. A button's labels fade with it.
    for (const std::string_view name : {"returnButton", "continueButton"}) {
        // Locked as well as hidden, because a transparent button could otherwise still take a tap.
        if (Widget* button = setTouchable(newMission_, name, false))
            button->setOpacity(0);
    }
    for (const std::string_view name : {"returnButtonframe", "continueButtonframe"}) {
        if (Widget* frame = gui::find(newMission_, name))
            frame->setOpacity(0);
    }
}

// Serves the return button and also the tap on the record panel when no new mission was shown. In
// that case the mission panel is already hidden, and closing it again changes nothing.
void VnDigSceneLayer_halfway::cbBack()
{
    closeNewMission();
    mainLayer_->toGameOver();
}

void VnDigSceneLayer_halfway::cbContinue()
{
    closeNewMission();
    // The layer is hidden before the main layer goes on, and openCheckPoint shows it again at the
    // next checkpoint.
    setVisible(false);
    mainLayer_->toContinue();
}

} // namespace velorn
