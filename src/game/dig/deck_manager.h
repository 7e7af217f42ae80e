#pragma once

#include "game/dig/dig_limits.h"
#include "game/entity/unit/vn_dig_unit_entity.h"

namespace velorn {

/// The party of one dig, and its summed stats.
class DeckManager {
public:
    /// Empties the slots.
    void initialize() { *this = {}; }

    bool isPresent(int slot) const { return slot >= 0 && slot < kPartySize && !units[slot].unitId.empty(); }
    int getLifeMax() const { return lifeMax; }

    std::array<VnDigUnitEntity::Unit, kPartySize> units;
    int lifeMax = 0;
    int shieldMax = 0;
    /// In percent.
    double criticalRate = 0;
};

} // namespace velorn
