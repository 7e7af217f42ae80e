/*
 * Turns the units in the party slots into the life, shield, attack and critical totals of the dig.
 * initDeck hands the skill ids over, lets dig_skill load their records and only then sums, because
 * the bonuses are read from those records. Losing a member runs the same chain again.
 */
#include "game/dig/deck_manager.h"

#include "game/dig/dig_skill.h"

namespace velorn {
namespace {

constexpr double kPercentPerCriticalPoint = 0.1;

} // namespace

void DeckManager::initDeck(dig_skill& skills)
{
    for (int slot = 0; slot < kPartySize; ++slot)
        skills.skillIds[slot] = isPresent(slot) ? units[slot].skillIds : std::array<int, dig_skill::kSkillsPerUnit>{};
    skills.initSkillParam();
    initParam(skills);
}

void DeckManager::initParam(const dig_skill& skills)
{
    lifeMax = 0;
    shieldMax = 0;
    // The critical bonus counts in tenths of a percent: 25 adds 2.5. It applies even when slot 0
    // is empty.
    criticalRate = skills.getStatusValue(StatusBonus::Critical) * kPercentPerCriticalPoint;
    attacks = {};
    for (int slot = 0; slot < kPartySize; ++slot) {
        if (!isPresent(slot))
            continue;
        const VnDigUnitEntity::Unit& unit = units[slot];
        const auto withBonus = [&](int value, StatusBonus bonus) {
            // Integer arithmetic, rounding towards zero: 250 with a bonus of 15 becomes 250 + 3750
            // / 100 = 287.
            return slot == 0 ? value + value * skills.getStatusValue(bonus) / 100 : value;
        };
        lifeMax += withBonus(unit.vital, StatusBonus::Life);
        attacks[slot] = withBonus(unit.attack, StatusBonus::Attack);
        shieldMax += withBonus(unit.sld, StatusBonus::Shield);
        criticalRate += unit.crit;
    }
}

void DeckManager::removeMember(int slot, dig_skill& skills)
{
    if (!isPresent(slot))
        return;
    // The id alone decides isPresent, so the unit's other fields may stay.
    units[slot].unitId.clear();
    initDeck(skills);
}

} // namespace velorn
