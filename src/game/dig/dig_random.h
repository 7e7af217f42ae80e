#pragma once

#include "game/tools/vn_rand_tool.h"

namespace velorn {

/// From 0 to `span` - 1.
inline int randomBelow(int span)
{
    return VnRandTool::randFromRange(0, span);
}

/// The dig's usual chance, which holds for `percent` + 1 draws in a hundred.
inline bool passesChance(int percent)
{
    return randomBelow(100) <= percent;
}

} // namespace velorn
