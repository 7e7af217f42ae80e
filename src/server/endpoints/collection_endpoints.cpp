/*
 * Answers one category of the player's collection, with how many entries there are and how many
 * are found. Each category walks a whole master table, so the answer also has rows for what the
 * player has yet to find. Found and num are separate facts: for units and items, something once
 * known stays found when none is left.
 */
#include "server/adventure/progress.h"
#include "server/core/call.h"
#include "server/endpoints/endpoints.h"
#include "server/player/player.h"

#include <algorithm>

namespace server {
namespace {

enum class Category { Units = 1, Items = 2, Vehicles = 3, Monsters = 4, Jewels = 8 };

struct Entry {
    int id;
    bool found;
    int num;
};

std::vector<Entry> itemEntries(Call& call, std::initializer_list<masters::ItemType> types)
{
    std::vector<Entry> entries;
    for (const masters::Item& item : call.world().items) {
        // The entries follow the order of the item table, whatever the order of the types, and
        // their collection_id is counted from that order.
        if (std::ranges::count(types, item.type) > 0)
            entries.push_back({item.id, call.player().knownItems.contains(item.id), call.player().itemCount(item.id)});
    }
    return entries;
}

std::vector<Entry> unitEntries(Call& call)
{
    const Player& player = call.player();
    std::vector<Entry> entries;
    for (const masters::Unit& unit : call.world().units) {
        // Counts the units held now. A class-up changes a unit's masterId, so its old class can be
        // known and still have a num of 0.
        const auto owned = std::ranges::count(player.units, unit.id, &Unit::masterId);
        entries.push_back({unit.id, player.knownUnits.contains(unit.id), static_cast<int>(owned)});
    }
    return entries;
}

std::vector<Entry> monsterEntries(Call& call)
{
    const std::map<int, int>& defeated = call.state<Progress>().defeatedMonsters;
    std::vector<Entry> entries;
    for (const masters::Monster& monster : call.world().monsters) {
        // For monsters, num is the number stored under the monster's id in defeatedMonsters, and
        // having an entry there is what counts as found.
        const bool found = defeated.contains(monster.id);
        entries.push_back({monster.id, found, found ? defeated.at(monster.id) : 0});
    }
    return entries;
}

std::vector<Entry> entriesOf(Call& call, Category category)
{
    using enum masters::ItemType;
    switch (category) {
    case Category::Units: return unitEntries(call);
    case Category::Items: return itemEntries(call, {Artifact, Lithograph, Materia});
    case Category::Vehicles: return itemEntries(call, {Vehicle});
    case Category::Monsters: return monsterEntries(call);
    case Category::Jewels: return itemEntries(call, {Jewel});
    }
    // A number from the request that is no Category ends here, and the answer is then 0 of 0 with
    // no rows.
    return {};
}

// An entry that is still to be found keeps its place, without its id.
Json list(Call& call)
{
    const std::vector<Entry> entries = entriesOf(call, static_cast<Category>(call.args.integer("category")));
    Json rows = Json::array();
    // The size is read before the row is added, so the ids run from 1. If the second entry is not
    // found, its row has collection_id 2 and mid 0.
    for (const Entry& entry : entries)
        rows.push_back({{"collection_id", rows.size() + 1}, {"mid", entry.found ? entry.id : 0}, {"num", entry.num}});
    return {{"now", std::ranges::count(entries, true, &Entry::found)}, {"max", entries.size()}, {"collections", rows}};
}

} // namespace

Endpoints collectionEndpoints()
{
    return {{"collection/list", list}};
}

} // namespace server
