/*
 * Lists, strengthens, sells and marks the player's units, and lists the items held. Composing and
 * selling both draw on giveUp, which removes the named units from the box and returns copies, from
 * which experience or coins are then worked out. Composing pays its cost in coins before it rolls
 * the bonus and raises the base unit.
 */
#include "server/catalog.h"
#include "server/core/call.h"
#include "server/endpoints/endpoints.h"
#include "server/player/units.h"
#include "server/world.h"

namespace server {
namespace {

// The composition screens work these out too, for their previews.
constexpr std::size_t kMaxMaterials = 5;
// Three materials for a base at level 20 cost 3 * 20 * 100 = 6000 coins.
constexpr int kCoinsPerLevelAndMaterial = 100;
constexpr double kSameJobFactor = 1.5;

constexpr double kGoodBonus = 1.5;
constexpr double kSuperBonus = 2.0;

// Refers to the unit inside the player's box, so changes are kept, but the reference must not be
// held across a removal from the box.
Unit& ownUnit(Player& player, const std::string& id)
{
    return required(player.findUnit(id), "not the player's unit");
}

/// Takes units out of the box, for sale or as materials.
std::vector<Unit> giveUp(Player& player, const std::vector<std::string>& ids)
{
    require(!ids.empty(), "no unit is named");
    std::vector<Unit> units;
    // Each unit leaves the box as soon as it is copied, so an id named twice is not found the
    // second time and cannot count double.
    for (const std::string& id : ids) {
        units.push_back(ownUnit(player, id));
        require(!units.back().favorite && !player.isInDeck(id), "the unit is a favourite or in a deck");
        std::erase_if(player.units, [&](const Unit& unit) { return unit.id == id; });
    }
    // Tested after the removals, so it looks at what would remain.
    require(!player.units.empty(), "a player keeps at least one unit");
    return units;
}

Json list(Call& call)
{
    Json units = Json::array();
    for (const Unit& unit : call.player().units)
        units.push_back(unitJson(call.world(), unit));
    return units;
}

double rollBonus(Call& call)
{
    const auto [goodChance, superChance] = call.catalog().composition;
    const int roll = call.roll(100);
    // The super chance takes the lowest rolls and the good chance the ones above it. With chances
    // of 10 and 20, a roll under 10 doubles, 10 to 29 gives 1.5, and the rest give no bonus.
    return roll < superChance ? kSuperBonus : roll < superChance + goodChance ? kGoodBonus : 1.0;
}

int materialExp(const World& world, const Unit& material, const masters::Unit& base)
{
    const masters::Unit& master = masterOf(world, material);
    // The fraction is dropped for each material: level 3 with a base of 15 and the same job gives
    // 67.5, counted as 67.
    return static_cast<int>(material.level * master.baseExp * (master.job == base.job ? kSameJobFactor : 1.0));
}

Json levelUps(const masters::Unit& master, int from, int to)
{
    // Keyed by the level reached: going from 3 to 5 gives "4" and "5", and gaining no level gives
    // an empty object.
    Json steps = Json::object();
    for (int level = from + 1; level <= to; ++level) {
        const UnitStats before = World::statsAt(master, level - 1);
        const UnitStats after = World::statsAt(master, level);
        steps[std::to_string(level)] = {
            {"lv", level}, {"vit", {before.vital, after.vital}}, {"atk", {before.attack, after.attack}}};
    }
    return steps;
}

Json compose(Call& call)
{
    const World& world = call.world();
    Player& player = call.player();
    // Comes before the base is looked up: a base named among its own materials is then not found,
    // and the removal cannot disturb the reference to it.
    const std::vector<Unit> materials = giveUp(player, call.args.texts("to"));
    Unit& base = ownUnit(player, call.args.text("from"));
    const masters::Unit& master = masterOf(world, base);
    require(materials.size() <= kMaxMaterials, "too many materials");
    require(base.level < master.maxLevel, "the unit is at its highest level");
    const int cost = static_cast<int>(materials.size()) * base.level * kCoinsPerLevelAndMaterial;
    require(spend(player, {RewardType::Coins, 0, cost}), "not enough coins");

    int exp = 0;
    for (const Unit& material : materials)
        exp += materialExp(world, material, master);
    const double bonus = rollBonus(call);
    // Rounded down again after the bonus, so a sum of 67 at 1.5 gives 100.
    exp = static_cast<int>(exp * bonus);

    // A copy, because addUnitExp changes the base in place and the answer needs its old level and
    // experience.
    const Unit before = base;
    addUnitExp(world, base, exp);
    return Json::array({
        {{"id", base.id}, {"bonus", bonus}, {"exp", before.exp}},
        {{"exp", exp}, {"levelup", levelUps(master, before.level, base.level)}},
    });
}

Json sell(Call& call)
{
    for (const Unit& unit : giveUp(call.player(), call.args.texts("unit_id")))
        grant(call, {RewardType::Coins, 0, unit.level * masterOf(call.world(), unit).basePrice});
    return {{"user", {{"coin", call.player().coins}}}};
}

Json favorite(Call& call)
{
    Unit& unit = ownUnit(call.player(), call.args.text("unit_id"));
    // A marked unit is refused by giveUp until the mark is cleared with 0.
    unit.favorite = call.args.integer("favorite") != 0;
    return unitJson(call.world(), unit);
}

Json listItems(Call& call)
{
    Json items = Json::array();
    for (const masters::Item& item : call.world().items) {
        if (const int count = call.player().itemCount(item.id); count > 0) {
            items.push_back({{"id", std::to_string(item.id)},
                             {"master_id", item.id},
                             {"stack", count},
                             {"max_stack", item.maxStack}});
        }
    }
    return items;
}

} // namespace

Endpoints unitEndpoints()
{
    return {
        {"unit/list", list},         {"unit/synth", compose},  {"unit/sell", sell},
        {"unit/favorite", favorite}, {"item/list", listItems},
    };
}

} // namespace server
