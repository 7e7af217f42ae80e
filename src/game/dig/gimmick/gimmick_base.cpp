/*
 * Gives the gimmicks their common view of the game: rows counted from the camera, and short ways
 * to the stage, skills, timed effects and pictures that the shared dig_system holds. Nothing is
 * cached, so each call sees the present state.
 */
#include "game/dig/gimmick/gimmick_base.h"

#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"
#include "game/dig/dig_timer_effect.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/stage/dig_stage.h"
#include "game/tools/vn_rand_tool.h"

#include <algorithm>
#include <cmath>

namespace velorn {

int gimmick_base::randomBelow(int limit)
{
    return VnRandTool::randFromRange(0, limit);
}

float gimmick_base::rowTop(int index, float scrollOffset)
{
    return kFieldHeight - static_cast<float>(index) * kCellSize + scrollOffset;
}

dig_stage& gimmick_base::stage() const
{
    return *system_.stage;
}

int gimmick_base::cameraRow() const
{
    return static_cast<int>(system_.getDepth());
}

gimmick_base::Rows gimmick_base::rowsInReach(float from, float to) const
{
    const float depth = system_.getDepth();
    // Both ends widen to whole rows: at depth 10.5, distances 2 and 14 give rows 12 to 24, with 25
    // as the excluded end. Clamping keeps to generated rows; if nothing is left, loops over the
    // result do not run.
    return {std::max(0, static_cast<int>(depth + from)),
            std::min(stage().end(), static_cast<int>(std::ceil(depth + to)))};
}

bool gimmick_base::isTimeStopped() const
{
    return system_.skill->bSkillActive(SkillKind::TimeStop);
}

float gimmick_base::scrollRate() const
{
    return system_.timerEffect->getScrollRate();
}

int gimmick_base::resist(DamageKind kind) const
{
    return system_.skill->getGimmickResistValue(kind);
}

bool gimmick_base::timedResist(DamageKind kind) const
{
    return system_.timerEffect->getResist(kind);
}

void gimmick_base::showEffect(Cell cell, int row) const
{
    system_.effects->set(cell.point().x, cell.point().y, row);
}

bool gimmick_base::hasEffect(Cell cell, int row) const
{
    // Must look up the same point that showEffect() sets, or callers would start an effect again
    // while it still plays.
    return system_.effects->isExist(cell.point().x, cell.point().y, row);
}

} // namespace velorn
