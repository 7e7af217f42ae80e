// What a unit does for the eye alone: its sparkles, its flight into the goal, and its drawing.

#include "game/dig/dig_system.h"
#include "game/dig/dig_timer_effect.h"
#include "game/dig/party/dig_unit.h"
#include "game/platform/vn_audio_controller.h"
#include "game/tools/vn_rand_tool.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

constexpr int kFirstRow = 6;
constexpr int kSparkleCount = 40;
constexpr int kSparkleLife = 24;
constexpr int kSparklesAboveRarity = 4;
constexpr int kRainbowAboveRarity = 9;

// The flight into the goal, in steps: the unit floats up, is drawn in, and dissolves into light.
constexpr int kTakeOffAt = 120;
// Longer than the unit stays visible: at kGoneAt only 80 of these steps have passed, so the share
// is 2/3 and the pull is still growing.
constexpr float kFlightSteps = 120;
constexpr int kLightFrom = 170;
constexpr int kFadeFrom = 180;
constexpr int kGoneAt = 200;
constexpr engine::Point kGoalInView{3, 8};

/// From -1 up to 1.
float randomSpread()
{
    return static_cast<float>(VnRandTool::randFromRange(-100, 200)) * 0.01f;
}

// Step 190 between 180 and 200 gives 0.5; steps outside the range give 0 or 1.
float shareOf(int step, int from, int to)
{
    return std::clamp(static_cast<float>(step - from) / static_cast<float>(to - from), 0.0f, 1.0f);
}

} // namespace

void dig_unit::initialize(int slot, dig_system& system)
{
    system_ = &system;
    rarity_ = system.deck.getUnitRare(slot);
    jitter_ = static_cast<float>(VnRandTool::randFromRange(-10, 20));
    position_ = Cell{slot + 1, kFirstRow}.point();
    chara_.initialize(system.deck.units[slot].modelId, system.charaShader);
    if (rarity_ > kSparklesAboveRarity)
        sparkles_.initialize(kSparkleCount);
}

void dig_unit::emitSparkle(bool isLeader)
{
    if (rarity_ <= kSparklesAboveRarity)
        return;
    // Runs before the test below, so the particles are still stepped once the unit has stopped
    // giving off new ones.
    sparkles_.update();
    const bool isAtStart = static_cast<int>(system_->getDigDepth()) == system_->getMissionStart();
    if (system_->getLife() <= 0 || !(isLeader || isAtStart || (goalSteps_ && *goalSteps_ < kTakeOffAt)))
        return;

    // Rarity 5 takes the first of the single colours and 9 the fifth; from 10 on, each sparkle
    // draws its own from the rainbow.
    const int colour = rarity_ > kRainbowAboveRarity
                           ? VnRandTool::randFromRange(particle_cell::kFirstRainbow, particle_cell::kRainbowCount)
                           : particle_cell::kFirstColoured + rarity_ - kSparklesAboveRarity - 1;
    const engine::Point offset{randomSpread(), randomSpread()};
    sparkles_.set({.cell = colour,
                   .lifetime = kSparkleLife,
                   .position = position_ + engine::Point{0.5f, 0.55f} + offset * 0.55f,
                   .velocity = {0, -0.006f},
                   .size = 0.1f});
}

void dig_unit::initGoal()
{
    toWait();
    target_.reset();
    // Drawn for each unit, from -30 down to -89, so that they do not all take off together. While
    // this is set, update() moves the unit by goalAction() alone, and setTargetPos() does nothing.
    goalSteps_ = -VnRandTool::randFromRange(30, 60);
}

void dig_unit::goalAction()
{
    if (!goalSteps_)
        return;
    const int step = ++*goalSteps_;
    if (step < 0)
        return;
    chara_.setMotion(dig_chara::Motion::Fall);
    if (step < kTakeOffAt) {
        const auto bob = [](int at) { return std::sin(static_cast<float>(at) * 0.06f) * 0.02f; };
        // Adding only the change of the sine makes the unit swing about a rising path without
        // storing a start height. The rise of 0.005 a step comes to about 0.6 of a cell before
        // take-off.
        position_.y += bob(step + 1) - bob(step) - 0.005f;
        return;
    }
    if (step == kTakeOffAt)
        playSound(VnSeId::EnemyRush);

    const float share = std::min(static_cast<float>(step - kTakeOffAt) / kFlightSteps, 1.0f);
    // Worked out anew in each step, since the goal is fixed in the view and so depends on the
    // current depth.
    const engine::Point goal = kGoalInView + engine::Point{0, system_->getDepth()};
    // The share is taken of the gap that remains: at step 180 it is 0.5, and its cube closes an
    // eighth of the gap in one step.
    position_ += (goal - position_) * (share * share * share);

    const float faded = shareOf(step, kFadeFrom, kGoneAt);
    chara_.setOpacityFactor(1 - faded);
    chara_.setScale(1 + faded);
    if (step >= kLightFrom)
        chara_.setGoalRate(std::max(0.001f, 1 - shareOf(step, kLightFrom, kGoneAt)));
}

void dig_unit::render()
{
    if (rarity_ > kSparklesAboveRarity)
        sparkles_.render(*system_);
    const bool isStrong =
        system_->timerEffect->getAtkRate() > 1 || system_->hasDeckStatus(dig_system::DECK_STATUS::Fever);
    // The middle of the cell's bottom edge, measured from the top of the view.
    chara_.render((position_.x + 0.5f) * kCellSize + jitter_, (position_.y + 1 - system_->getDepth()) * kCellSize,
                  isStrong ? dig_chara::EffectSet::Medium : dig_chara::EffectSet::Small,
                  system_->stepsSinceRespawn < dig_timerEffect::kRespawnGrace);
}

} // namespace velorn
