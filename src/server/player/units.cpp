/*
 * Creates units for the acting player and keeps their level and experience in step. A stored unit
 * holds only what is its own, and refers by masterId to the master row from which its limits and
 * stats are worked out. Drawn units differ only in how the masterId is chosen, and then go through
 * addUnit.
 */
#include "server/player/units.h"

#include "server/core/context.h"
#include "server/world.h"

namespace server {
namespace {

// Kept in the shared state and not with a player, so that unit ids do not repeat between players.
struct UnitCounter {
    static constexpr std::string_view kKey = "unit_counter";

    int lastId = 0;

    void fields(auto field) { field("last_id", lastId); }
};

const masters::GachaRate& drawRate(Context& context, const masters::Gacha& gacha)
{
    int ticket = context.roll(100);
    for (const masters::GachaRate& rate : gacha.rates) {
        // With rates of 70, 25 and 5, a ticket of 80 falls to 10 and then to -15, which picks the
        // second rate.
        ticket -= rate.percent;
        if (ticket < 0)
            return rate;
    }
    // Reached only when the percentages add up to too little for the ticket.
    return gacha.rates.at(0);
}

} // namespace

const masters::Unit& masterOf(const World& world, const Unit& unit)
{
    return required(world.units.find(unit.masterId), "no such unit");
}

Unit& addUnit(Context& context, int masterId, int level)
{
    Unit unit{.masterId = masterId, .created = context.now()};
    const masters::Unit& master = masterOf(context.world(), unit);
    unit.id = std::to_string(++context.shared<UnitCounter>().lastId);
    unit.level = std::clamp(level, 1, master.maxLevel);
    unit.exp = context.world().unitExpAt(master, unit.level);

    Player& player = context.player();
    player.knownUnits.insert(masterId);
    return player.units.emplace_back(std::move(unit));
}

Unit& addDrawnUnit(Context& context, const masters::Gacha& gacha)
{
    const std::vector<int>& units = drawRate(context, gacha).units;
    return addUnit(context, units.at(context.roll(static_cast<int>(units.size()))));
}

void addUnitExp(const World& world, Unit& unit, int exp)
{
    const masters::Unit& master = masterOf(world, unit);
    // Capped before the level is derived, so the experience never runs ahead of the highest level.
    unit.exp = std::min(unit.exp + exp, world.unitExpAt(master, master.maxLevel));
    unit.level = world.unitLevelWith(master, unit.exp);
}

Json unitJson(const World& world, const Unit& unit)
{
    const UnitStats stats = World::statsAt(masterOf(world, unit), unit.level);
    return {
        {"id", unit.id},       {"master_id", unit.masterId}, {"level", unit.level},
        {"exp", unit.exp},     {"vital", stats.vital},       {"attack", stats.attack},
        {"sld", stats.shield}, {"created", unit.created},    {"favorite", unit.favorite ? 1 : 0},
    };
}

} // namespace server
