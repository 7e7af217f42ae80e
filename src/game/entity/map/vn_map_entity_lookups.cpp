/*
 * Answers questions about the world map from the entity's stored state, without changing it. A
 * lookup for one map gets its record through visited and filters the record's lists; an unvisited
 * map yields empty lists, so callers need no check of their own. Matching the current lists
 * against the snapshot by id gives what is new, changed or already seen. Lookups across the world
 * walk `maps` instead, so a dungeon on a map that is not listed there goes unseen by them.
 * getDungeonWithId and isExistDungeonWithId read dungeonTable, which is held apart from the
 * per-map lists.
 */
#include "game/entity/fields.h"
#include "game/entity/item/vn_item_master_entity.h"
#include "game/entity/map/vn_map_entity.h"
#include "game/entity/vn_entity_manager.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace velorn {
namespace {

using Dungeon = VnMapEntity::Dungeon;
using Map = VnMapEntity::Map;
using Maps = VnMapEntity::Maps;
using Route = VnMapEntity::Route;

template <class Record>
const Record* withId(const std::vector<Record>& records, int id)
{
    return findBy(records, &Record::id, id);
}

/// Higher on the map first.
bool sort_position_y(const Dungeon& a, const Dungeon& b)
{
    return a.y > b.y;
}

// Copies the wanted records in their original order, so a caller may change the result without
// touching the entity.
template <class Record>
std::vector<Record> those(const std::vector<Record>& records, auto isWanted)
{
    std::vector<Record> wanted;
    std::ranges::copy_if(records, std::back_inserter(wanted), isWanted);
    return wanted;
}

/// The dungeons that the snapshot knows with another value of that figure.
std::vector<Dungeon> changedSinceSnapshot(const Map& map, int Dungeon::*figure)
{
    return those(map.dungeons, [&](const Dungeon& dungeon) {
        const Dungeon* before = withId(map.dungeonsBefore, dungeon.id);
        // A dungeon that the snapshot lacks is left out: it is new, not changed. A figure that
        // went down counts just as one that went up.
        return before && before->*figure != dungeon.*figure;
    });
}

} // namespace

const Map& VnMapEntity::visited(int mapId) const
{
    // Static, because a reference to it is returned and must outlive the call.
    static const Map kUnvisited;
    const auto found = mapTable.find(resolve(mapId));
    return found == mapTable.end() ? kUnvisited : found->second;
}

const Maps* VnMapEntity::getMaps(int mapId) const
{
    return withId(maps, resolve(mapId));
}

int VnMapEntity::getEventMapId() const
{
    // If several event maps are listed, the first one counts, and pagedMap withholds neighbours
    // from that one alone.
    const auto found = std::ranges::find_if(maps, &Maps::isEventMap);
    return found == maps.end() ? 0 : found->id;
}

const Maps* VnMapEntity::pagedMap() const
{
    return nowMapId == getEventMapId() ? nullptr : getMaps(kNowMap);
}

int VnMapEntity::getBeforeMap() const
{
    // Null for the event map or a shown map that is not listed; both give 0.
    const Maps* now = pagedMap();
    return now ? now->backId : 0;
}

int VnMapEntity::getNextMap() const
{
    const Maps* now = pagedMap();
    return now ? now->nextId : 0;
}

// In the master table a neighbour of 0 means that there is none, not the map that is shown.

bool VnMapEntity::isExistBeforeMap() const
{
    const int mapId = getBeforeMap();
    return mapId != 0 && isExistMapWithId(mapId);
}

bool VnMapEntity::isExistNextMap() const
{
    const int mapId = getNextMap();
    return mapId != 0 && isExistMapWithId(mapId);
}

int VnMapEntity::getItemHoldMap(int itemId) const
{
    const auto* item = VnEntityManager::master<VnItemMasterEntity>().getItemMasterFromId(itemId);
    if (!item || itemId <= 0)
        return 0;
    // The order of the recommendations outranks the order of the maps. If the item recommends
    // dungeon 7 and then 3, with 3 on the first map and 7 on the second, and both qualify, the
    // answer is the second map.
    for (const auto& [dungeonId, minimumMissionIndex] : item->recommend) {
        for (const Maps& map : maps) {
            const Dungeon* dungeon = withId(visited(map.id).dungeons, dungeonId);
            if (dungeon && dungeon->playable && dungeon->missionIndex >= minimumMissionIndex)
                return map.id;
        }
    }
    return 0;
}

const Dungeon* VnMapEntity::getDungeonWithId(int dungeonId) const
{
    const auto found = dungeonTable.find(dungeonId);
    return found == dungeonTable.end() ? nullptr : &found->second;
}

bool VnMapEntity::isExistDungeonWithId(int dungeonId, int minimumMissionIndex) const
{
    const Dungeon* dungeon = getDungeonWithId(dungeonId);
    // Being liberated is enough here; the dungeon need not be playable.
    return dungeonId > 0 && dungeon && dungeon->liberated && dungeon->missionIndex >= minimumMissionIndex;
}

bool VnMapEntity::isRescueDungeon(int dungeonId) const
{
    return rescueUpdated && std::ranges::count(rescueDungeonIds, dungeonId) > 0;
}

