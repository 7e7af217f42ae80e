// The world map's file, requests and answers. The lookups are in vn_map_entity_lookups.cpp.

#include "game/entity/map/vn_map_entity.h"

#include "game/entity/fields.h"
#include "game/entity/vn_entity_manager.h"
#include "game/net/vn_api.h"

#include <algorithm>

namespace velorn {
namespace {

using engine::Dictionary;
using engine::Value;
using Dungeon = VnMapEntity::Dungeon;
using Map = VnMapEntity::Map;
using Maps = VnMapEntity::Maps;
using MissionMaster = VnMapEntity::MissionMaster;
using MissionTreasures = VnMapEntity::MissionTreasures;
using Route = VnMapEntity::Route;
using Soul = VnMapEntity::Soul;
using Treasure = VnMapEntity::Treasure;
using Unlimited = VnMapEntity::Unlimited;
using Vehicle = VnMapEntity::Vehicle;

/// The "mm_id" that asks for the dungeons of every map.
constexpr int kAllMaps = 0;

// A record that rests on a master record is stored as its id. These forms copy the master record in its place, so
// they come first in their lists, and the fields after them overwrite what the server knows better.

constexpr auto kMapsFields = fields(group("id", form(
                                                    [](Maps& maps, const Value& id) {
                                                        const auto& master =
                                                            VnEntityManager::master<VnMapMasterEntity>();
                                                        maps = master.getMapMasterWithId(VnEntity::toIntFromObject(id));
                                                    },
                                                    [](const Maps& maps) { return asText.write(maps.id); })),
                                    field("event", &Maps::event));

// Takes the master part of a Route, so assigning the master record leaves `liberated` to the field
// that follows.
void readRouteMaster(VnRouteMasterEntity::RouteMaster& route, const Value& value)
{
    const int id = VnEntity::toIntFromObject(value);
    route = VnEntityManager::master<VnRouteMasterEntity>().getRouteMasterWithId(id);
    route.id = id;
}

void readDungeonMaster(VnDungeonMasterEntity::DungeonMaster& dungeon, const Value& value)
{
    const int id = VnEntity::toIntFromObject(value);
    dungeon = VnEntityManager::master<VnDungeonMasterEntity>().getDungeonMasterWithId(id);
    // An unknown id yields a default record with id 0. Without this line such a dungeon would lose
    // its id, and enter() would file it under 0.
    dungeon.id = id;
}

// Writes the id alone for a record that rests on a master record; reading looks the rest up again.
constexpr auto kWriteId = [](const auto& record) { return asText.write(record.id); };

constexpr auto kRouteList =
    listOf(fields(group("id", form(readRouteMaster, kWriteId)), field("liberated", &Route::liberated)));

/// Reads only the id: readDungeons() fills in the rest from the entity's own mission table.
constexpr auto kMissionIdForm =
    form([](MissionMaster& mission, const Value& id) { asText.read(mission.id, id); }, kWriteId);

// The selected mission number, the depth reached, the latest mission id and the tallies are not
// listed here, so they are not stored. readDungeons() works out the latest mission id again.
constexpr auto kDungeonFields =
    fields(group("id", form(readDungeonMaster, kWriteId)), field("reached", &Dungeon::reached),
           field("completed", &Dungeon::completed), field("liberated", &Dungeon::liberated),
           field("playable", &Dungeon::playable), field("rescue_mode", &Dungeon::rescueMode),
           field("balloon_icon_id", &Dungeon::balloonIconId),
           field("completed_mission_index", &Dungeon::completedMissionIndex),
           field("mission_index", &Dungeon::missionIndex), field("timelimit", &Dungeon::timeLimit),
           field("vehicle", &Dungeon::vehicles, listOf(fields(field("id", &Vehicle::id), field("num", &Vehicle::num)))),
           field("missions", &Dungeon::missions, listOf(kMissionIdForm)));

// The dungeon lists are marked write-only because reading them needs the entity's mission table,
// which these constant forms cannot reach. decodeDictionary() reads them through readDungeons()
// instead.
constexpr auto kMapFields = fields(
    field("map_master_id", &Map::id), writeOnly(field("my_dungeon_list", &Map::dungeons, listOf(kDungeonFields))),
    writeOnly(field("my_dungeon_befor_list", &Map::dungeonsBefore, listOf(kDungeonFields))),
    field("my_route_list", &Map::routes, kRouteList), field("my_route_befor_list", &Map::routesBefore, kRouteList));

constexpr auto kRescueFields =
    fields(field("timeleft", &VnMapEntity::rescueTimeLeft), field("updated", &VnMapEntity::rescueUpdated),
           field("dm_ids", &VnMapEntity::rescueDungeonIds, listOf(asText)));

constexpr auto kMapsListField = fields(field("maps", &VnMapEntity::maps, listOf(kMapsFields)));

constexpr auto kStateFields =
    fields(kRescueFields, kMapsListField, field("my_now_map_master_id", &VnMapEntity::nowMapId),
           field("my_now_dungeon_master_id", &VnMapEntity::nowDungeonId),
           field("my_last_normal_map_master_id", &VnMapEntity::lastNormalMapId));

constexpr auto kMissionTreasuresFields = fields(
    field("id", &MissionTreasures::missionId), field("index", &MissionTreasures::index),
    field("stamina", &MissionTreasures::stamina), field("from", &MissionTreasures::from),
    field("to", &MissionTreasures::to), field("playable", &MissionTreasures::playable),
    field("completed", &MissionTreasures::completed),
    field("items", &MissionTreasures::items,
          listOf(fields(field("id", &Treasure::id), field("type", &Treasure::type)))),
    field("souls", &MissionTreasures::souls, listOf(fields(field("id", &Soul::id), field("rarity", &Soul::rarity)))));

constexpr auto kUnlimitedFields =
    fields(field("uid", &Unlimited::uid), field("reached_depth", &Unlimited::reachedDepth),
           field("username", &Unlimited::username));

/// A table by id, as the array of its records.
template <class Record>
engine::Array writeTable(const std::map<int, Record>& table, const auto& recordFields)
{
    // The keys of the table are not written, as each record carries its own id. The records come
    // out in ascending order of id.
    engine::Array array;
    for (const auto& [id, record] : table)
        array.emplace_back(recordFields.write(record));
    return array;
}

// A dungeon that is already in the table is overwritten, so the later of two records with one id
// wins. Nothing is removed here; callers clear out old entries first.
void enter(std::map<int, Dungeon>& table, const std::vector<Dungeon>& dungeons)
{
    for (const Dungeon& dungeon : dungeons)
        table[dungeon.id] = dungeon;
}

} // namespace

void VnMapEntity::Dungeon::setLatestMissionID()
{
    // Takes the highest id rather than the last in the list: missions 12, 15 and 14 give 15.
    // Without missions it stays 0.
    latestMissionId = 0;
    for (const MissionMaster& mission : missions)
        latestMissionId = std::max(latestMissionId, mission.id);
}

int VnMapEntity::Dungeon::getGoalDepth() const
{
    // The mission number counts from 1, so number 2 reads missions[1]. Zero, or a number beyond
    // the list, gives a depth of 0 instead of reading outside the vector.
    const bool isListed = selectedMissionNumber >= 1 && selectedMissionNumber <= std::ssize(missions);
    return isListed ? missions[selectedMissionNumber - 1].goalDepth : 0;
}

bool VnMapEntity::Dungeon::isClearedMission() const
{
    // The range is tested here as well because getGoalDepth() answers 0 for an unlisted mission,
    // and a depth of 0 or more would then pass as cleared.
    return selectedMissionNumber >= 1 && selectedMissionNumber <= std::ssize(missions) &&
           reachedDepth >= getGoalDepth();
}

void VnMapEntity::Dungeon::accumulateSubMission(SubMissonKind kind, int targetId, int amount)
{
    // Both records receive the same event, so the two tallies advance from one call.
    subMissionRecord.accumulate(kind, targetId, amount);
    blockRecord.accumulate(kind, targetId, amount);
}

VnMapEntity::VnMapEntity() : VnEntity(kId)
{
    // Loaded on construction because readDungeons() looks up each mission in this table, for the
    // file as well as for server answers.
    missionMaster_.load();
}

std::optional<Dictionary> VnMapEntity::encodeToDictionary() const
{
    Dictionary dictionary{{"my_map_list", writeTable(mapTable, kMapFields)}};
    kStateFields.writeTo(*this, dictionary);
    // Kept apart from the lists inside the maps, since the answer for all dungeons fills this
    // table without creating any maps.
    dictionary.set("my_dungeon_list_all", writeTable(dungeonTable, kDungeonFields));
    return dictionary;
}

void VnMapEntity::decodeDictionary(const Dictionary& dictionary)
{
    // A map that the file lacks keeps what is held of it; the other lists are replaced.
    for (const Value& object : dictionary["my_map_list"].array()) {
        if (!object.ifDictionary())
            continue;
        // The two dungeon lists are filled here, and the read below leaves them alone because
        // their fields are write-only.
        Map map{.dungeons = readDungeons(object["my_dungeon_list"]),
                .dungeonsBefore = readDungeons(object["my_dungeon_befor_list"])};
        kMapFields.read(map, object);
        const int mapId = map.id;
        mapTable[mapId] = std::move(map);
    }
    kStateFields.read(*this, dictionary);
    // Emptied first, so that dungeons held from before do not mix with those in the dictionary.
    dungeonTable.clear();
    enter(dungeonTable, readDungeons(dictionary["my_dungeon_list_all"]));
}

// Works in two passes: the forms read each dungeon with bare mission ids, then every mission is
// replaced by its full record from the entity's own table.
std::vector<Dungeon> VnMapEntity::readDungeons(const Value& array) const
{
    std::vector<Dungeon> dungeons;
    listOf(kDungeonFields).read(dungeons, array);
    for (Dungeon& dungeon : dungeons) {
        for (MissionMaster& mission : dungeon.missions)
            mission = missionMaster_.getMissionMasterFromId(mission.id);
        // Has to follow the loop above, as it takes the highest id from the finished mission
        // records.
        dungeon.setLatestMissionID();
    }
    return dungeons;
}

std::optional<Dictionary> VnMapEntity::fetchRequestBody(VnAPI api) const
{
    // An empty dictionary is a request without parameters, whereas nullopt says that this entity
    // has no body for the api.
    switch (api) {
    case VnAPI::MapMaps:
    case VnAPI::MapRescue: return Dictionary();
    case VnAPI::MapList: return Dictionary{{"mm_id", nowMapId}};
    case VnAPI::MapListAll: return Dictionary{{"mm_id", kAllMaps}};
    case VnAPI::MapMissions: return Dictionary{{"dm_id", nowDungeonId}};
    default: return std::nullopt;
    }
}

void VnMapEntity::fetchResponseBody(const Dictionary& response, VnAPI api)
{
    // An answer whose body is not an object is dropped here, before any state changes.
    const Dictionary* body = response["body"].ifDictionary();
    if (!body)
        return;
    switch (api) {
    // This case changes the list in memory without a save of its own, unlike the other map lists.
    case VnAPI::MapMaps: kMapsListField.read(*this, *body); break;
    case VnAPI::MapList: applyMapList(*body); break;
    case VnAPI::MapListAll: applyAllDungeons(*body); break;
    case VnAPI::MapMissions: applyMissions(*body); break;
    case VnAPI::MapRescue:
        kRescueFields.read(*this, *body);
        save();
        break;
    default: break;
    }
}

void VnMapEntity::applyMapList(const Dictionary& body)
{
    // Both lists are checked before anything is touched, so half an answer cannot replace the
    // routes and leave the dungeons old.
    if (!body["routes"].ifArray() || !body["dungeons"].ifArray())
        return;

    // The answer is filed under the current map, not under an id that it carries. `nowMapId`
    // therefore has to be the same as when fetchRequestBody() wrote it into the request. A map not
    // yet held is created.
    Map& map = mapTable[nowMapId];
    map.id = nowMapId;
    kRouteList.read(map.routes, body["routes"]);
    // Locked routes are not kept. `routesBefore` is left alone, so the two lists can differ until
    // markRoutesShown() is called.
    std::erase_if(map.routes, [](const Route& route) { return !route.liberated; });
    map.dungeons = readDungeons(body["dungeons"]);
    // Removal comes before entering, so a dungeon that the server no longer lists disappears: with
    // 1, 2 and 3 held for this map and 1 and 3 in the answer, 2 is gone. Dungeons of other maps
    // stay.
    cleanupDungeonListAllWifhMapNo(kNowMap);
    enter(dungeonTable, map.dungeons);
    save();
}

void VnMapEntity::applyAllDungeons(const Dictionary& body)
{
    if (!body["dungeons"].ifArray())
        return;
    // Replaces the table of all dungeons, while the dungeon lists inside the maps keep their
    // contents.
    dungeonTable.clear();
    enter(dungeonTable, readDungeons(body["dungeons"]));
    save();
}

void VnMapEntity::applyMissions(const Dictionary& body)
{
    const Value& dungeon = body["dungeon"];
    if (!dungeon["missions"].ifArray())
        return;

    // Assigning a whole new value also drops the missions of the previous answer, so the list
    // below starts empty. These details are not among the stored fields, and nothing is saved
    // here.
    dungeonTreasures = {.dungeonId = toIntFromObject(dungeon["id"]),
                        .reachedDepth = toIntFromObject(dungeon["reached_depth"])};
    // The detail panel has a page for each element, so even one that is no object keeps its place.
    for (const Value& object : dungeon["missions"].array()) {
        MissionTreasures& mission = dungeonTreasures.missions.emplace_back();
        kMissionTreasuresFields.read(mission, object);
        // Must follow the read above, which supplies the mission id for the lookup.
        mission.master = missionMaster_.getMissionMasterFromId(mission.missionId);
    }
    kUnlimitedFields.read(dungeonTreasures.unlimited, dungeon["unlimited"]);
}

void VnMapEntity::cleanupDungeonListAllWifhMapNo(int mapId)
{
    // The id is resolved once, in the capture, and then compared with the map that each dungeon
    // belongs to.
    std::erase_if(dungeonTable, [id = resolve(mapId)](const auto& entry) { return entry.second.mapMasterId == id; });
}

void VnMapEntity::initStartingTitle()
{
    // Set before the call below, whose save() stores both ids.
    lastNormalMapId = kFirstMapId;
    setNowMapNo(kFirstMapId);
}

void VnMapEntity::setNowMapNo(int mapId)
{
    nowMapId = mapId;
    save();
}

void VnMapEntity::setDebugMap()
{
    // Without a map marked as the debug map, the current map stays and nothing is saved.
    if (const Maps* debugMap = findBy(maps, &Maps::event, VnMapMasterEntity::kDebugMap))
        setNowMapNo(debugMap->id);
}

// Picks the playable dungeon with the highest id and makes its map current. Given 5, 9 and 7 with
// 9 not playable, it answers 7. Ids that are not found are skipped, and 0 means that none
// qualified and the map is unchanged.
int VnMapEntity::setEventMap(const std::vector<int>& dungeonIds)
{
    const Dungeon* chosen = nullptr;
    for (const int dungeonId : dungeonIds) {
        const Dungeon* dungeon = getDungeonWithId(dungeonId);
        if (dungeon && dungeon->playable && (!chosen || dungeon->id > chosen->id))
            chosen = dungeon;
    }
    if (!chosen)
        return 0;
    // Skips the save when the map is already the current one.
    if (chosen->mapMasterId != nowMapId)
        setNowMapNo(chosen->mapMasterId);
    return chosen->id;
}

void VnMapEntity::markRoutesShown()
{
    // Uses find() because indexing would add an empty map for an id that is not held. After the
    // copy both lists agree, until a new answer changes the routes.
    if (const auto found = mapTable.find(nowMapId); found != mapTable.end())
        found->second.routesBefore = found->second.routes;
    save();
}

// Separate from markRoutesShown(), so that routes and dungeons can be marked as shown at different
// moments.
void VnMapEntity::markDungeonsShown()
{
    if (const auto found = mapTable.find(nowMapId); found != mapTable.end())
        found->second.dungeonsBefore = found->second.dungeons;
    save();
}

} // namespace velorn
