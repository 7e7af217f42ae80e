/*
 * Hands a skill's beam to drawStrip, with a direction and a distance that grows by 0.4 for each
 * unit of age.
 */
#include "game/dig/effect/dig_effect_laser.h"

namespace velorn {
namespace {

constexpr int kFadeSteps = 12;
/// Cells a step.
constexpr float kSpeed = 0.4f;

} // namespace

void dig_effect_laser::set(engine::Point cell)
{
    dig_effect::set(cell);
    // Must follow the base class's set, so that the row passed in is the one that stays.
    if (row() == effect_row::kLaserVertical)
        position_.y = cell.y;
}

void dig_effect_laser::setTarget(engine::Point target)
{
    if (row() == effect_row::kLaserHorizontal)
        direction_ = target.x == 0 ? Direction::Left : Direction::Right;
}

bool dig_effect_laser::update()
{
    return growOlder(param_.lifetime);
}

void dig_effect_laser::render(float depth) const
{
    drawStrip(depth, direction_, age_ * kSpeed, kFadeSteps);
}

} // namespace velorn
