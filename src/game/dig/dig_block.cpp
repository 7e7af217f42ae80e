/*
 * Keeps one static table of block kinds, filled by setBlockState, and packs a kind with its hit
 * points into a cell value. The getters read through row, which swaps a bad index for an all-zero
 * row, so they need no range checks of their own.
 */
#include "game/dig/dig_block.h"

#include <algorithm>

namespace velorn {

namespace {

constexpr int kEnemyCostFactor = 10;
constexpr int kVeinStages = 2;

std::array<BLOCK_STATE, dig_block::kKindCount> table;
const BLOCK_STATE kUnknownKind;

const BLOCK_STATE& row(int kind)
{
    return dig_block::isKind(kind) ? table[kind] : kUnknownKind;
}

} // namespace

void dig_block::setBlockState(int kind, BLOCK_STATE state)
{
    if (isKind(kind))
        table[kind] = std::move(state);
}

const std::string& dig_block::getName(int kind)
{
    return row(kind).name;
}

int dig_block::getType(int kind)
{
    return row(kind).type;
}

int dig_block::getParam(int kind)
{
    return row(kind).param;
}

int dig_block::getColor(int kind)
{
    return row(kind).color;
}

int dig_block::getLevel(int kind)
{
    return row(kind).level;
}

int dig_block::getCost(int kind)
{
    const BLOCK_STATE& state = row(kind);
    return state.type == block_type::kEnemy ? state.cost * kEnemyCostFactor : state.cost;
}

int dig_block::get(int kind)
{
    const int cost = getCost(kind);
    // A negative cost would be clamped to 0 hit points; it becomes 1 instead. A cost of 0 stays 0.
    return get(kind, cost < 0 ? 1 : cost);
}

int dig_block::get(int kind, int hitPoints)
{
    // The clamp keeps hit points out of the kind's bits. Kind 3 with 5 hit points gives 3 * 262144
    // + 5 = 786437.
    return isKind(kind) ? kind << kHitPointBits | std::clamp(hitPoints, 0, kMaxHitPoints) : 0;
}

int dig_block::getGrpNo(int kind, int value)
{
    const BLOCK_STATE& state = row(kind);
    if (state.type == block_type::kEnemy)
        return kNoGraphic;
    const int stages = state.type == block_type::kVein ? kVeinStages : BLOCK_STATE::kGraphicCount;
    // A vein uses just the first two graphics: 4 hit points left clamp to 2 and pick grp[1].
    return state.grp[std::clamp(value, 1, stages) - 1];
}

int dig_block::getGrpNoFromIndex(int kind, int index)
{
    return row(kind).grp[std::clamp(index, 0, BLOCK_STATE::kGraphicCount - 1)];
}

} // namespace velorn
