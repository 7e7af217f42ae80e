/*
 * Runs two independent countdowns, each tied to a random column, that send down pebbles, then a
 * damaging stone, and then start over with a new column and wait. Update steps both droppers and
 * turns the sum of their tremors into one shake. Both stand still while time is stopped.
 */
#include "game/dig/gimmick/gimmick_stone.h"

#include "game/dig/dig_system.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/platform/vn_audio_controller.h"

#include <algorithm>

namespace velorn {
namespace {

// Below kPebblesStart, so a first round may begin with its pebbles already falling.
constexpr int kShortestFirstWait = 200;
// Not below kPebblesStart, so later rounds run through the whole pebble phase.
constexpr int kShortestWait = 300;
constexpr int kWaitSpan = 150;

// Points of a dropper's countdown.
constexpr int kPebblesStart = 300;
constexpr int kPebblesEnd = 100;
constexpr int kStoneFalls = 110;
constexpr std::array kRattles{290, 150};
constexpr int kCrash = 70;

constexpr int kStoneDamage = 5;
constexpr float kRowsAboveView = 2;
constexpr float kShakePerDropper = 0.04f;

} // namespace

gimmick_stone::gimmick_stone(dig_system& system) : gimmick_base(system)
{
    for (Dropper& dropper : droppers_)
        dropper = makeDropper(kShortestFirstWait);
}

gimmick_stone::Dropper gimmick_stone::makeDropper(int shortestWait)
{
    const int column = randomBelow(kGridColumns);
    return {shortestWait + randomBelow(kWaitSpan), column};
}

void gimmick_stone::update(dig_playerManager& /*party*/)
{
    if (isTimeStopped())
        return;
    float tremor = 0;
    for (Dropper& dropper : droppers_)
        tremor += step(dropper);
    system_.raiseShake(tremor * kShakePerDropper);
}

float gimmick_stone::step(Dropper& dropper)
{
    if (--dropper.countdown < 0)
        dropper = makeDropper(kShortestWait);
    const int countdown = dropper.countdown;
    if (countdown >= kPebblesStart)
        return 0;

    const auto x = static_cast<float>(dropper.column);
    const float y = system_.getDepth() - kRowsAboveView;
    // Falls from 1 at 300 to 0 at 100. At 200 it is 0.5, which gives a pebble every 0.5 * 6 + 2 =
    // 5 steps.
    const float calm = std::max(0.0f, static_cast<float>(countdown - kPebblesEnd) / (kPebblesStart - kPebblesEnd));
    const auto stepsPerPebble = static_cast<int>(calm * 6 + 2);
    if (calm > 0 && countdown % stepsPerPebble == 0)
        system_.effects->set(x, y, effect_row::kPebble);
    if (countdown == kStoneFalls)
        system_.effects->set(x, y, effect_row::kFallingStone, kStoneDamage);

    if (std::ranges::count(kRattles, countdown) > 0)
        playSound(VnSeId::StoneFall);
    if (countdown == kCrash)
        playSound(VnSeId::Rumble);
    // Stays at 1 from 100 down, so the shaking is strongest until the countdown runs out.
    return 1 - calm;
}

} // namespace velorn
