#pragma once

#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "game/dig/dig_limits.h"
#include "game/dig/party/dig_unit.h"
#include "game/dig/skill_kinds.h"

#include <array>
#include <memory>

namespace engine {
class Sprite;
}

namespace velorn {

class dig_system;

/// The party on the grid: who leads, how the others follow, and what a hit does to the life that they share.
class dig_playerManager {
public:
    /// The position of an empty slot.
    static constexpr engine::Point kNowhere{-1, -1};

    dig_playerManager();
    ~dig_playerManager();

    void initialize(dig_system& system);
    /// One step. Answers whether the leader has freed a victim.
    bool update();
    /// Steps the pictures alone, while the field stands still.
    void updateViews();
    void render();
    /// The life that is left, over the leader's head, once it runs low.
    void renderHP();

    /// A hit on the leader's cell, of the kind that dig_system::checkHitType() gives. It may be evaded, and is followed
    /// by a short time in which no other counts.
    void damage(int amount, int hitKind);
    /// Damage that only a resistance can stop.
    void force_damage(int amount, DamageKind kind);
    void die(int slot);
    void respawn();
    void removeMember(int slot);

    /// Lines the party up in the middle of a row: at once, or by sending each unit there.
    void initPartyPos(int row, bool asTargets);
    void setAllUnitPos(float x, float y);
    /// Starts the flight into the goal.
    void initGoal();
    void setTargetPos(int slot, float x, float y);
    /// Whether a tap may send the leader somewhere.
    bool canAction() const;

    /// The slot that the party's life puts in the lead: the first at full life, later ones as it falls.
    int checkLeader() const;
    int leaderSlot() const { return leaderSlot_; }
    bool isExistAtPos(int x, int y) const;
    engine::Point getPos(int slot) const;
    /// None for an empty slot.
    dig_unit* getUnit(int slot) const;

private:
    static constexpr std::size_t kTrailLength = 40;

    /// The first slot from `first` on that has a unit, going round.
    int presentSlotFrom(int first) const;
    void updateHolds();
    void chooseLeader();
    void updateAtGoal();
    dig_unit::Action stepUnit(int slot);
    void follow(int slot, int order);
    void restartTrail();
    bool resists(DamageKind kind) const;
    void showBlocked(int effectRow);
    void showShieldHit(int rateBefore);
    void showWound(DamageKind kind);
    void react();

    dig_system* system_ = nullptr;
    std::array<std::unique_ptr<dig_unit>, kPartySize> units_;
    int leaderSlot_ = 0;
    int invulnerableSteps_ = 0;
    /// By slot: for how many more steps the unit cannot move.
    std::array<int, kPartySize> heldSteps_{};
    /// Where the leader has been, newest first.
    std::array<engine::Point, kTrailLength> trail_{};
    engine::Ref<engine::Sprite> lifeIcon_;
    engine::Ref<engine::Sprite> digits_;
};

} // namespace velorn
