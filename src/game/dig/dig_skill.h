#pragma once

#include "engine/base/geometry.h"
#include "game/dig/dig_limits.h"
#include "game/dig/skill_kinds.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velorn {

class VnDigSkillEntity;
class dig_system;

/// One skill of one party member, as the skill master describes it.
struct tagDigSkill {
    struct Effect {
        int type = 0;
        int target = 0;
        int value = 0;
    };

    // An active skill spreads its numbers over both effects. What the parameters mean depends on the kind.
    SkillKind kind() const { return static_cast<SkillKind>(effects[0].type); }
    int p1() const { return effects[0].target; }
    int p2() const { return effects[0].value; }
    int p3() const { return effects[1].type; }
    int coolDownMilliseconds() const { return effects[1].target; }
    int energyCost() const { return effects[1].value; }
    std::string iconFile() const;

    std::string name;
    std::string text;
    int image = 0;
    int level = 0;
    std::array<Effect, 2> effects;
};

/// The party's skills and its skill energy. Everything else in the dig reads passive bonuses through its queries.
class dig_skill {
public:
    static constexpr int kSkillsPerUnit = 2;
    static constexpr int kMaxEnergy = 100;
    static constexpr int kNoSkill = -1;
    static constexpr int kFirstActiveId = 10000;
    // The targets of SkillEffect::ActiveSkill.
    static constexpr int kCostTarget = 0;
    static constexpr int kCoolDownTarget = 2;

    /// The active skill of one party slot. Times are in steps.
    struct ActiveState {
        int skillId = kNoSkill;
        /// Of kind None once the member is lost.
        tagDigSkill record;
        /// While above 0 the party gains no energy.
        int lock = 0;
        int coolDownLeft = 0;
        int coolDownTotal = 0;
        int useCount = 0;
    };

    /// The powers of a blast: a diamond that weakens by 1 with each cell from its centre.
    struct BlastPattern {
        /// How far from its centre a blast can reach at most.
        static constexpr int kMaxReach = 24;

        int powerAt(int dx, int dy) const;

        int radius = 0;
        int peak = 0;
    };

    explicit dig_skill(dig_system& system);
    ~dig_skill();

    /// Reads the records of `skillIds` from the skill master. A slot that keeps its active skill keeps its cool-down.
    void initSkillParam();
    void update();

    // Passive skills.

    const tagDigSkill& getSkillParam(int slot, int index) const { return passiveSkills[slot][index]; }
    /// The sum of the party's passive effects of that type and target.
    int getSkillValue(SkillEffect type, int target) const;
    /// The targets of all effects of that type, in slot order.
    std::vector<int> searchSkillValue(SkillEffect type) const;
    /// The extra percentage of a block kind among the random blocks.
    int getRateSkillValue(int blockKind) const;
    int getStatusValue(StatusBonus bonus) const { return getSkillValue(SkillEffect::Status, static_cast<int>(bonus)); }
    int getCollectRateSkillValue(int itemId) const { return getSkillValue(SkillEffect::CollectRate, itemId); }
    int getGimmickSkillValue(int gimmick) const { return getSkillValue(SkillEffect::GimmickReach, gimmick); }
    int getGimmickAttackSkillValue(int gimmick) const { return getSkillValue(SkillEffect::GimmickAttack, gimmick); }
    int getGimmickResistValue(DamageKind kind) const
    {
        return getSkillValue(SkillEffect::Resist, static_cast<int>(kind));
    }
    int getKillerValue(int family) const { return getSkillValue(SkillEffect::Killer, family); }
    /// The attack bonus in percent while life is at or below getBurnRate() percent.
    int getBurnValue() const { return getSkillValue(SkillEffect::Burn, 0); }
    int getBurnRate() const;
    /// Draws the gimmick that a dying enemy sets off, if any.
    std::optional<int> checkGimmickSkill() const;
    /// A value of -1 stands for the skills' own value for the gimmick.
    BlastPattern setRangeArray(int gimmick, int value) const;

    // Energy.

    int getEnergy() const { return energy_; }
    void setEnergy(int energy) { energy_ = energy; }
    /// Gains or loses energy. A gain that is `counted` adds to `energyGained`, even when it is lost to a lock.
    void addActiveSkillPoint(int amount, bool counted);
    float getActiveSkillEnergyRate() const { return static_cast<float>(energy_) / kMaxEnergy; }

    // Active skills, by party slot.

    /// None when the slot has no active skill.
    const tagDigSkill* getActiveSkillParam(int slot) const;
    int getActiveSkillCost(int slot) const;
    /// How many times the energy would pay for the skill.
    float getActiveSkillPoint(int slot) const;
    /// From 0 right after a use to 1 when the skill has cooled down.
    float getActiveSkillCoolRate(int slot) const;
    /// Does nothing unless the skill is usable.
    void execActiveSkill(int slot, engine::Point leader);
    /// Whether a timed effect of that kind runs.
    bool bSkillActive(SkillKind kind) const;

    /// By party slot; 0 or less is no skill.
    std::array<std::array<int, kSkillsPerUnit>, kPartySize> skillIds{};
    /// By party slot; an absent or active skill leaves a record of zeros.
    std::array<std::array<tagDigSkill, kSkillsPerUnit>, kPartySize> passiveSkills;
    std::array<ActiveState, kPartySize> activeStates;
    /// All the energy gained in this dig, spent or not.
    int energyGained = 0;

private:
    void setSkillParam(int id, tagDigSkill& record);
    void act(int slot, const tagDigSkill& skill, engine::Point leader);

    dig_system& system_;
    std::unique_ptr<VnDigSkillEntity> master_;
    int energy_ = 0;
};

} // namespace velorn
