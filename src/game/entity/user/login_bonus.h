#pragma once

#include "game/entity/item/reward.h"

#include <vector>

namespace velorn {

/// The numbers by which the server knows the two calendars.
enum class LoginBonusKind { None = 0, Daily = 1, Commemoration = 2 };

/// One day of a bonus calendar.
struct LoginBonus {
    /// From 1; 0 when there is nothing to show.
    int day = 0;
    int id = 0;
    std::vector<Reward> rewards;
    /// 1 on a calendar's days, 0 on what the player has received.
    int flag = 0;
};

} // namespace velorn
