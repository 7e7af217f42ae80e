#pragma once

#include "game/dig/dig_block.h"
#include "game/dig/effect/effect_rows.h"

#include <optional>

namespace velorn {

/// The effect that starts on a cell when a block of that kind is laid there.
inline std::optional<int> standingEffectOf(int kind)
{
    const int type = dig_block::getType(kind);
    if (type == block_type::kSoul)
        return effect_row::kItemGlow + dig_block::getLevel(kind);
    if (type != block_type::kSpecial)
        return std::nullopt;
    switch (dig_block::getParam(kind)) {
    case block_param::kLava: return effect_row::kCoolerGlow;
    case block_param::kLamp: return effect_row::kLampGlow;
    case block_param::kTrap: return effect_row::kTrapSpikes;
    case block_param::kEnergy: return effect_row::kEnergyBlockGlow;
    default: return std::nullopt;
    }
}

} // namespace velorn
