#pragma once

#include "game/dig/effect/particle.h"
#include "game/dig/party/dig_chara.h"
#include "game/dig/party/unit_route.h"

#include <optional>

namespace velorn {

class dig_system;

/// One digger on the grid. It walks to its target cell, strikes it once if it is a block, and otherwise falls.
///
/// A unit moves along one axis at a time, so it overlaps two cells at most, and at rest its position is a whole cell.
class dig_unit {
public:
    /// What a step came to.
    enum class Action { None, Dug, Rescued };

    void initialize(int slot, dig_system& system);
    /// One step. `environment` is the line state of the unit's row. A unit that is `held` only falls.
    Action update(int environment, bool isLeader, bool held);
    /// Steps the picture alone, while the field stands still.
    void updateView(bool isLeader) { chara_.update(isLeader, speedFactor_); }
    void render();

    engine::Point position() const { return position_; }
    /// The cell that the unit is mostly in.
    Cell cell() const;
    void setPos(float x, float y);

    const std::optional<Cell>& target() const { return target_; }
    /// (-1, -1) clears the target. A follower that has been left behind, out of sight, catches up at once.
    void setTargetPos(float x, float y, bool isLeader);
    /// Strikes a neighbouring cell, and pays for it in life.
    Action attack(MoveDirection direction, int x, int y);

    /// Flinches.
    void damage();
    void die();
    /// Gets up again.
    void toWait();
    bool isDead() const { return dead_; }
    bool canAct() const { return !dead_ && !goalSteps_; }
    /// Starts the flight into the goal.
    void initGoal();

private:
    void emitSparkle(bool isLeader);
    float speedFactorIn(int environment) const;
    engine::Point push() const;
    bool isSupported() const;

    /// Answers whether the unit was carried off.
    bool drift(engine::Point push);
    /// None when the unit has nowhere to go.
    std::optional<Action> walk(bool isLeader, bool digs);
    void action_up();
    void action_fall(bool isLeader, bool holdsHeight);
    void action_end();
    /// Heads for a neighbouring cell or the middle of its own, lining up first.
    void moveTowards(Cell goal, float distance);
    void setDir(MoveDirection direction);
    void goalAction();

    dig_system* system_ = nullptr;
    dig_chara chara_;
    int rarity_ = 0;
    /// In points. It keeps the units that share a cell apart.
    float jitter_ = 0;

    engine::Point position_;
    float fallSpeed_ = 0;
    /// The share of its speed that water leaves the unit.
    float speedFactor_ = 1;
    bool dead_ = false;
    std::optional<Cell> target_;
    UnitRoute route_;

    /// Negative while the unit waits for its turn to fly.
    std::optional<int> goalSteps_;
    Particle sparkles_;
};

} // namespace velorn
