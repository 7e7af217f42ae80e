#pragma once

#include "game/dig/dig_limits.h"
#include "game/entity/unit/vn_dig_unit_entity.h"

namespace velorn {

class dig_skill;

/// The party of one dig, and its summed stats. The skills' status bonuses are percentages of the first unit's values.
class DeckManager {
public:
    /// Empties the slots.
    void initialize() { *this = {}; }
    /// Hands the units' skills over, and works out the stats.
    void initDeck(dig_skill& skills);
    void initParam(const dig_skill& skills);
    void removeMember(int slot, dig_skill& skills);

    bool isPresent(int slot) const { return slot >= 0 && slot < kPartySize && !units[slot].unitId.empty(); }
    int getUnitRare(int slot) const { return static_cast<int>(units[slot].rare); }
    int getLifeMax() const { return lifeMax; }

    std::array<VnDigUnitEntity::Unit, kPartySize> units;
    /// By slot, with the bonus; 0 in an empty slot.
    std::array<int, kPartySize> attacks{};
    int lifeMax = 0;
    int shieldMax = 0;
    /// In percent.
    double criticalRate = 0;
};

} // namespace velorn
