// The compulsory tutorial, which is the three missions of the first dungeon, and the word about endless dungeons.

#include "engine/action/actions.h"
#include "engine/render/nine_slice_sprite.h"
#include "engine/render/sprite.h"
#include "game/dig/dig_block.h"
#include "game/dig/dig_system.h"
#include "game/dig/enemy/dig_enemy_manager.h"
#include "game/dig/party/dig_player_manager.h"
#include "game/dig/stage/dig_stage.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/framework/vn_scene_model.h"
#include "game/scene/dig/vn_dig_scene_layer_main.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

using Step = VnDigSceneLayer_main::TutorialStep;

/// The balloon's scripts.
namespace script {
constexpr int kWelcome = 2;
constexpr int kCheckPointAhead = 3;
constexpr int kLife = 4;
constexpr int kHardBlock = 5;
constexpr int kFirstCheckPoint = 6;
constexpr int kStone = 7;
constexpr int kTryAgain = 8;
constexpr int kEnemy = 10;
constexpr int kSkill = 11;
constexpr int kLastMission = 19;
constexpr int kLastCheckPoint = 20;
constexpr int kNearlyThere = 21;
constexpr int kEndless = 38;
} // namespace script

constexpr int kTutorialDungeon = 1;
constexpr int kStepsPerMission = 10;
// By mission.
constexpr std::array kStartScripts{0, script::kWelcome, 0, script::kLastMission};
constexpr std::array kCheckPointScripts{0, script::kFirstCheckPoint, 0, script::kLastCheckPoint};

// Where things are in the first dungeon.
constexpr std::array kCheckPointDepths{20, 90};
constexpr int kHardBlockDepth = 9;
constexpr int kStoneDepth = 24;
constexpr int kEnemyDepth = 54;
constexpr int kLastStretchRow = 100;

/// The balloons that hand the dig back to the player. The dig of the first lesson starts after the word on life, and
/// its last stretch after "nearly there", both with taps and scroll still held from the balloon before.
constexpr std::array kStepsThatGiveBackTaps{Step::TowardsHardBlock, Step::AboutHardBlock, Step::TowardsStone,
                                            Step::FirstMissionDone, Step::TapEnemy,       Step::TapSkill,
                                            Step::ThirdMissionDone};

/// The balloons that open in the middle of the dig. The camera holds for a moment after each, or a balloon that came
/// with the party near the top edge would lose the dig on the tap that closes it.
constexpr std::array kMidDigScripts{script::kHardBlock, script::kFirstCheckPoint, script::kStone,      script::kEnemy,
                                    script::kSkill,     script::kLastCheckPoint,  script::kNearlyThere};
constexpr float kHoldAfterBalloon = 2;

constexpr float kPanRows = 20;
constexpr int kPanDownSteps = 240;
constexpr int kPanUpSteps = 160;
constexpr engine::Point kCheckPointOnScreen{360, 300};
constexpr engine::Point kLifeFromTop{630, -74};
constexpr int kFullHeal = 999;
constexpr float kWaitAfterEnemyTap = 0.8f;
/// Beneath the guide's balloon, which may cover the target while it is read: a pointer drawn over the balloon would
/// hide its words.
constexpr int kArrowZ = 0;
/// The rows that can be tapped, counted from the top of the view.
constexpr int kFirstTappableRow = 3;
constexpr int kLastTappableRow = 11;

} // namespace

bool VnDigSceneLayer_main::isInTutorialDungeon() const
{
    const int mission = system_->missionNo;
    return system_->dungeonId == kTutorialDungeon && mission >= 1 && mission < std::ssize(kStartScripts) &&
           !entity<VnTutorialEntity>().isFinishedCompulsionTutorial();
}

int VnDigSceneLayer_main::checkTutorial(TutorialCheck moment)
{
    auto& tutorials = entity<VnTutorialEntity>();
    if (moment == TutorialCheck::EndlessStart) {
        const auto* tutorial = tutorials.tutorial(VnTutorialEntity::getTutorialIndex(script::kEndless));
        if (!tutorial || tutorial->isRead)
            return 0;
        tutorials.tutorialMasterId = tutorial->id;
        model()->requestTutorialComplete();
        return script::kEndless;
    }
    if (!isInTutorialDungeon())
        return 0;
    switch (moment) {
    case TutorialCheck::Start: return kStartScripts[system_->missionNo];
    case TutorialCheck::CheckPoint: return kCheckPointScripts[system_->missionNo];
    case TutorialCheck::GameOver: return script::kTryAgain;
    default: tutorials.save(); return 0;
    }
}

