/*
 * Flies an orb of energy into the active skill's gauge, by way of an energy block if system_ names
 * one. age_ drives the flight: it sets how hard steer pulls, when the orb is held at the block and
 * when the energy is paid out. burst zeroes the age, at spawning and again when the block is gone,
 * so each leg starts afresh.
 */
#include "game/dig/effect/dig_effect_element.h"

#include "game/dig/dig_block.h"
#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"
#include "game/dig/stage/dig_stage.h"
#include "game/platform/vn_audio_controller.h"
#include "game/tools/vn_rand_tool.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

using engine::Point;

constexpr float kStepsToGauge = 60;
constexpr float kStepsToBlock = 80;
constexpr float kOldestAge = 100;
constexpr float kBurstSpeed = 8;
constexpr float kBurstAngle = 0.9f;
constexpr float kTopSpeed = 30;
constexpr float kCatchDistance = 0.8f * kCellSize;
constexpr float kSpin = 30;
constexpr Point kGaugeStart{59, 1230};
constexpr float kGaugeLength = 462;
constexpr engine::Rect kFrame{192, 0, 64, 64};

} // namespace

void dig_effect_element::set(Point cell)
{
    dig_effect::set(cell);
    place_ = fieldPoint(position_, system_->getDepth());
    burst();
    rotation_ = static_cast<float>(VnRandTool::randFromRange(0, 360));
}

void dig_effect_element::setTarget(Point /*target*/)
{
    if (const Point block = system_->getEnergyCollectPos(); block.x >= 0)
        block_ = block;
}

void dig_effect_element::burst()
{
    const float angle = randomSwing() * kBurstAngle;
    velocity_ = Point{std::sin(angle), std::cos(angle)} * kBurstSpeed;
    age_ = 0;
}

bool dig_effect_element::update()
{
    age_ = std::min(age_ + 1, kOldestAge);
    rotation_ = std::fmod(rotation_ + kSpin, 360.0f);
    // The block is looked at only past age 80, so one that breaks while the orb is still in flight
    // is noticed then.
    if (block_ && age_ > kStepsToBlock && !isEnergyBlock(*block_)) {
        block_.reset();
        burst();
    }

    if (!block_) {
        // Payment goes by age, not by arrival: the energy is added in the same step that ends the
        // orb.
        if (age_ > kStepsToGauge) {
            system_->skill->addActiveSkillPoint(energy_, true);
            playSound(VnSeId::Tick);
            return false;
        }
        steer(kGaugeStart + Point{system_->skill->getActiveSkillEnergyRate() * kGaugeLength, 0});
        return true;
    }

    const Point aim = fieldPoint(*block_ + kHalfCell, system_->getDepth());
    if (age_ > kStepsToBlock)
        place_ = aim;
    else
        steer(aim);
    // Once close, the age jumps to 100, so from the next step the orb sits on the block instead of
    // circling it.
    if ((aim - place_).length() < kCatchDistance)
        age_ = kOldestAge;
    return true;
}

void dig_effect_element::steer(Point aim)
{
    // The cube keeps the pull faint at first: 0.125 of the distance at age 50, all of it at 100.
    const float pull = age_ / kOldestAge;
    velocity_ += (aim - place_) * (pull * pull * pull);
    if (const float speed = velocity_.length(); speed > kTopSpeed)
        velocity_ = velocity_ * (kTopSpeed / speed);
    place_ += velocity_;
}

bool dig_effect_element::isEnergyBlock(Point cell) const
{
    const auto [x, y] = Cell::of(cell);
    return dig_block::getParam(system_->stage->kindAt(x, y)) == block_param::kEnergy;
}

void dig_effect_element::render(float /*depth*/) const
{
    // Swells from about 2.1 at age 0 to 2.4 near age 11, then settles at about 0.7 from age 40.
    const float scale = 2 * std::sin(std::min(age_ * 0.05f + 1, 3.0f)) + 0.4f;
    draw({kFrame, place_, kFrame.size() * scale, rotation_});
}

} // namespace velorn
