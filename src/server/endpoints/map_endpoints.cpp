/*
 * Answers what the map screens ask for: the maps, the dungeons and routes on them, the missions of
 * one dungeon and the dungeons with players to rescue. The player's Progress is laid over the
 * world's fixed data, and its isOpen decides which maps and dungeons are shown at all.
 * rescueDungeons feeds both the rescue marks on the dungeon list and the rescue answer, so the two
 * follow the same requests. Finds and souls that the player has not met yet are sent under
 * placeholder ids.
 */
#include "server/adventure/progress.h"
#include "server/adventure/rescues.h"
#include "server/core/call.h"
#include "server/core/database.h"
#include "server/endpoints/endpoints.h"
#include "server/player/player.h"
#include "server/player/simulated_players.h"

#include <algorithm>

namespace server {
namespace {

// As mm_id this asks for the dungeons of all maps at once, and it is let through before the map is
// looked up.
constexpr int kEveryMap = 0;
// The detail panel shows a question mark for an item of this id, and the bare soul for a unit of this id.
constexpr int kUnknownItem = -1;
constexpr int kUnknownUnit = 0;

// Being a set, it names a dungeon once however many requests come from it.
std::set<int> rescueDungeons(Call& call)
{
    std::set<int> ids;
    for (const RescueRequest& request : answerableRequests(call))
        ids.insert(request.dungeon);
    return ids;
}

Json listMaps(Call& call)
{
    const Progress& progress = call.state<Progress>();
    Json maps = Json::array();
    for (const masters::Map& map : call.world().maps) {
        // One open dungeon is enough to list a map; a map whose dungeons are all closed is left
        // out.
        const auto isOpenHere = [&](const masters::Dungeon& one) { return one.map == map.id && progress.isOpen(one); };
        if (std::ranges::any_of(call.world().dungeons, isOpenHere))
            maps.push_back({{"id", map.id}, {"event", map.event}});
    }
    return {{"maps", maps}};
}

// The caller passes hasVictims in, so that the rescue requests are gathered once for the whole
// list and not again for each dungeon.
Json dungeonJson(Call& call, const masters::Dungeon& dungeon, bool hasVictims)
{
    const Progress& progress = call.state<Progress>();
    const DungeonProgress state = progress.in(dungeon.id);
    const int reached = progress.reachedMission(dungeon);
    Json missions = Json::array();
    for (const masters::Mission& mission : dungeon.missions) {
        // A dig reports its jewels only for the listed missions, so all that it can go on to must be there.
        if (mission.index <= reached || dungeon.chainsMissions())
            missions.push_back(mission.id);
    }
    Json vehicles = Json::array();
    // The number is how many of that vehicle the player holds, which may be 0.
    for (const int id : dungeon.vehicles)
        vehicles.push_back({{"id", id}, {"num", call.player().itemCount(id)}});
    // With 5 missions, "completed" is 0 while 4 are cleared and 1 when all 5 are.
    return {{"id", dungeon.id},
            {"reached", state.bestDepth},
            {"completed", state.cleared == static_cast<int>(dungeon.missions.size()) ? 1 : 0},
            {"liberated", true},
            {"playable", true},
            {"rescue_mode", hasVictims},
            {"balloon_icon_id", dungeon.balloon},
            {"completed_mission_index", state.cleared},
            {"mission_index", reached},
            {"timelimit", closingTime(dungeon, call.now())},
            {"vehicle", vehicles},
            {"missions", missions}};
}

// A closed dungeon is left out: the map would show a chip for any that it has been told of.
Json listDungeons(Call& call)
{
    const World& world = call.world();
    const int mapId = call.args.integer("mm_id");
    require(mapId == kEveryMap || world.maps.find(mapId), "no such map");
    const auto isAsked = [mapId](const masters::Dungeon& dungeon) {
        return mapId == kEveryMap || dungeon.map == mapId;
    };
    const Progress& progress = call.state<Progress>();
    const std::set<int> withVictims = rescueDungeons(call);

    Json dungeons = Json::array();
    for (const masters::Dungeon& dungeon : world.dungeons) {
        if (isAsked(dungeon) && progress.isOpen(dungeon))
            dungeons.push_back(dungeonJson(call, dungeon, withVictims.contains(dungeon.id)));
    }
    Json routes = Json::array();
    for (const masters::Route& route : world.routes) {
        // A route belongs to the map of the dungeon it leads to. Unlike dungeons, routes to closed
        // places are still sent, with "liberated" false. Each route must lead to a dungeon that
        // the world knows, since the result of find is dereferenced directly.
        if (const masters::Dungeon& destination = *world.dungeons.find(route.to); isAsked(destination))
            routes.push_back({{"id", route.id}, {"liberated", progress.isOpen(destination)}});
    }
    return {{"routes", routes}, {"dungeons", dungeons}};
}

Json findsJson(Call& call, const masters::Dungeon& dungeon)
{
    // A copy, so that adding the jewels does not alter the world's own list. Treasures come first,
    // then jewels.
    std::vector<int> ids = dungeon.treasures;
    for (const masters::Amount& jewel : dungeon.jewels)
        ids.push_back(jewel.id);
    Json items = Json::array();
    for (const int id : ids) {
        // An item not yet known hides its id but still shows its type.
        const bool known = call.player().knownItems.contains(id);
        items.push_back({{"id", known ? id : kUnknownItem}, {"type", call.world().items.find(id)->type}});
    }
    return items;
}

// A unit not yet known hides its id but still shows its rarity. A soul level of 3 is sent as 2.
Json soulsJson(Call& call, const masters::Dungeon& dungeon)
{
    Json souls = Json::array();
    for (const int id : dungeon.souls) {
        // Here the soul's level counts from 0.
        souls.push_back({{"id", call.player().knownUnits.contains(id) ? id : kUnknownUnit},
                         {"rarity", call.world().units.find(id)->soulLevel() - 1}});
    }
    return souls;
}

/// Who has been deepest in an endless dungeon. A simulated player's record follows their level.
Json recordHolderJson(Call& call, const masters::Dungeon& dungeon)
{
    // A simulated player of level 20 counts as having reached 340 metres.
    constexpr int kSimulatedMetresPerLevel = 17;
    std::vector<DepthEntry> candidates;
    for (const Player* player : simulatedPlayers(call))
        candidates.push_back({player->uid, player->level * kSimulatedMetresPerLevel});
    // The stored record is a single entry, and there may be none; it competes with the simulated
    // players on equal terms.
    if (const auto deepest = call.database().deepest(dungeon.id))
        candidates.push_back(*deepest);
    // The first to have gone deepest.
    DepthEntry best;
    // Equal depths go to the lower uid, whatever the order of the candidates: if uids 4 and 7 both
    // stand at 340, uid 4 holds the record.
    for (const DepthEntry& candidate : candidates) {
        if (candidate.depth > best.depth || (candidate.depth == best.depth && candidate.uid < best.uid))
            best = candidate;
    }
    // Without a holder the same three fields are sent with empty values, and no player is looked
    // up.
    if (best.depth <= 0)
        return {{"uid", 0}, {"username", ""}, {"reached_depth", 0}};
    return {{"uid", best.uid}, {"username", call.findPlayer(best.uid)->name}, {"reached_depth", best.depth}};
}

Json listMissions(Call& call)
{
    const masters::Dungeon& dungeon =
        required(call.world().dungeons.find(call.args.integer("dm_id")), "no such dungeon");
    const Progress& progress = call.state<Progress>();
    // The dungeon list leaves closed dungeons out, but a request can still name one, so it is
    // refused here as well.
    require(progress.isOpen(dungeon), "the dungeon is closed");

    Json missions = Json::array();
    // Missions count from 1, and only those reached are described, even in a dungeon that chains
    // its missions and so lists all their ids in dungeonJson.
    for (int index = 1; index <= progress.reachedMission(dungeon); ++index) {
        const masters::Mission& mission = *dungeon.mission(index);
        // Finds and souls belong to the dungeon, so each of its missions repeats the same ones.
        missions.push_back({{"id", mission.id},
                            {"index", index},
                            {"stamina", mission.stamina},
                            {"from", mission.startDepth},
                            {"to", mission.goalDepth},
                            {"playable", isPlayable(call, dungeon, mission)},
                            {"completed", progress.hasCleared({dungeon.id, index}) ? 1 : 0},
                            {"items", findsJson(call, dungeon)},
                            {"souls", soulsJson(call, dungeon)}});
    }
    Json body{{"id", dungeon.id}, {"missions", missions}, {"reached_depth", progress.in(dungeon.id).bestDepth}};
    // The record is sent for endless dungeons only; for others the field is absent.
    if (dungeon.kind == masters::DungeonKind::Endless)
        body["unlimited"] = recordHolderJson(call, dungeon);
    return {{"dungeon", body}};
}

Json listRescueDungeons(Call& call)
{
    const std::set<int> ids = rescueDungeons(call);
    const Seconds nextCalls = call.state<RescueHistory>().nextSimulatedCalls;
    // "updated" says that there is something to answer, not that the list has changed since the
    // last request. The time left stops at 0 once the moment has passed.
    return {{"updated", !ids.empty()}, {"timeleft", std::max<Seconds>(nextCalls - call.now(), 0)}, {"dm_ids", ids}};
}

} // namespace

Endpoints mapEndpoints()
{
    return {{"map/maps", listMaps},
            {"map/list", listDungeons},
            {"map/missions", listMissions},
            {"map/rescue", listRescueDungeons}};
}

} // namespace server
