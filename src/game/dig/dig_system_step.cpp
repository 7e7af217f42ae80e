/*
 * Advances the dig by one step: update() moves the camera down, lets pushes, shake and timers die
 * away, and runs the skills and timed effects. scroll() works out the new camera depth from the
 * depth reached, the speed of the rows, water and the running skills. checkWarning() and
 * getEnergyCollectPos() change nothing and answer questions about the rows near the camera and the
 * digger.
 */
#include "game/dig/dig_block.h"
#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"
#include "game/dig/dig_timer_effect.h"
#include "game/dig/stage/dig_stage.h"

#include <algorithm>

namespace velorn {
namespace {

constexpr float kPushDecay = 0.98f;
constexpr float kShakeDecay = 0.9f;

// The scroll, in rows a step.
constexpr float kBaseScroll = 0.018f;
constexpr float kScrollWhenDead = 0.02f;
constexpr float kSpeedUpPerRow = 0.0005f;
constexpr float kWaterSlowing = 0.8f;
/// A row's own speed counts while it is this far below the top of the view.
constexpr float kSpeedRowInView = 10;
constexpr int kGoalRowInView = 10;
constexpr float kGoalEase = 0.08f;

constexpr float kWarningLead = 12;

constexpr int kNearestEnergyRow = 6;
constexpr int kFarthestEnergyRow = 12;

} // namespace

void dig_system::update(float rate)
{
    // Read before timerEffect->update() counts down, so an effect on its last step still slows
    // this step. At 0 the animation clock and the start wait stand still too.
    const float scrollRate = timerEffect->getScrollRate();
    animClock += scrollRate;
    if (startWait > 0) {
        startWait = std::max(0.0f, startWait - scrollRate / kStepsPerSecond);
        rate = 0;
    }
    scroll(rate);
    pushX *= kPushDecay;
    pushY *= kPushDecay;
    skill->update();
    timerEffect->update();
    if (shake > 0)
        shake *= kShakeDecay;
    lightTimer = std::max(0.0f, lightTimer - 1);
    updateDeckStatus();
    hitStop = std::max(0, hitStop - 1);
    ++stepsSinceRespawn;
}

void dig_system::scroll(float rate)
{
    float depth = std::max(0.0f, cameraDepth_);
    float speed = 1 + std::max(0.0f, (depth - static_cast<float>(speedBase)) * kSpeedUpPerRow);
    // The state is a percentage on top of 1: with 25 and no depth bonus the speed is 1.25.
    speed += static_cast<float>(stage->getSpeedState(static_cast<int>(depth + kSpeedRowInView))) / 100;
    if (stage->getLineState(stage->startRow() + static_cast<int>(digDepth_)) == line_state::kWater)
        speed *= kWaterSlowing;

    float step = speed * timerEffect->getScrollRate() * rate * kBaseScroll;
    // Added outside the product, so neither a stopped time nor the start wait, which sets rate to
    // 0, holds it back.
    if (life_ < 1)
        step += kScrollWhenDead;
    depth += std::max(0.0f, step);
    if (goalReached)
        depth = engine::mix(depth, static_cast<float>(stage->goalRow() - 1 - kGoalRowInView), kGoalEase);
    cameraDepth_ = depth;
}

bool dig_system::checkWarning() const
{
    if (goalReached || digDepth_ == static_cast<float>(getMissionStart()))
        return false;
    const int firstRow = getMissionStart() + stage->startRow() - 1;
    const int lastRow = stage->goalRow() - 1;
    const float row = cameraDepth_ + static_cast<float>(stage->startRow());
    return std::ranges::any_of(warnings, [&](const WarningRange& range) {
        return range.start != kNone && range.start < lastRow && range.end > firstRow &&
               static_cast<float>(range.start) <= row + kWarningLead && row < static_cast<float>(range.end);
    });
}

engine::Point dig_system::getEnergyCollectPos() const
{
    const int depth = static_cast<int>(digDepth_);
    // The whole search window must lie before the stage's end: at depth 30, end() has to be more
    // than 42. The nearest row wins, and within it the rightmost column.
    if (depth + kFarthestEnergyRow < stage->end()) {
        for (int y = depth + kNearestEnergyRow; y <= depth + kFarthestEnergyRow; ++y) {
            for (int x = kGridColumns - 1; x >= 0; --x) {
                if (dig_block::getParam(stage->kindAt(x, y)) == block_param::kEnergy)
                    return Cell{x, y}.point();
            }
        }
    }
    return {kNone, kNone};
}

} // namespace velorn
