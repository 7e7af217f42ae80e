#include "game/scene/dig/vn_dig_scene_layer_halfway.h"

#include "engine/action/actions.h"
#include "game/dig/dig_system.h"
#include "game/entity/map/vn_mission_master_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/framework/vn_scene_model.h"
#include "game/scene/dig/vn_dig_scene_layer_main.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <algorithm>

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

const std::vector<Reward>* rewardsOf(const dig_system& system, int mission)
{
    const auto group = std::ranges::find(system.missionRewards, mission, &dig_system::missionExtendRewards::key);
    return group == system.missionRewards.end() ? nullptr : &group->rewards;
}

} // namespace

void VnDigSceneLayer_halfway::onEnter()
{
    setupSystem(kOverlayPriority);
    point_ = VnSnapTool::snap(uiLayer_->addLayout(kPointLayout), VnSnapTool::PLACE::Centre);
    onRelease(point_, {}, [this] { skipScene(); });
    disableWidget(point_, {});

    newMission_ = VnSnapTool::snap(uiLayer_->addLayout(kNewMissionLayout), VnSnapTool::PLACE::Centre);
    onRelease(newMission_, "dialog/returnButton", [this] { cbBack(); });
    onRelease(newMission_, "dialog/continueButton", [this] { cbContinue(); });
    closeNewMission();
}

bool VnDigSceneLayer_halfway::isEndless() const
{
    return system_->dungeonKind == DungeonType::Endless;
}

bool VnDigSceneLayer_halfway::isInTutorial() const
{
    return !entity<VnTutorialEntity>().isFinishedCompulsionTutorial();
}

void VnDigSceneLayer_halfway::openCheckPoint(bool goal, bool goOn)
{
    const int depth = static_cast<int>(system_->getDigDepth());
    goOn_ = goOn;
    setVisible(true);
    setTouchable(enableWidget(point_, {}), {}, false);
    hideWidget(point_, "tapHint");
    enableWidget(point_, "PanelImage", !goal && !isEndless());
    setNumber(point_, "MISSION_CLEAR_TITLE/AtlasLabel_Mission", depth);
    if (goal)
        openGoal(depth);
    else
        openHalfway(depth);
}

void VnDigSceneLayer_halfway::openHalfway(int depth)
{
    if (!isEndless()) {
        const int remaining = system_->getMissionGoal() - depth;
        setText(point_, "Label_Remain", message("GAME_PARAM_INT_METER_TO_MISSION_CLEAR", remaining));
    }
    player_.play(kPointLayout, "open", [this] { cbDigPointOpenEnd(); });
}

void VnDigSceneLayer_halfway::cbDigPointOpenEnd()
{
    showWidget(point_, "tapHint", isEndless());
    onRelease(point_, isEndless() ? "" : "restartButton", [this] { cbDigPointEnd(); });
}

void VnDigSceneLayer_halfway::cbDigPointEnd()
{
    setTouchable(point_, {}, false);
    setTouchable(point_, "restartButton", false);
    hideWidget(point_, "tapHint");
    player_.play(kPointLayout, "close", [this] { cbContinueOne(); });
}

void VnDigSceneLayer_halfway::cbContinueOne()
{
    setVisible(false);
    mainLayer_->clearCheckPoint();
}

void VnDigSceneLayer_halfway::openGoal(int depth)
{
    const int mission = system_->missionIndex;
    const bool chained = isEventDungeon(system_->dungeonKind);
    newlyCleared_ = chained || system_->dungeon.completedMissionIndex < mission;
    hasNextMission_ = chained || entity<VnMissionMasterEntity>().isExistNextMission(system_->dungeonId, mission);
    hasRewards_ = chained ? rewardsOf(*system_, mission) != nullptr : !system_->missionRewards.empty();

    record_ = depth;
    previousBest_ = system_->dungeon.reachedDepthBefore;
    // The best is the dungeon's, from earlier runs too, so a goal short of it leaves it as it is: else a game over
    // later in this run would call a depth short of it a new best.
    system_->dungeon.reachedDepthBefore = std::max(previousBest_, depth);

    player_.play(kPointLayout, "open_clear_mission");
    enter(State::Title);
    scheduleUpdate();
}

void VnDigSceneLayer_halfway::enter(State state)
{
    state_ = state;
    timer_ = 0;
}

void VnDigSceneLayer_halfway::update(float seconds)
{
    timer_ += seconds > kLongestFrame ? 0 : seconds;
    switch (state_) {
    case State::Title:
        if (!isActionPlaying()) {
            setText(mainLayer_->getRecordWidget(), "record/LABEL_RECORD", message("GAME_PARAM_FLOAT_METER", 0.0));
            player_.play(kRecordLayout, "open_record");
            enter(State::RecordBoard);
        }
        break;
    case State::RecordBoard:
        if (!isActionPlaying()) {
            setTouchable(point_, {}, true);
            enter(State::CountUp);
        }
        break;
    case State::CountUp: countUp(); break;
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
    case State::Buttons:
        if (!isActionPlaying())
            armButtons();
        break;
    case State::Idle:
    case State::Balloon: break;
    }
}

