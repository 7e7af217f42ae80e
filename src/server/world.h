#pragma once

#include "common/masters.h"

namespace server {

namespace masters = common::masters;

struct UnitStats {
    int vital = 0;
    int attack = 0;
    int shield = 0;
};

/// The master tables, with the arithmetic that follows from them alone.
class World : public masters::Masters {
public:
    explicit World(masters::Masters tables);

    static UnitStats statsAt(const masters::Unit& unit, int level);
    /// The total experience that brings the unit to `level`, which is clamped to the unit's levels.
    int unitExpAt(const masters::Unit& unit, int level) const;
    /// The level that the unit has with that total experience, at most its highest.
    int unitLevelWith(const masters::Unit& unit, int exp) const;

    /// The row of that level, clamped to the table.
    const masters::UserLevel& userLevel(int level) const;
    /// The row of the level that a player has with that total experience.
    const masters::UserLevel& userLevelWith(int exp) const;

    /// The mission, or null.
    const masters::Mission* mission(masters::MissionRef ref) const;
};

/// The JSON text of all that content/masters holds. Throws std::runtime_error when it cannot be read.
std::string readPackedSources();

/// The packed world, read on first use and never changed. Throws std::runtime_error when it cannot be read.
const World& world();

} // namespace server
