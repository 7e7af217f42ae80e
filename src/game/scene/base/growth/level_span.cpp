/*
 * Looks up the bounds of a level by the unit's growth type, counting a missing row as 0, and
 * places an experience between them.
 */
#include "game/scene/base/growth/level_span.h"

#include "game/entity/vn_entity_manager.h"

#include <algorithm>

namespace velorn {

LevelSpan LevelSpan::of(const VnDigUnitMasterEntity::UnitMaster& unit, int level)
{
    const auto totalAt = [&unit](int wanted) {
        const auto* row = VnEntityManager::master<VnDigUnitMasterEntity>().getUnitLevelMaster(unit.lvGrowType, wanted);
        return row ? row->exp : 0;
    };
    return {totalAt(level), totalAt(level < unit.lvMax ? level + 1 : level)};
}

float LevelSpan::fraction(int experience) const
{
    return to <= from ? 1 : static_cast<float>(std::clamp(experience, from, to) - from) / static_cast<float>(to - from);
}

int LevelSpan::percent(int experience) const
{
    // 100LL keeps the product from overflowing an int. The division rounds down: between 100 and
    // 400, 399 gives 99.
    return to <= from ? 100 : static_cast<int>(100LL * (std::clamp(experience, from, to) - from) / (to - from));
}

} // namespace velorn