void VnDigSceneLayer_main::execTutorial(int script)
{
    tutorial_.script = script;
    if (entity<VnTutorialEntity>().isError())
        closeTutorial();
    else
        VnTutorialLayer::startOn(*this, this, script);
}

void VnDigSceneLayer_main::startTutorialDungeon()
{
    setupTutorialDungeon();
    if (const int script = checkTutorial(TutorialCheck::Start); script > 0)
        execTutorial(script);
    else
        toReadyGo();
}

void VnDigSceneLayer_main::setupTutorialDungeon()
{
    depthBoard_.park();
    enemies_->reset_all();
    stage_->create();
    for (const int depth : kCheckPointDepths) {
        const int row = stage_->startRow() + depth - 1;
        stage_->setCheckPoint(row);
        enemies_->preparePoint(row);
    }
    system_->prepareStart(this);
    prepareStart(true);
    prepareGoal();
    tapsEnabled_ = true;
    scrollEnabled_ = true;

    const bool isFirstMission = system_->missionNo == 1;
    const bool isRetry = tutorial_.step > Step::Welcome;
    tutorial_.step =
        isFirstMission && isRetry ? Step::TowardsHardBlock : static_cast<Step>(system_->missionNo * kStepsPerMission);
    if (tutorial_.resumeDepth > 0) {
        if (isFirstMission)
            tutorial_.step = Step::TowardsStone;
        const int startLine = stage_->startRow() + tutorial_.resumeDepth - 1;
        placePartyAt(startLine);
        stage_->setStartLine(startLine);
        stage_->setCheckPoint(startLine);
        enemies_->prepareStart(startLine);
    }
    party_->respawn();
    stage_->checkNextCheckPoint();
    system_->update(0);
}

void VnDigSceneLayer_main::playTutorialDungeon()
{
    switch (tutorial_.step) {
    case Step::PanDown:
        if (panCamera(kPanDownSteps, true)) {
            setTutorialArrow(kCheckPointOnScreen);
            explain(script::kCheckPointAhead, Step::AboutCheckPoint);
        }
        break;
    case Step::PanUp:
        if (panCamera(kPanUpSteps, false)) {
            setTutorialArrow2(kLifeFromTop + engine::Point{0, static_cast<float>(designHeight_)}, 3.6f, 1.6f);
            explain(script::kLife, Step::TowardsHardBlock);
        }
        break;
    case Step::TowardsHardBlock:
        if (hasPassed(kHardBlockDepth))
            explain(script::kHardBlock, Step::AboutHardBlock);
        break;
    case Step::TowardsStone:
        if (hasPassed(kStoneDepth))
            explain(script::kStone, Step::FirstMissionDone);
        break;
    case Step::TowardsEnemy:
        if (hasPassed(kEnemyDepth))
            explainEnemy();
        break;
    case Step::GatherEnergy:
        if (playing_ && !goal_ && system_->getActiveSkillActive(0))
            explainSkill();
        break;
    case Step::TowardsLastGoal:
        if (playing_ && !goal_ && system_->getDepth() > kLastStretchRow) {
            stopPlay();
            explain(script::kNearlyThere, Step::ThirdMissionDone);
        }
        break;
    default: break;
    }
}

bool VnDigSceneLayer_main::panCamera(int steps, bool down)
{
    if (tutorial_.panSteps == 0 && down)
        tutorial_.panTop = system_->getDepth();
    const float time = static_cast<float>(++tutorial_.panSteps) / static_cast<float>(steps);
    const float eased = (1 - std::cos(time * engine::kPi)) / 2;
    const float share = down ? eased : 1 - eased;
    system_->setDepth(tutorial_.panTop + share * kPanRows);
    frontAlpha_ = std::max(0.0f, 1 - 4 * share);
    if (tutorial_.panSteps < steps)
        return false;
    tutorial_.panSteps = 0;
    return true;
}

bool VnDigSceneLayer_main::hasPassed(int depth) const
{
    // The camera is compared as a row, so that what lies at that depth has scrolled up to the middle of the view.
    const auto mark = static_cast<float>(depth);
    return playing_ && !goal_ && system_->getDigDepth() > mark && system_->getDepth() > mark;
}

void VnDigSceneLayer_main::explain(int script, TutorialStep next)
{
    tapsEnabled_ = false;
    scrollEnabled_ = false;
    tutorial_.step = next;
    execTutorial(script);
}

