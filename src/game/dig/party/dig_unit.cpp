/*
 * Moves one unit over the grid, a step at a time. A target is turned into a route once, and each
 * step then asks the route for the next cell, walks there, or strikes what is in the way. Wind is
 * applied after the walk, and a unit that neither walked nor drifted falls or settles in its cell.
 * Walking, drifting and falling share the position and the fall speed, so each of them must leave
 * both fit for the others.
 */
#include "game/dig/party/dig_unit.h"

#include "game/dig/dig_block.h"
#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"
#include "game/dig/dig_timer_effect.h"
#include "game/dig/stage/dig_stage.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

using Motion = dig_chara::Motion;

// Cells, and cells per step.
constexpr float kWalkSpeed = 0.4f;
constexpr float kWindSpeed = 0.5f;
constexpr float kWaterSlowDown = 15;
/// A follower this far above the view may jump to the party.
constexpr float kLeftBehindRows = 2;

struct Gravity {
    float gain;
    float limit;
};

/// The followers fall a little slower, so that the party trails out behind its leader.
constexpr Gravity kLeaderGravity{0.0055f, 0.25f};
constexpr Gravity kFollowerGravity{0.004f, 0.2f};

/// Moves `value` towards `goal` by at most `distance`, and answers the distance that is left over.
float approach(float& value, int goal, float distance)
{
    const float gap = static_cast<float>(goal) - value;
    // Landing exactly on the whole number matters, because walk() and action_fall() compare
    // positions for equality. From 2.7 to 3 with a distance of 0.4, the value becomes 3 and 0.1 is
    // left over.
    if (std::abs(gap) <= distance) {
        value = static_cast<float>(goal);
        return distance - std::abs(gap);
    }
    value += std::copysign(distance, gap);
    return 0;
}

int signOf(float value)
{
    return (value > 0) - (value < 0);
}

} // namespace

Cell dig_unit::cell() const
{
    return {static_cast<int>(std::lround(position_.x)), static_cast<int>(std::lround(position_.y))};
}

void dig_unit::setPos(float x, float y)
{
    position_ = {x, y};
    fallSpeed_ = 0;
    target_.reset();
}

void dig_unit::setTargetPos(float x, float y, bool isLeader)
{
    if (goalSteps_)
        return;
    target_.reset();
    if (x < 0 || y < 0)
        return;

    const Cell target = Cell::of({x, y});
    // A failed search still leaves its distances behind, and firstReachable() picks the landing
    // cell from them; if nothing was measured, it gives the target itself.
    if (route_.initRoute(*system_->stage, cell(), target))
        target_ = target;
    else if (!isLeader && position_.y <= system_->getDepth() - kLeftBehindRows)
        position_ = route_.firstReachable(target).point();
}

dig_unit::Action dig_unit::update(int environment, bool isLeader, bool held)
{
    emitSparkle(isLeader);
    Action action = Action::None;
    if (goalSteps_) {
        goalAction();
    } else {
        // A spring can give life back to a party that has run out of it.
        if (dead_ && system_->getLife() > 0)
            toWait();
        speedFactor_ = speedFactorIn(environment);

        const engine::Point wind = push();
        const auto walked = dead_ || held ? std::nullopt : walk(isLeader, isLeader && !system_->goalReached);
        action = walked.value_or(Action::None);
        // Drift is tried even after a walk, so wind can add to a step or work against it. A push
        // upwards that is blocked does not carry the unit, but still keeps it from dropping.
        if (!drift(wind) && !walked)
            action_fall(isLeader, wind.y < 0);
    }
    updateView(isLeader);
    return action;
}

float dig_unit::speedFactorIn(int environment) const
{
    if (environment != line_state::kWater || position_.y < system_->waterLevel ||
        system_->timerEffect->getResist(DamageKind::Water))
        return 1;
    const float resist =
        std::min(static_cast<float>(system_->skill->getGimmickResistValue(DamageKind::Water)) / 100, 1.0f);
    // With no resistance 1/15 of the speed is left, with 50 about 0.53, and with 100 or more all
    // of it.
    return resist + (1 - resist) / kWaterSlowDown;
}

engine::Point dig_unit::push() const
{
    const Cell here = cell();
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        if (system_->stage->checkGimmickState(here.x, here.y, gimmick_mark::kWind + direction))
            return stepOf(static_cast<Direction>(direction)).point() * kWindSpeed;
    }
    return {system_->pushX, system_->pushY};
}

bool dig_unit::drift(engine::Point push)
{
    const float speed = push.length();
    if (speed == 0)
        return false;
    // The larger part of the push picks the axis, and a tie goes to the vertical. The unit still
    // moves by the full length of the push.
    const Cell step = std::abs(push.x) > std::abs(push.y) ? Cell{signOf(push.x), 0} : Cell{0, signOf(push.y)};
    const Cell next = cell() + step;
    if (!system_->stage->isSpace(next.x, next.y))
        return false;
    moveTowards(next, speed);
    fallSpeed_ = 0;
    // The unit would otherwise walk into the wind for ever.
    if (speed > kWalkSpeed * speedFactor_)
        target_.reset();
    return true;
}

