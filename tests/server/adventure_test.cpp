/*
 * Builds the requests of a dig and sends them in the order that the server expects. Starting a dig
 * keeps the server's answer in a Dig, and the later requests derive their digest and their
 * duration from that answer. Helpers set up the player's progress and belongings directly, and
 * others pick values out of JSON lists.
 */
#include "server/adventure_test.h"

#include "common/encoding.h"
#include "server/adventure/progress.h"

#include <algorithm>

namespace server {

Json AdventureTest::Dig::proof(const Json& blocks) const
{
    // The digest is taken over the dumped text, so the order of the keys matters: ordered_json
    // keeps "hash" before "blocks". The inner hash ties the proof to the dungeon of this very
    // start.
    const nlohmann::ordered_json proved{{"hash", common::md5Hex(start.at("dungeon").dump())}, {"blocks", blocks}};
    return {{"dm_id", mission.dungeon},
            {"mission_index", mission.index},
            {"blocks", blocks},
            {"hash", common::md5Hex(proved.dump())}};
}

Json AdventureTest::Dig::report(int depth, const Json& finds) const
{
    // Only the metres below the starting depth take time: from 50 to 90 the clock moves 40
    // seconds. Without a server it stays put.
    if (server)
        server->setTime(server->now() + std::max(0, depth - start.at("dungeon").at("mission").at("from").get<int>()));
    Json arguments = proof(finds.value("blocks", Json("")));
    arguments.update({{"depth", depth}, {"energy", 0}, {"critical_count", 0}, {"sub_mission_value", 0}});
    // Comes last so that the finds replace the zeros above.
    arguments.update(finds);
    return arguments;
}

Json AdventureTest::Dig::end(int depth, const Json& finds) const
{
    return digger.call("dungeon/end", report(depth, finds));
}

Json AdventureTest::startArguments(const WireClient& digger, masters::MissionRef mission, const Json& changes)
{
    const Player state = stateOf(digger.uid);
    Json units = state.decks[state.activeDeck];
    // The partner's place follows the deck's own units and stays empty.
    units.push_back("");
    Json arguments{{"dm_id", mission.dungeon}, {"mission_index", mission.index}, {"huid", 0}, {"units", units}};
    arguments.update(changes);
    return arguments;
}

AdventureTest::Dig AdventureTest::startDig(const WireClient& digger, masters::MissionRef mission, const Json& changes)
{
    // The Dig refers to the digger rather than copying it, so the client must outlive the Dig.
    return {digger, mission, digger.call("dungeon/start", startArguments(digger, mission, changes)), server.get()};
}

Json AdventureTest::clear(masters::MissionRef mission, const Json& finds)
{
    return startDig(client, mission).end(world().mission(mission)->goalDepth, finds);
}

void AdventureTest::skipThrough(masters::MissionRef mission)
{
    server->edit(client.uid, [&](Context& context) { clearThrough(context, mission); });
}

void AdventureTest::give(const masters::Rewards& rewards)
{
    server->edit(client.uid, [&](Context& context) { grant(context, rewards); });
}

Json AdventureTest::amounts(const std::vector<masters::Amount>& list)
{
    // Starts as an array so that an empty list becomes [] and not null.
    Json objects = Json::array();
    for (const masters::Amount& amount : list)
        objects.push_back({{"id", amount.id}, {"num", amount.num}});
    return objects;
}

std::vector<Json> AdventureTest::column(const Json& list, const char* key)
{
    std::vector<Json> values;
    for (const Json& row : list)
        values.push_back(row.at(key));
    return values;
}

Json AdventureTest::rowOf(const Json& list, const Json& value, const char* key)
{
    // The first match wins, and a row that lacks the key throws.
    for (const Json& row : list) {
        if (row.at(key) == value)
            return row;
    }
    return {};
}

} // namespace server
