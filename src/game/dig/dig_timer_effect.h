#pragma once

#include "engine/base/object.h"
#include "game/dig/skill_kinds.h"

#include <array>

namespace engine {
class Sprite;
}

namespace velorn {

class dig_system;

/// The active skills that last for a time, and the rates by which they change the scroll, attacks, damage and energy.
class dig_timerEffect {
public:
    static constexpr int kSlotCount = 15;
    /// For this many steps after a continue nothing harms the party.
    static constexpr int kRespawnGrace = 200;

    struct Slot {
        bool isRunning() const { return stepsLeft > 0; }
        bool runs(SkillKind wanted) const { return isRunning() && kind == wanted; }

        SkillKind kind = SkillKind::None;
        /// The skill's p1: a percentage, an amount, a gimmick or a DamageKind.
        int value = 0;
        int p3 = 0;
        int stepsLeft = 0;
        int stepsTotal = 0;
        engine::Ref<engine::Sprite> icon;
    };

    dig_timerEffect();
    ~dig_timerEffect();

    void initialize(dig_system& system);
    void update();
    /// Starts the active skill of a party slot, or starts it again when its kind is running.
    void setTimerSkill(int partySlot, SkillKind kind);
    /// The icons of what is running, each with the time that it has left.
    void renderTimerEffect();

    bool checkSkill(SkillKind kind) const;
    float getScrollRate() const;
    float getSpeedRate() const { return 1; }
    float getAtkRate() const;
    float getDamageRate() const;
    /// The chance, per mille, that a hit kills outright.
    int getKillRate() const;
    /// The life that a hit by hand on an enemy gives.
    int getDrain() const;
    bool getPowerUPActive() const { return checkSkill(SkillKind::PowerUp); }
    bool getResist(DamageKind kind) const;

    const std::array<Slot, kSlotCount>& slots() const { return slots_; }

private:
    /// The product of the percentages, and the sum of the values, of the running effects of a kind.
    float rateOf(SkillKind kind) const;
    int sumOf(SkillKind kind) const;
    void announce(const Slot& slot);
    void showClock();

    dig_system* system_ = nullptr;
    std::array<Slot, kSlotCount> slots_;
    engine::Ref<engine::Sprite> gauge_;
};

} // namespace velorn