std::optional<dig_unit::Action> dig_unit::walk(bool isLeader, bool digs)
{
    if (!target_)
        return std::nullopt;
    const Cell here = cell();
    const MoveDirection direction = route_.checkRoute(here);
    const Cell next = here + stepOf(direction);
    setDir(direction);

    const bool isBlocked = direction != MoveDirection::None && !system_->stage->isSpace(next.x, next.y);
    if (isBlocked && digs) {
        // Cleared before the blow, so one target brings one strike.
        target_.reset();
        return attack(direction, next.x, next.y);
    }
    // The position can equal next only when the route gives None, since next is then the unit's
    // own cell. Returning no action lets update() settle the unit in the same step.
    if (isBlocked || position_ == next.point()) {
        action_end();
        return std::nullopt;
    }

    if (direction == MoveDirection::Up)
        action_up();
    const float speed = kWalkSpeed * speedFactor_;
    // Water slows a walk, but a tap never slows a fall.
    const bool descends = next.x == here.x && static_cast<float>(next.y) > position_.y;
    const Gravity gravity = isLeader ? kLeaderGravity : kFollowerGravity;
    fallSpeed_ = descends ? std::min(fallSpeed_ + gravity.gain, gravity.limit) : 0;
    // On dry ground the walk, at 0.4, beats any fall speed. In water without resistance it is
    // about 0.027, which the leader's fall speed passes on the fifth step down from rest.
    moveTowards(next, std::max(speed, fallSpeed_));
    chara_.setMotion(descends ? Motion::Fall : Motion::Walk);
    return Action::None;
}

void dig_unit::moveTowards(Cell goal, float distance)
{
    // What is left after lining up goes into the step itself. From (2, 4.7) towards (3, 5) with
    // 0.4, the unit spends 0.3 on reaching row 5 and 0.1 on the column, and ends at (2.1, 5).
    if (goal.x != cell().x)
        approach(position_.x, goal.x, approach(position_.y, goal.y, distance));
    else
        approach(position_.y, goal.y, approach(position_.x, goal.x, distance));
}

void dig_unit::setDir(MoveDirection direction)
{
    if (direction == MoveDirection::Left || direction == MoveDirection::Right)
        chara_.setFlip(direction == MoveDirection::Left);
}

void dig_unit::action_up()
{
    // The step that it leaves behind holds the unit up at the end of the climb.
    const Cell here = cell();
    if (system_->stage->isSpace(here.x, here.y))
        system_->stage->setBlock(here.x, here.y, dig_block::get(block_kind::kPassable, 1));
}

bool dig_unit::isSupported() const
{
    const dig_stage& stage = *system_->stage;
    const Cell here = cell();
    return !stage.isSpace(here.x, here.y + 1) || stage.kindAt(here.x, here.y) == block_kind::kPassable ||
           stage.kindAt(here.x, here.y + 1) == block_kind::kPassable;
}

void dig_unit::action_fall(bool isLeader, bool holdsHeight)
{
    const Gravity gravity = isLeader ? kLeaderGravity : kFollowerGravity;
    const Cell here = cell();
    // In open air the rest cell moves down once the unit is past halfway between two cells. At
    // 0.25 a step at most, it cannot reach the rest cell before that, so it falls without a stop.
    const Cell rest = holdsHeight || isSupported() ? here : here + Cell{0, 1};

    approach(position_.x, here.x, kWalkSpeed);
    fallSpeed_ = std::min(fallSpeed_ + gravity.gain, gravity.limit);
    approach(position_.y, rest.y, position_.y < static_cast<float>(rest.y) ? fallSpeed_ : kWalkSpeed);

    const bool hasLanded = position_.y == static_cast<float>(rest.y);
    if (hasLanded)
        fallSpeed_ = 0;
    chara_.setMotion(hasLanded ? Motion::Wait : Motion::Fall);
}

void dig_unit::action_end()
{
    target_.reset();
    route_.clearRoute();
}

dig_unit::Action dig_unit::attack(MoveDirection direction, int x, int y)
{
    using enum dig_system::ATK_TARGET;
    dig_stage& stage = *system_->stage;
    chara_.setMotion(isSupported() ? Motion::Dig : Motion::FallDig, true);

    const bool isAlive = system_->getLife() > 0;
    const Cell main = stage.mainCellOf(x, y);
    const int power = isAlive ? system_->getAttackPower(Block) : 0;
    const int hitValue =
        isAlive ? system_->adjustAttackPower(stage.kindAt(main.x, main.y), system_->getAttackPower(Enemy)) : 0;

    // The cost can be the mark of a rescue instead of a price, so it must be compared before any
    // life is paid.
    const int cost = stage.attackBlock(DIG_TYPE::Hand, power, hitValue, x, y, direction);
    if (cost == dig_stage::kRescued)
        return Action::Rescued;
    system_->useLife(cost);
    return Action::Dug;
}

void dig_unit::damage()
{
    // A unit that is held flinches again and again; each flinch is played out.
    if (!dead_ && chara_.motion() != Motion::Damage)
        chara_.setMotion(Motion::Damage, true);
}

void dig_unit::die()
{
    dead_ = true;
    target_.reset();
    chara_.setMotion(Motion::Die, true);
}

void dig_unit::toWait()
{
    // Other motions are left to run. This test needs the old value of dead_, so the flag is
    // cleared after it.
    if (dead_ || chara_.motion() == Motion::Damage)
        chara_.setMotion(Motion::Wait, true);
    dead_ = false;
}

} // namespace velorn
