#pragma once

#include "game/dig/dig_item.h"
#include "game/dig/dig_system.h"

namespace velorn {

/// The finds that the result shows, in its order: jewels with their count, souls that open into a unit, and chests that
/// open into a treasure. What a mission gave as its reward has been shown at the goal, and is left out.
std::vector<tagDigItem> setGetItemList(const dig_system::Result& result, int chestItemId);

} // namespace velorn
