#include "game/dig/dig_skill.h"

namespace velorn {

namespace {

constexpr int kCollectRateEffect = 100;

} // namespace

int dig_skill::getSkillValue(int type, int target) const
{
    int sum = 0;
    for (const auto& unitSkills : passiveSkills) {
        for (const tagDigSkill& skill : unitSkills) {
            for (const tagDigSkill::Effect& effect : skill.effects) {
                if (effect.type == type && effect.target == target)
                    sum += effect.value;
            }
        }
    }
    return sum;
}

int dig_skill::getCollectRateSkillValue(int itemId) const
{
    return getSkillValue(kCollectRateEffect, itemId);
}

} // namespace velorn
