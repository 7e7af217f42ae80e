#pragma once

#include "game/entity/fields.h"
#include "game/entity/item/reward.h"

namespace velorn {

inline constexpr auto kRewardFields =
    fields(field("id", &Reward::id), field("type", &Reward::type), field("num", &Reward::num));

/// The form of master tables and campaigns, which call the amount "value".
inline constexpr auto kRewardValueFields =
    fields(field("type", &Reward::type), field("id", &Reward::id), field("value", &Reward::num));

/// Takes the numbers three at a time as type, id and amount; an incomplete last group is dropped.
inline std::vector<Reward> rewardsFromTriples(const std::vector<int>& numbers)
{
    std::vector<Reward> rewards;
    for (std::size_t i = 0; i + 3 <= numbers.size(); i += 3)
        rewards.push_back({.id = numbers[i + 1], .type = static_cast<REWARD_TYPE>(numbers[i]), .num = numbers[i + 2]});
    return rewards;
}

} // namespace velorn
