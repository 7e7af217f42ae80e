#pragma once

#include "game/entity/unit/vn_dig_unit_master_entity.h"

namespace velorn {

/// The total experience at which a level of a unit begins, and at which the next does. At the highest level the two are
/// the same, and the gauge is full.
struct LevelSpan {
    static LevelSpan of(const VnDigUnitMasterEntity::UnitMaster& unit, int level);

    /// From 0 to 1.
    float fraction(int experience) const;
    int percent(int experience) const;
    int missing(int experience) const { return experience < to ? to - experience : 0; }

    int from = 0;
    int to = 0;
};

} // namespace velorn
