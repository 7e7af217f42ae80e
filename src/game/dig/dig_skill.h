#pragma once

#include "game/dig/dig_limits.h"

#include <array>
#include <string>

namespace velorn {

/// One skill of one party member, as the skill master describes it.
struct tagDigSkill {
    struct Effect {
        int type = 0;
        int target = 0;
        int value = 0;
    };

    std::string name;
    std::string text;
    int image = 0;
    int level = 0;
    std::array<Effect, 2> effects;
};

/// The party's skills and its skill energy.
class dig_skill {
public:
    static constexpr int kSkillsPerUnit = 2;
    static constexpr int kMaxEnergy = 100;
    static constexpr int kNoSkill = -1;

    /// The active skill of one party slot.
    struct ActiveState {
        int skillId = kNoSkill;
        int useCount = 0;
    };

    /// The sum of the party's passive effects of that type and target.
    int getSkillValue(int type, int target) const;
    /// The extra percentage of an item that the party collects.
    int getCollectRateSkillValue(int itemId) const;

    int getEnergy() const { return energy_; }
    void setEnergy(int energy) { energy_ = energy; }

    /// By party slot; an absent skill is a record of zeros.
    std::array<std::array<tagDigSkill, kSkillsPerUnit>, kPartySize> passiveSkills;
    std::array<ActiveState, kPartySize> activeStates;
    /// All the energy gained in this dig, spent or not.
    int energyGained = 0;

private:
    int energy_ = 0;
};

} // namespace velorn