int VnMapEntity::getBaseDungeonId() const
{
    // Takes the first dungeon in stored order whatever its id, whereas getTopDungeonId passes over
    // entries whose id is 0.
    const auto& dungeons = visited(kNowMap).dungeons;
    return dungeons.empty() ? 0 : dungeons.front().id;
}

int VnMapEntity::getTopDungeonId() const
{
    for (const Dungeon& dungeon : visited(kNowMap).dungeons) {
        if (dungeon.id != 0)
            return dungeon.id;
    }
    return 0;
}

int VnMapEntity::getLatestDungeonID(int mapId) const
{
    int latestDungeonId = 0;
    int latestMissionId = 0;
    for (const Dungeon& dungeon : visited(mapId).dungeons) {
        // Starting from 0 leaves out a dungeon whose latestMissionId is 0, and the strict
        // comparison keeps the earlier dungeon on a tie: playable dungeons with 12, 30 and 30 give
        // the second.
        if (dungeon.playable && dungeon.latestMissionId > latestMissionId) {
            latestDungeonId = dungeon.id;
            latestMissionId = dungeon.latestMissionId;
        }
    }
    return latestDungeonId;
}

bool VnMapEntity::isExistDoNotPlayDungeon() const
{
    // Looks on every listed map, not just the one shown, for a dungeon that can be chosen but was
    // never played.
    return std::ranges::any_of(maps, [this](const Maps& map) {
        return std::ranges::any_of(visited(map.id).dungeons,
                                   [](const Dungeon& dungeon) { return dungeon.playable && dungeon.reached == 0; });
    });
}

bool VnMapEntity::isExistGuerrillaDungeon() const
{
    const auto isOpenGuerrilla = [](const Dungeon& dungeon) {
        return dungeon.type == DungeonType::Endless && dungeon.playable;
    };
    return std::ranges::any_of(maps, [&](const Maps& map) {
        // Endless dungeons on a debug map are not counted.
        return map.event != VnMapMasterEntity::kDebugMap &&
               std::ranges::any_of(visited(map.id).dungeons, isOpenGuerrilla);
    });
}

bool VnMapEntity::isClearDungeon(int dungeonId, int minimumMissionIndex) const
{
    return std::ranges::any_of(maps, [&](const Maps& map) {
        const Dungeon* dungeon = withId(visited(map.id).dungeons, dungeonId);
        // A minimum of 0 is met by a dungeon with nothing cleared, as long as a listed map holds
        // it.
        return dungeon && dungeon->completedMissionIndex >= minimumMissionIndex;
    });
}

std::vector<int> VnMapEntity::getDungeonSortIndexList(const std::vector<Dungeon>& dungeons)
{
    std::vector<int> places(dungeons.size());
    std::iota(places.begin(), places.end(), 0);
    // Sorts places rather than dungeons, so the results still index the caller's list. Heights of
    // 10, 40 and 40 give 1, 2, 0; the stable sort keeps equal heights in list order.
    std::ranges::stable_sort(places, [&](int a, int b) { return sort_position_y(dungeons[a], dungeons[b]); });
    return places;
}

std::vector<Route> VnMapEntity::getNewRootList(int mapId) const
{
    const Map& map = visited(mapId);
    // Together with getOpeningRootList this splits the current routes in two by id alone; whether
    // a route is liberated plays no part.
    return those(map.routes, [&](const Route& route) { return withId(map.routesBefore, route.id) == nullptr; });
}

bool VnMapEntity::isChangedRootCount(int mapId) const
{
    const Map& map = visited(mapId);
    // Compares sizes only, so one route replaced by another goes unnoticed here, though
    // getNewRootList would report it.
    return map.routes.size() != map.routesBefore.size();
}

std::vector<Route> VnMapEntity::getOpeningRootList(int mapId) const
{
    const Map& map = visited(mapId);
    return those(map.routes, [&](const Route& route) { return withId(map.routesBefore, route.id) != nullptr; });
}

std::vector<Dungeon> VnMapEntity::getNewDungeonList(int mapId) const
{
    const Map& map = visited(mapId);
    return those(map.dungeons, [&](const Dungeon& dungeon) {
        const Dungeon* before = withId(map.dungeonsBefore, dungeon.id);
        // A dungeon missing from the snapshot counts as not liberated then, so it is listed once
        // it is liberated. One that was liberated in the snapshot and no longer is gets listed
        // too.
        return dungeon.liberated != (before && before->liberated);
    });
}

std::vector<Dungeon> VnMapEntity::getOpeningDungeonList(int mapId) const
{
    const Map& map = visited(mapId);
    std::vector<Dungeon> opening =
        those(map.dungeonsBefore, [&](const Dungeon& before) { return withId(map.dungeons, before.id) != nullptr; });
    for (const Dungeon& dungeon : map.dungeons) {
        if (dungeon.liberated && !withId(map.dungeonsBefore, dungeon.id))
            opening.push_back(dungeon);
    }
    return opening;
}

std::vector<Dungeon> VnMapEntity::getClearDungeonList(int mapId) const
{
    return changedSinceSnapshot(visited(mapId), &Dungeon::completedMissionIndex);
}

std::vector<Dungeon> VnMapEntity::getNewMissionDungeonList(int mapId) const
{
    return changedSinceSnapshot(visited(mapId), &Dungeon::missionIndex);
}

} // namespace velorn
