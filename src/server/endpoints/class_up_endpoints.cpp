/*
 * Shows which units can rise to a next class, and raises one of them for coins and jewels. Both
 * handlers work from the master row of the unit's present class, which holds the price, the jewels
 * and the next id. The list only informs; the exec handler tests everything again before it
 * changes the unit.
 */
#include "server/core/call.h"
#include "server/endpoints/endpoints.h"
#include "server/player/rewards.h"
#include "server/player/units.h"
#include "server/world.h"

namespace server {
namespace {

Json recipeJson(const Player& player, const Unit& unit, const masters::Unit& master)
{
    // Starts with level and coins, and each jewel can then only turn it to false. The loop runs on
    // after a shortage so that every condition is listed: 3 owned of 5 needed gives satisfy false
    // and classup false.
    bool possible = unit.level == master.maxLevel && player.coins >= master.classUpCoins;
    Json conditions = Json::array();
    for (const auto [id, needed] : master.classUpJewels) {
        const int owned = player.itemCount(id);
        conditions.push_back({{"id", id}, {"num", owned}, {"required", needed}, {"satisfy", owned >= needed}});
        possible = possible && owned >= needed;
    }
    return {
        {"id", unit.id},
        {"lv", unit.level},
        {"next_id", master.nextId},
        {"coin", master.classUpCoins},
        {"conditions", conditions},
        {"classup", possible},
    };
}

Json list(Call& call)
{
    Json recipes = Json::array();
    for (const Unit& unit : call.player().units) {
        // A nextId of 0 marks a class with nothing above it.
        if (const masters::Unit& master = masterOf(call.world(), unit); master.nextId != 0)
            recipes.push_back(recipeJson(call.player(), unit, master));
    }
    return {{"units", recipes}};
}

Json classUp(Call& call)
{
    Player& player = call.player();
    Unit& unit = required(player.findUnit(call.args.text("u_id")), "not the player's unit");
    const masters::Unit& master = masterOf(call.world(), unit);
    require(master.nextId != 0 && unit.level == master.maxLevel, "the unit cannot class up");
    require(spend(player, {RewardType::Coins, 0, master.classUpCoins}), "not enough coins");

    Json materials = Json::array();
    for (const auto [id, needed] : master.classUpJewels) {
        require(spend(player, {RewardType::Item, id, needed}), "not enough jewels");
        materials.push_back(std::to_string(id));
    }

    // The unit keeps its id, and with it its places in the decks.
    unit.masterId = master.nextId;
    // The level counts within a class, so the unit has to climb to the new row's maxLevel before
    // it can class up again.
    unit.level = 1;
    unit.exp = 0;
    player.knownUnits.insert(unit.masterId);
    return {
        {"before", {{"id", unit.id}, {"unit_master_id", master.id}}},
        {"after", {{"id", unit.id}, {"unit_master_id", unit.masterId}}},
        {"materials", materials},
    };
}

} // namespace

Endpoints classUpEndpoints()
{
    return {{"classup/list", list}, {"classup/exec", classUp}};
}

} // namespace server
