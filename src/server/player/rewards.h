#pragma once

#include "common/masters.h"
#include "server/core/record.h"

#include <string>
#include <vector>

// Giving to and taking from the acting player.

namespace server {

class Context;
class World;
struct Player;

using common::masters::Reward;
using common::masters::RewardType;

/// Never fails: an item's stack stops at its limit, and units may overfill the box. Experience raises the level, which
/// refills the stamina. Answers the ids of the new units.
std::vector<std::string> grant(Context& context, const Reward& reward);
std::vector<std::string> grant(Context& context, const std::vector<Reward>& rewards);

/// Why rewards had better wait.
enum class Obstacle { None, UnitBoxFull, ItemsFull };
Obstacle obstacleTo(Context& context, const std::vector<Reward>& rewards);

/// How much the player has of a currency or an item; 0 for any other kind of reward.
int balance(const Player& player, RewardType type, int id = 0);

/// Takes a currency or an item, or answers false and takes nothing. Given premium currency goes before bought.
[[nodiscard]] bool spend(Player& player, const Reward& cost);

/// "3 x Iron Ore", for pages and mail.
std::string describe(const World& world, const Reward& reward);

/// {"free", "pay"}
Json goldJson(const Player& player);

} // namespace server

/// A reward is {"id", "type", "num"}, in answers and in stored state alike. The catalog's "coins 500" is read too.
template <>
struct nlohmann::adl_serializer<server::Reward> {
    static void to_json(server::Json& json, const server::Reward& reward);
    static void from_json(const server::Json& json, server::Reward& reward);
};