void VnDigSceneLayer_halfway::countUp()
{
    const double shown = std::min<double>(record_, record_ * double{timer_} / kCountUpTime);
    Widget* board = mainLayer_->getRecordWidget();
    setText(board, "record/LABEL_RECORD", message("GAME_PARAM_FLOAT_METER", shown));
    if (shown > previousBest_)
        setText(board, "record/HISCORE", message("GAME_PARAM_BEST_RECORD_FLOAT_METER", shown));
    if (shown >= record_)
        endCountUp();
}

void VnDigSceneLayer_halfway::skipScene()
{
    if (state_ != State::CountUp)
        return;
    Widget* board = mainLayer_->getRecordWidget();
    setText(board, "record/LABEL_RECORD", message("GAME_PARAM_INT_METER", record_));
    if (record_ > previousBest_)
        setText(board, "record/HISCORE", message("GAME_PARAM_BEST_RECORD_INT_METER", record_));
    endCountUp();
}

void VnDigSceneLayer_halfway::endCountUp()
{
    if (newlyCleared_ && (hasNextMission_ || hasRewards_)) {
        enter(State::BeforeNewMission);
        // For good: the count-up of a later goal is not skipped.
        onRelease(point_, {}, [this] { cbNone(); });
        return;
    }
    enter(State::Idle);
    unscheduleUpdate();
    showWidget(point_, "tapHint");
    onRelease(point_, {}, [this] { cbBack(); });
}

void VnDigSceneLayer_halfway::openNewMission()
{
    enter(State::Idle);
    showWidget(newMission_, {});
    showWidget(newMission_, "ImageView_SubMission", hasRewards_);
    showWidget(newMission_, "MISSION_INFO", hasRewards_);
    Widget* news = showWidget(newMission_, "MISSION_INFO2", !hasRewards_);
    if (hasRewards_) {
        setRewardImage(system_->missionIndex);
        showWidget(newMission_, "title", hasNextMission_);
    } else if (news) {
        news->setOpacity(0);
        news->runAction(engine::action::fadeIn(kFadeTime));
    }
    player_.play(kNewMissionLayout, hasRewards_ ? "open" : "notRewardOpen", [this] { cbNewMission(); });
}

void VnDigSceneLayer_halfway::setRewardImage(int mission)
{
    Widget* container = gui::find(newMission_, "MISSION_INFO/ItemCellContainer");
    if (!container)
        return;
    container->removeAllWidgets();
    const std::vector<Reward>* rewards = rewardsOf(*system_, mission);
    if (!rewards)
        return;
    engine::Point offset{-(static_cast<float>(rewards->size()) - 1) * kRewardSpacing / 2, 0};
    for (const Reward& reward : *rewards) {
        Widget* cell = VnWidgetFactory::createItemInventoryCell();
        if (!cell)
            return;
        cell->setPosition(container->size().centre() + offset - cell->size().centre());
        VnWidgetFactory::setRewardImage(cell->find("ItemImage"), reward);
        setText(cell, "CountLabel", message("GAME_PARAM_S_INT", reward.num));
        container->addChild(cell);
        offset.x += kRewardSpacing;
    }
}

void VnDigSceneLayer_halfway::cbNewMission()
{
    if (system_->dungeonId == kSoulDungeon && system_->missionNo == kSoulMission && isInTutorial())
        enter(State::BeforeBalloon);
    else
        bringInButtons();
}

void VnDigSceneLayer_halfway::updateObserver(engine::Object* subject)
{
    if (answeredApi(subject) == VnAPI::TutorialComplete)
        closeTutorial();
}

void VnDigSceneLayer_halfway::closeTutorial()
{
    if (state_ == State::Balloon)
        bringInButtons();
}

void VnDigSceneLayer_halfway::bringInButtons()
{
    player_.play(kNewMissionLayout, goOn_ ? "doubleBtnIn" : "btnIn");
    enter(State::Buttons);
}

void VnDigSceneLayer_halfway::armButtons()
{
    enter(State::Idle);
    unscheduleUpdate();
    Widget* home = setTouchable(newMission_, "returnButton", true);
    if (isInTutorial())
        VnWidgetFactory::setTutorialButonAnimation(home, true, "tutoFlame", true);
    setTouchable(newMission_, "continueButton", goOn_);
}

void VnDigSceneLayer_halfway::closeNewMission()
{
    hideWidget(newMission_, {});
    // The buttons and their frames come in again with the next goal's buttons.
    for (const std::string_view name : {"returnButton", "continueButton", "returnButtonframe", "continueButtonframe"}) {
        if (Widget* widget = setTouchable(newMission_, name, false))
            widget->setOpacity(0);
    }
}

void VnDigSceneLayer_halfway::cbBack()
{
    closeNewMission();
    mainLayer_->toGameOver();
}

void VnDigSceneLayer_halfway::cbContinue()
{
    closeNewMission();
    setVisible(false);
    mainLayer_->toContinue();
}

} // namespace velorn
