// One step of a dig, and the events that it can lead to.

#include "engine/render/texture_cache.h"
#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"
#include "game/dig/dig_timer_effect.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/enemy/dig_enemy_manager.h"
#include "game/dig/gimmick/dig_gimmick_manager.h"
#include "game/dig/party/dig_player_manager.h"
#include "game/dig/stage/dig_stage.h"
#include "game/platform/vn_audio_controller.h"
#include "game/scene/dig/vn_dig_scene_layer_halfway.h"
#include "game/scene/dig/vn_dig_scene_layer_main.h"
#include "game/scene/dig/vn_dig_scene_layer_remain.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/widgets.h"

namespace velorn {
namespace {

/// After a frame longer than this the dig does not try to catch up.
constexpr float kLongFrame = 0.5f;
// A frame of 2 s adds 0.033 s to the accumulator, while one of exactly 0.5 s still counts in full.
constexpr float kLongFrameCountsAs = 0.033f;
constexpr int kLastWarmUpTexture = 59;

constexpr int kHasteUpdates = 7;
/// A finger held down for longer than this hurries the scroll.
constexpr int kHoldSteps = 30;
constexpr float kHurriedScroll = 3;
constexpr int kRowsAheadAtCheckPoint = 230;

constexpr int kDemoSteps = 120;
constexpr int kGoalDemoSteps = 360;
constexpr int kGoalEffectClosesAt = 30;
constexpr float kGoalEffectAboveGoal = 3.6f;
constexpr float kGoalEffectSecondsPerStep = 0.017f;

int cutInBackgroundOf(SkillKind kind)
{
    using enum SkillKind;
    switch (kind) {
    case Gimmick:
    case Change:
    case Laser:
    case Destroy:
    case AttackUp:
    case PowerUp:
    case Area:
    case Down:
    case Nothing:
    case KillGimmick: return effect_row::kCutInAttack;
    case TimeStop:
    case SlowScroll:
    case Glitter:
    case Haste: return effect_row::kCutInTime;
    case Heal:
    case Guard: return effect_row::kCutInHeal;
    case Drain:
    case InstantKill:
    case Sight: return effect_row::kCutInAid;
    default: return effect_row::kCutInPlain;
    }
}

} // namespace

// Runs the dig in steps of fixed length. What is left of a frame after the last whole step stays
// in the accumulator for the next one, so the pace of the dig does not hang on the frame rate.
void VnDigSceneLayer_main::update(float seconds)
{
    if (ended_)
        return;
    if (rebuildTexture_)
        createRenderBuffer();
    if (!started_) {
        // The overlays come with the end of the transition.
        if (hasEntered())
            execStart();
        return;
    }

    accumulator_ += seconds > kLongFrame ? kLongFrameCountsAs : seconds;
    while (accumulator_ >= kStepSeconds) {
        accumulator_ -= kStepSeconds;
        if (!step())
            return;
    }
}

// Each call prepares one index, from 0 to 59. The call for 59 leaves the count at 60 and purges
// the cache, and step() does not come here again with that count.
void VnDigSceneLayer_main::warmUp()
{
    effects_->prepareGeneral(warmupCount_++);
    if (warmupCount_ > kLastWarmUpTexture)
        engine::TextureCache::instance().purge();
}

// Returns false when an event ends the step early. update then leaves its loop, and the time still
// in the accumulator waits for the next frame.
bool VnDigSceneLayer_main::step()
{
    if (warmupCount_ <= kLastWarmUpTexture) {
        warmUp();
        return true;
    }

    const bool hitStop = system_->hitStop > 0;
    playTutorialDungeon();
    // Taken after the tutorial, which may stop play, and before the demo, which may give it back,
    // so the step in which a banner ends does not yet scroll.
    const bool wasPlaying = playing_;
    pickUp_.updateGetItem();
    if (!updateDemo())
        return false;
    record_.update(goal_);
    updateActiveSkill();

    const bool active = wasPlaying && !cutInPaused_;
    const int lifeBefore = system_->getLife();
    system_->clearHitPos();
    if (!cutInPaused_ && !hitStop)
        updateParty();

    if (active) {
        // The count rises only under a held finger, so the 31st such step is the first hurried
        // one.
        const bool isHurried = holding_ && ++holdCount_ > kHoldSteps;
        system_->update(!scrollEnabled_ || goal_ || hitStop ? 0 : isHurried ? kHurriedScroll : 1);
        depthBoard_.updateRemainBoard(*stage_, system_->getDepth());
    }
    if (!hitStop) {
        updateField(active);
        if (active && !checkProgress())
            return false;
    }
    if (active ? !hitStop : goal_)
        enemies_->update(system_->getDepth());
    if (!hitStop)
        effects_->update();

    // Zero is a hit too: only a negative result means that there is no damage to pass on.
    if (const int damage = system_->checkHit(system_->leaderPos); damage >= 0 && !goal_ && !hitStop)
        party_->damage(damage, system_->checkHitType(system_->leaderPos));
    // Only the step in which life falls below 1 passes, so the party is not told to die again in
    // each later step.
    if (lifeBefore > 0 && system_->getLife() < 1) {
        for (int slot = 0; slot < kPartySize; ++slot)
            party_->die(slot);
    }
    statusArea_.readyBar().setHeld(tutorial_.step == TutorialStep::TapSkill);
    statusArea_.update(*system_);
    return true;
}

// One countdown serves the wait after the goal, the goal demo and the rescue banners, and
// goalDemo_ and goal_ tell them apart. False makes step() stop there.
bool VnDigSceneLayer_main::updateDemo()
{
    if (demoCount_ <= 0)
        return true;
    --demoCount_;
    if (goalDemo_) {
        updateGoalDemo(demoCount_);
        return !ended_;
    }
    if (demoCount_ > 0)
        return true;

    if (goal_) {
        enemies_->reset_all();
        VnAudioController::getInstance().playBackgroundMusic(VnBgmId::Goal, false);
        openCheckPoint(true);
        stage_->checkNextCheckPoint();
        return false;
    }
    for (Widget* banner : {rescueSuccess_, rescueMiss_})
        hideWidget(disableWidget(banner, {}), {});
    // Only play that the banner stopped goes on: a rescue behind the record board or a check point leaves it held.
    if (std::exchange(demoHoldsPlay_, false))
        playing_ = true;
    return true;
}

void VnDigSceneLayer_main::updateActiveSkill()
{
    SkillCutIn& cutIn = statusArea_.cutIn();
    // The state is read before the code below changes it, so the step that opens a cut-in still
    // plays on, and the one that runs the skill is still paused.
    cutInPaused_ = cutIn.state() != SkillCutIn::State::None;
    effects_->setPaused(cutInPaused_);
    if (cutInPaused_)
        party_->updateViews();
    if (pendingSkill_ == kNoSlot)
        return;

    if (cutIn.state() == SkillCutIn::State::Finished) {
        system_->skill->execActiveSkill(std::exchange(pendingSkill_, kNoSlot), system_->leaderPos);
        cutIn.acknowledge();
    } else if (!cutInPaused_) {
        const tagDigSkill* skill = system_->skill->getActiveSkillParam(pendingSkill_);
        if (!skill) {
            pendingSkill_ = kNoSlot;
            return;
        }
        statusArea_.openCutIn(system_->deck.units[pendingSkill_].masterId, pendingSkill_, *system_);
        effects_->setOnLeader(cutInBackgroundOf(skill->kind()));
    }
}

void VnDigSceneLayer_main::updateParty()
{
    const int updates = system_->timerEffect->checkSkill(SkillKind::Haste) ? kHasteUpdates : 1;
    for (int update = 0; update < updates; ++update) {
        if (!party_->update())
            continue;
        showRescueBanner(rescueSuccess_, "dig_rescue_success.qvs", "dig_resucue_success", VnSeId::RescueSuccess);
        // With Haste, two rescues can fall in one step. The first turns playing_ off and sets the
        // hold. The second finds playing_ false, and without the old value it would clear the hold
        // and leave play stopped.
        demoHoldsPlay_ = std::exchange(playing_, false) || demoHoldsPlay_;
    }
}

void VnDigSceneLayer_main::updateField(bool active)
{
    system_->pushX = 0;
    system_->pushY = 0;
    stage_->update();
    if (goal_)
        gimmicks_->updateGoal(*party_);
    else if (active)
        gimmicks_->update(*party_);
    stage_->take(system_->leaderPos.x + 0.5f, system_->leaderPos.y + 0.5f);
}

// The check point and the goal come before the test for a lost dig, so a party that reaches either
// in the step in which the edge catches it does not lose.
bool VnDigSceneLayer_main::checkProgress()
{
    const int digDepth = static_cast<int>(system_->getDigDepth());
    if (const auto metres = remainCutIn_.check(stage_->nextCheckPoint() - digDepth))
        remain_->openRemain(*metres);

    if (stage_->bCheckPoint(system_->leaderPos)) {
        reachCheckPoint();
        return false;
    }
    // Play goes on after the goal, so without the test on goal_ the countdown could be set back to
    // its start in each step.
    if (!goal_ && stage_->bGoal(system_->leaderPos)) {
        reachGoal();
        return false;
    }
    const int cameraRow = static_cast<int>(system_->getDepth());
    if (checkGameOver(cameraRow, stage_->startRow() + digDepth))
        return false;
    checkRescue(cameraRow);
    return true;
}

// The hold is dropped as well, or the end of a rescue banner would start play again behind a
// panel.
void VnDigSceneLayer_main::stopPlay()
{
    playing_ = false;
    demoHoldsPlay_ = false;
}

void VnDigSceneLayer_main::reachGoal()
{
    goal_ = true;
    demoCount_ = kDemoSteps;
    stage_->destroyGoal();
    enemies_->goal();
    system_->goalReached = true;
    system_->initializeDeckStatus();
}

void VnDigSceneLayer_main::reachCheckPoint()
{
    while (stage_->createInfiniteDungeon(kRowsAheadAtCheckPoint)) {
    }
    openCheckPoint(false);
    stage_->checkNextCheckPoint();
}

void VnDigSceneLayer_main::openCheckPoint(bool goal)
{
    stopPlay();
    remainCutIn_.rewind();
    if (!goal)
        playSound(VnSeId::CheckPoint);
    // At the goal checkTutorial returns 0, so a balloon can take the panel's place only at a check
    // point.
    if (const int script = checkTutorial(goal ? TutorialCheck::Goal : TutorialCheck::CheckPoint); script > 0) {
        execTutorial(script);
        return;
    }

    const int next = system_->missionIndex + 1;
    const bool chainsMissions =
        system_->dungeonKind == DungeonType::Event || system_->dungeonKind == DungeonType::Trial;
    const bool goOn = chainsMissions && isMissionIndex(next) && system_->missionFrom[next] >= 0;
    checkPoint_->openCheckPoint(goal, goOn);
    if (goal)
        system_->storeBlockList();
}

bool VnDigSceneLayer_main::checkGameOver(int depth, int row)
{
    // The dig is lost as soon as the edge reaches the party's row: with lostRow at 50, row 50 is
    // lost and row 51 is not.
    if (lostRow(depth) < row)
        return false;
    stopPlay();
    if (const int script = checkTutorial(TutorialCheck::GameOver); script > 0) {
        execTutorial(script);
        return true;
    }
    VnAudioController& audio = VnAudioController::getInstance();
    // Read before the record music starts, or that would be saved instead.
    savedBgm_ = audio.currentMusic();
    audio.playBackgroundMusic(VnBgmId::Record, false);
    record_.openRecord();
    return true;
}

void VnDigSceneLayer_main::checkRescue(int depth)
{
    if (!system_->rescue.rescueMode)
        return;
    for (dig_rescue::Slot& victim : system_->rescue.victims) {
        // Depths count from the start row. With that row at 10 and the lost row at 40, a victim at
        // 29 is missed and one at 30 is not yet.
        if (victim.rescued || victim.depth <= 0 || victim.depth >= lostRow(depth) - stage_->startRow())
            continue;
        // A depth of -1 fails the test above, so a miss is shown once.
        victim.depth = -1;
        showRescueBanner(rescueMiss_, "dig_rescue_miss.qvs", "dig_resucue_miss", VnSeId::RescueMiss);
    }
}

void VnDigSceneLayer_main::showRescueBanner(Widget* banner, std::string_view file, std::string_view animation,
                                            VnSeId sound)
{
    if (showWidget(enableWidget(banner, {}), {}))
        gui::LayoutAnimation::play(file, animation);
    demoCount_ = kDemoSteps;
    playSound(sound);
}

void VnDigSceneLayer_main::initGoalDemo()
{
    checkPoint_->setVisible(false);
    demoCount_ = kGoalDemoSteps;
    goalDemo_ = true;
    party_->initGoal();
    system_->playLoopSE(VnSeId::GoalLoop);

    goalEffect_ = VnArmature::createWithFile("dig/dig_goal_efx.qvx", "dig_goal_efx");
    // The countdown is already set, so the demo runs to its end without the effect too.
    if (!goalEffect_)
        return;
    // With the goal in row 100 the effect sits at row 95.4.
    const float row = static_cast<float>(stage_->goalRow() - 1) - kGoalEffectAboveGoal;
    goalEffect_->setPosition(fieldPoint({kGridColumns / 2.0f, row}, system_->getDepth()));
    goalEffect_->playAnimation("open");
}

void VnDigSceneLayer_main::updateGoalDemo(int stepsLeft)
{
    if (goalEffect_) {
        goalEffect_->armature().advance(kGoalEffectSecondsPerStep);
        if (goalEffect_->armature().isComplete())
            goalEffect_->playAnimation("playing");
        // Comes after "playing" so that the close wins if both fall in one step. A tap that sets
        // the count to 1 before this point skips it.
        if (stepsLeft == kGoalEffectClosesAt)
            goalEffect_->playAnimation("close");
    }
    if (stepsLeft == 0)
        endDungeon();
}

} // namespace velorn
