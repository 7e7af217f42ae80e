/*
 * Carries a drop from its cell to the leader in a fixed number of steps, along a line bent by a
 * random arc, and credits the item on arrival. The arc is fixed at the start, but the end of the
 * line is read anew each step, so the flight follows a moving leader.
 */
#include "game/dig/object/dig_resource.h"

#include "game/dig/dig_item.h"
#include "game/dig/dig_system.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/tools/vn_rand_tool.h"

#include <cmath>

namespace velorn {
namespace {

constexpr int kGraphicsPerRow = 16;
constexpr engine::Point kCellMiddle{0.5f, 0.5f};
constexpr engine::Point kLeadersHands{0.5f, 0.6f};
/// The sheet is drawn large enough for the middle of the flight.
constexpr float kSheetScale = 0.5f;

} // namespace

void dig_resource::set(float x, float y)
{
    start_ = engine::Point{x, y} + kCellMiddle;
    position_ = start_;
    const engine::Point way = system_->leaderPos + kLeadersHands - start_;
    // The sideways bend grows with the vertical distance and the lift with the horizontal one; a
    // leader 6 cells straight below gives a bend of up to 3 cells and no lift.
    arc_.x = static_cast<float>(VnRandTool::randFromRange(-100, 200)) * 0.01f * std::abs(way.y) * 0.5f;
    arc_.y = -static_cast<float>(VnRandTool::randFromRange(0, 100)) * 0.01f * std::abs(way.x) * 0.5f;
    rotation_ = static_cast<float>(VnRandTool::randFromRange(0, 360));
}

float dig_resource::swing() const
{
    return std::sin(static_cast<float>(steps_) / kFlightSteps * engine::kPi);
}

bool dig_resource::update(dig_stage& /*stage*/)
{
    if (++steps_ >= kFlightSteps) {
        system_->item->getItem(itemId_, 1, system_->missionIndex);
        return false;
    }
    const float share = static_cast<float>(steps_) / kFlightSteps;
    position_ = engine::mix(start_, system_->leaderPos + kLeadersHands, share) + arc_ * swing();
    if (size_ >= 2)
        system_->effects->set(position_.x - kCellMiddle.x, position_.y - kCellMiddle.y, effect_row::kDropSparkle);
    return true;
}

void dig_resource::render(float cameraDepth) const
{
    // The scale runs from 0.5 at the ends to about 1.5 halfway.
    drawFrame(graphic_, kGraphicsPerRow, (1 + 2 * swing()) * kSheetScale, cameraDepth);
}

} // namespace velorn
