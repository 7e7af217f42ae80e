#pragma once

namespace velorn {

enum class REWARD_TYPE {
    None = 0,
    Coin = 1,
    OmbryCoin = 2,
    GachaPoint = 3,
    Item = 4,
    Unit = 5,
    GachaTicket = 6,
    Gacha = 7,
    Stamina = 8,
    LegacySoul = 9,
    Exp = 10,
};

/// An amount of something that the player gets or pays.
struct Reward {
    /// The item or unit master id, for those two types.
    int id = 0;
    REWARD_TYPE type = REWARD_TYPE::None;
    int num = 0;

    bool operator==(const Reward& other) const = default;
};

} // namespace velorn