void VnDigSceneLayer_main::explainEnemy()
{
    // Play only goes on with a tap on an enemy, so the lesson waits for one that the party can get at.
    const int top = static_cast<int>(system_->getDepth());
    const Cell leader = Cell::of(system_->leaderPos);
    for (int y = top + kFirstTappableRow; y <= top + kLastTappableRow; ++y) {
        // From the left, since the guide stands on the right.
        for (int x = 0; x < kGridColumns; ++x) {
            if (stage_->typeAt(x, y) != block_type::kEnemy || !stage_->isOpened(x, y) ||
                !UnitRoute().initRoute(*stage_, leader, {x, y}))
                continue;
            const engine::Point middle = Cell{x, y}.point() + engine::kCentreAnchor;
            const engine::Point onScreen = fieldPoint(middle, system_->getDepth());
            setTutorialArrow(onScreen + engine::Point{0, kCellSize / 2});
            setTutorialArrow2(onScreen, 2.4f, 2.4f);
            stopPlay();
            explain(script::kEnemy, Step::TapEnemy);
            return;
        }
    }
}

bool VnDigSceneLayer_main::tapTutorialEnemy(engine::Point place)
{
    if (dig_block::getType(stage_->touch(place, system_->leaderPos)) != block_type::kEnemy)
        return false;
    sendLeaderTo(place);
    playing_ = true;
    tutorial_.step = Step::GatherEnergy;
    removeTutorialArrows();
    system_->startWait = kWaitAfterEnemyTap;
    return true;
}

void VnDigSceneLayer_main::explainSkill()
{
    statusArea_.readyBar().restart();
    if (const gui::Widget* button = gui::find(uiLayer_, "SKILL_ICON_01")) {
        setTutorialArrow(button->worldPosition() - engine::Point{0, kCellSize / 2});
        setTutorialArrow2(button->worldPosition(), 2.2f, 2.2f);
    }
    stopPlay();
    explain(script::kSkill, Step::TapSkill);
}

void VnDigSceneLayer_main::setTutorialArrow(engine::Point target)
{
    using namespace engine::action;
    auto* arrow = engine::Sprite::create("kit/icon_pointer.qvp");
    if (!arrow)
        return;
    // It points down at its target, unless that is in the HUD.
    const bool fromBelow = target.y > static_cast<float>(designHeight_) - 2 * kCellSize;
    const engine::Point bob{0, fromBelow ? -16.0f : 16.0f};
    arrow->setAnchor({0.5f, 0});
    arrow->setRotation(fromBelow ? 180 : 0);
    arrow->setPosition(target);
    arrow->runAction(forever(sequence({moveBy(0.35f, bob), moveBy(0.35f, -bob)})));
    addChild(arrow, kArrowZ);
    tutorial_.arrows.push_back(arrow);
}

void VnDigSceneLayer_main::setTutorialArrow2(engine::Point centre, float scaleX, float scaleY)
{
    using namespace engine::action;
    constexpr float kSide = 50;
    auto* frame = engine::NineSliceSprite::create("kit/focus.qvp");
    if (!frame)
        return;
    frame->setSize({kSide * scaleX, kSide * scaleY});
    frame->setPosition(centre);
    frame->runAction(forever(sequence({fadeTo(0.35f, 110), fadeTo(0.35f, engine::kOpaque)})));
    addChild(frame, kArrowZ);
    tutorial_.arrows.push_back(frame);
}

void VnDigSceneLayer_main::removeTutorialArrows()
{
    for (engine::Node* arrow : std::exchange(tutorial_.arrows, {}))
        removeChild(arrow);
}

void VnDigSceneLayer_main::closeTutorial()
{
    if (tutorial_.step != Step::TapEnemy && tutorial_.step != Step::TapSkill)
        removeTutorialArrows();
    if (std::ranges::find(kStepsThatGiveBackTaps, tutorial_.step) != kStepsThatGiveBackTaps.end()) {
        tapsEnabled_ = true;
        scrollEnabled_ = true;
    }

    const int closed = std::exchange(tutorial_.script, 0);
    if (std::ranges::find(kMidDigScripts, closed) != kMidDigScripts.end())
        system_->startWait = std::max(system_->startWait, kHoldAfterBalloon);
    switch (closed) {
    case script::kWelcome: tutorial_.step = Step::PanDown; break;
    case script::kCheckPointAhead: tutorial_.step = Step::PanUp; break;
    case script::kHardBlock: tutorial_.step = Step::TowardsStone; break;
    case script::kNearlyThere: playing_ = true; break;
    case script::kFirstCheckPoint:
    case script::kLastCheckPoint:
        clearCheckPoint();
        system_->useLife(-kFullHeal);
        break;
    case script::kTryAgain:
        // Taken up again at a check point, the party stands on its line and hears of it in the first step.
        setupTutorialDungeon();
        toReadyGo();
        break;
    case script::kLife:
    case script::kLastMission: toReadyGo(); break;
    case script::kEndless: openBriefing(); break;
    default: break;
    }
}

} // namespace velorn
