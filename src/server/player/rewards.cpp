/*
 * Gives rewards to the acting player, takes costs from a player, and converts both to text and
 * JSON. A table ties each currency to the player's field that holds it, so currencies share one
 * path, while items, units, draws, stamina and experience have their own. Giving cuts off at a
 * limit, whereas spending checks the balance first and takes either the whole cost or nothing.
 */
#include "server/player/rewards.h"

#include "server/adventure.h"
#include "server/core/context.h"
#include "server/player/stamina.h"
#include "server/player/units.h"
#include "server/world.h"

namespace server {
namespace {

/// The most that the screens have digits for.
constexpr int kMaxBalance = 99'999'999;

struct Kind {
    RewardType type;
    const char* name;
    int Player::*purse; ///< None for what is not a currency.
};

// Items and units are absent, since their names come from their masters. Ombry Coins point at the
// free part, so what is granted here never counts as bought.
constexpr Kind kKinds[] = {
    {RewardType::Coins, "Coins", &Player::coins},
    {RewardType::OmbryCoins, "Ombry Coins", &Player::freeGold},
    {RewardType::GachaPoints, "Gacha Points", &Player::gachaPoints},
    {RewardType::GachaTickets, "Gacha Ticket", &Player::gachaTickets},
    {RewardType::LegacySouls, "Legacy Souls", &Player::legacySouls},
    {RewardType::GachaDraw, "Gacha Draw", nullptr},
    {RewardType::Stamina, "Stamina", nullptr},
    {RewardType::Experience, "Experience", nullptr},
};

Kind kindOf(RewardType type)
{
    const auto found = std::ranges::find(kKinds, type, &Kind::type);
    // A kind outside the table gets an empty name and no purse, so callers must check the purse
    // before they use it.
    return found != std::end(kKinds) ? *found : Kind{type, "", nullptr};
}

/// Adds as much of `amount` as fits below `limit`.
void addUpTo(int& value, int amount, int limit)
{
    // With a value of 95 and a limit of 99, an amount of 10 adds 4. A value already above the
    // limit stays as it is, and a negative amount adds nothing. The inner max keeps the clamp's
    // upper bound from falling below 0, which std::clamp does not allow.
    value += std::clamp(amount, 0, std::max(0, limit - value));
}

const masters::Item& itemMaster(const World& world, int id)
{
    return required(world.items.find(id), "no such item");
}

void addItem(Context& context, int id, int count)
{
    Player& player = context.player();
    addUpTo(player.items[id], count, itemMaster(context.world(), id).maxStack);
    player.knownItems.insert(id);
    // This is told the full count, even when the stack had room for less.
    noteItemGain(context, id, count);
}

void addExperience(Context& context, int exp)
{
    Player& player = context.player();
    // Experience stops at what the last level needs.
    addUpTo(player.exp, exp, context.world().userLevels.back().exp);
    // One grant may skip several levels; the stamina is then refilled once.
    if (const int level = context.world().userLevelWith(player.exp).level; level > player.level) {
        player.level = level;
        refillStamina(context);
    }
}

} // namespace

std::vector<std::string> grant(Context& context, const Reward& reward)
{
    std::vector<std::string> units;
    if (reward.num <= 0)
        return units;

    switch (reward.type) {
    case RewardType::Item: addItem(context, reward.id, reward.num); break;
    case RewardType::Stamina: addStamina(context, reward.num); break;
    case RewardType::Experience: addExperience(context, reward.num); break;
    case RewardType::Unit:
        for (int i = 0; i < reward.num; ++i)
            units.push_back(addUnit(context, reward.id).id);
        break;
    case RewardType::GachaDraw:
        for (int i = 0; i < reward.num; ++i)
            units.push_back(
                addDrawnUnit(context, required(context.world().gachas.find(reward.id), "no such gacha")).id);
        break;
    default:
        // A kind with neither a case above nor a purse gives nothing.
        if (const auto purse = kindOf(reward.type).purse)
            addUpTo(context.player().*purse, reward.num, kMaxBalance);
    }
    return units;
}

std::vector<std::string> grant(Context& context, const std::vector<Reward>& rewards)
{
    std::vector<std::string> units;
    for (const Reward& reward : rewards)
        std::ranges::move(grant(context, reward), std::back_inserter(units));
    return units;
}

Obstacle obstacleTo(Context& context, const std::vector<Reward>& rewards)
{
    const Player& player = context.player();
    for (const Reward& reward : rewards) {
        // One free place is enough here for a reward of several units, as the rest may overfill
        // the box.
        if ((reward.type == RewardType::Unit || reward.type == RewardType::GachaDraw) && !player.hasRoomForUnit())
            return Obstacle::UnitBoxFull;
        if (reward.type == RewardType::Item &&
            player.itemCount(reward.id) + reward.num > itemMaster(context.world(), reward.id).maxStack)
            return Obstacle::ItemsFull;
    }
    return Obstacle::None;
}

int balance(const Player& player, RewardType type, int id)
{
    if (type == RewardType::Item)
        return player.itemCount(id);
    // The purse in the table is only the free part, so the total is answered before the table is
    // asked.
    if (type == RewardType::OmbryCoins)
        return player.gold();
    const auto purse = kindOf(type).purse;
    return purse ? player.*purse : 0;
}

bool spend(Player& player, const Reward& cost)
{
    // A kind that cannot be spent has a balance of 0, so a positive cost of it fails here. The
    // last branch below relies on that, because it uses the purse unchecked.
    if (cost.num < 0 || balance(player, cost.type, cost.id) < cost.num)
        return false;
    // Must come before the branches: a zero cost of a kind without a purse passes the check above,
    // and would use a null member pointer below.
    if (cost.num == 0)
        return true;

    if (cost.type == RewardType::Item) {
        int& held = player.items[cost.id];
        held -= cost.num;
        // Used-up items leave the map; itemCount answers 0 for them all the same.
        if (held == 0)
            player.items.erase(cost.id);
    } else if (cost.type == RewardType::OmbryCoins) {
        // With 30 free and 100 paid, a cost of 50 takes all 30 free and 20 paid, which leaves 80
        // paid.
        const int given = std::min(player.freeGold, cost.num);
        player.freeGold -= given;
        player.paidGold -= cost.num - given;
    } else {
        player.*kindOf(cost.type).purse -= cost.num;
    }
    return true;
}

std::string describe(const World& world, const Reward& reward)
{
    std::string name = kindOf(reward.type).name;
    if (reward.type == RewardType::Item)
        name = itemMaster(world, reward.id).name;
    else if (reward.type == RewardType::Unit)
        name = required(world.units.find(reward.id), "no such unit").name;
    return std::to_string(reward.num) + " x " + name;
}

Json goldJson(const Player& player)
{
    return {{"free", player.freeGold}, {"pay", player.paidGold}};
}

} // namespace server

void nlohmann::adl_serializer<server::Reward>::to_json(server::Json& json, const server::Reward& reward)
{
    json = {{"id", reward.id}, {"type", reward.type}, {"num", reward.num}};
}

void nlohmann::adl_serializer<server::Reward>::from_json(const server::Json& json, server::Reward& reward)
{
    // Text goes through the catalog's parser; an object must have all three keys, or `at` throws.
    if (json.is_string())
        reward = common::masters::parseReward(json.get<std::string>());
    else
        reward = {json.at("type"), json.at("id"), json.at("num")};
}
