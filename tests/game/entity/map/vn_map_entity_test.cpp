/*
 * Feeds hand-written answers to a VnMapEntity and checks what a map screen could then read from
 * it. The fixture installs small master tables and the list of maps, and the tests go on with
 * answers for dungeons, routes, missions and rescues. Calls to loadedEntity() stand for the next
 * scene, where state has to come back from storage. What counts as new, opened or cleared is a
 * difference between the latest answer and the snapshot that the mark calls save, so the order of
 * answers and marks decides the results.
 */
#include "game/entity/entity_test.h"
#include "game/entity/item/vn_item_master_entity.h"
#include "game/entity/map/vn_map_entity.h"

namespace velorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Route 1 and dungeon 11 are open, route 2 and dungeon 12 closed, so each list has one entry to
// show and one to hold back.
constexpr auto kFirstVisit = R"({"routes": [{"id": 1, "liberated": true}, {"id": 2, "liberated": false}], "dungeons": [
    {"id": 11, "liberated": true, "playable": true, "reached": 8, "mission_index": 1, "missions": [101, 102]},
    {"id": 12, "liberated": false, "missions": [103]}]})";

// Reached rises from 8 to 30, the goal depth of mission 101, and mission_index from 1 to 2.
// Dungeon 13 is liberated but has neither missions nor the playable mark, which the lookups must
// tell apart from dungeon 12.
constexpr auto kAfterClearing =
    R"({"routes": [{"id": 1, "liberated": true}, {"id": 2, "liberated": true}], "dungeons": [
    {"id": 11, "liberated": true, "playable": true, "reached": 30, "mission_index": 2, "completed_mission_index": 1,
     "missions": [101, 102]},
    {"id": 12, "liberated": true, "playable": true, "mission_index": 1, "missions": [103]},
    {"id": 13, "liberated": true}]})";

// Keeps the order of the records, so one ElementsAre checks both which records are listed and how
// they are sorted.
std::vector<int> ids(const auto& records)
{
    std::vector<int> found;
    found.reserve(records.size());
    for (const auto& record : records)
        found.push_back(record.id);
    return found;
}

class MapEntity : public EntityTest {
protected:
    MapEntity()
    {
        // Map 2 names map 3 as its successor, but there is no such row and no such map in the
        // answer below, so paging has to end at map 2.
        installMaster<VnMapMasterEntity>(R"({"my_map_master_list": [{"id": 1, "next_id": 2, "name": "Hills"},
            {"id": 2, "back_id": 1, "next_id": 3}, {"id": 7, "back_id": 1}, {"id": 9}]})");
        installMaster<VnRouteMasterEntity>(R"({"my_route_master_list": [{"id": 2, "from_master_id": 11,
            "to_master_id": 12}]})");
        // The y values 10, 90 and 50 are out of step with the ids, so sorting by position cannot
        // pass by accident. Dungeon 71 is the only row with a type.
        installMaster<VnDungeonMasterEntity>(R"({"my_dungeon_master_list": [
            {"id": 11, "map_master_id": 1, "y": 10, "dungeon_name": "Pit"}, {"id": 12, "map_master_id": 1, "y": 90},
            {"id": 13, "map_master_id": 1, "y": 50}, {"id": 21, "map_master_id": 2},
            {"id": 71, "map_master_id": 7, "type": 1}, {"id": 72, "map_master_id": 7}, {"id": 73, "map_master_id": 7}]})");
        installMaster<VnMissionMasterEntity>(R"({"my_mission_master_list": [{"id": 101, "goal_depth": 30},
            {"id": 102, "goal_depth": 60}, {"id": 103, "name": "Deeper"}]})");
        // Members are constructed before the constructor's body runs, thus before the masters
        // above exist. Building the entity again lets it start with them in place.
        map = VnMapEntity();
        // Maps 9 and 7 both carry an event. The paging test expects 7 to become the event map,
        // although 9 is listed first.
        answer(map, VnAPI::MapMaps,
               R"({"maps": [{"id": 1}, {"id": 2}, {"id": 9, "event": 999}, {"id": 7, "event": 4}]})");
    }

    VnMapEntity map;
};

TEST_F(MapEntity, ShowsWhatChangedAsNewUntilTheSnapshotIsSaved)
{
    answer(map, VnAPI::MapList, kFirstVisit);
    EXPECT_THAT(ids(map.getNewRootList()), ElementsAre(1));
    EXPECT_THAT(ids(map.getOpeningDungeonList()), ElementsAre(11));
    EXPECT_TRUE(map.isChangedRootCount());
    // Routes and dungeons are marked separately. Both marks must come before the second answer, or
    // its changes would not be measured against the first visit.
    map.markRoutesShown();
    EXPECT_FALSE(map.isChangedRootCount());
    map.markDungeonsShown();
    answer(map, VnAPI::MapList, kAfterClearing);

    auto nextScene = loadedEntity<VnMapEntity>();
    ASSERT_THAT(ids(nextScene.getNewRootList()), ElementsAre(2));
    EXPECT_EQ(nextScene.getNewRootList()[0].toMasterId, 12);
    EXPECT_THAT(ids(nextScene.getOpeningRootList()), ElementsAre(1));
    EXPECT_THAT(ids(nextScene.getNewDungeonList()), ElementsAre(12, 13));
    EXPECT_THAT(ids(nextScene.getClearDungeonList()), ElementsAre(11));
    // Dungeon 11 moved on to its second mission and dungeon 12 gained its first one. Dungeon 13
    // has no mission and stays out.
    EXPECT_THAT(ids(nextScene.getNewMissionDungeonList()), ElementsAre(11, 12));
    ASSERT_THAT(ids(nextScene.getOpeningDungeonList()), ElementsAre(11, 12, 13));
    EXPECT_EQ(nextScene.getOpeningDungeonList()[0].reached, 8) << "drawn as it was before";

    EXPECT_TRUE(nextScene.isChangedRootCount());
    nextScene.markRoutesShown();
    EXPECT_THAT(loadedEntity<VnMapEntity>().getNewRootList(), IsEmpty());
    EXPECT_FALSE(loadedEntity<VnMapEntity>().isChangedRootCount());
    // Marking the routes leaves the dungeon half of the snapshot alone, so dungeon 11 still counts
    // as just cleared.
    EXPECT_THAT(ids(loadedEntity<VnMapEntity>().getClearDungeonList()), ElementsAre(11));
}

TEST_F(MapEntity, CopiesDescriptionsFromTheMastersOfTheDayItIsRead)
{
    answer(map, VnAPI::MapList, kFirstVisit);
    // Replaces the whole dungeon table by a single row: dungeon 11 has a new name, and dungeon 12
    // has no row at all.
    installMaster<VnDungeonMasterEntity>(R"({"my_dungeon_master_list": [{"id": 11, "dungeon_name": "Old Pit"}]})");

    const auto later = loadedEntity<VnMapEntity>();
    VnMapEntity::Dungeon pit = *later.getDungeonWithId(11);
    EXPECT_EQ(pit.dungeonName, "Old Pit");
    // The last entry of missions counts here, although mission_index is still 1.
    EXPECT_EQ(pit.latestMissionId, 102);
    EXPECT_TRUE(later.getDungeonWithId(12)) << "a dungeon that the master lacks keeps its id";
    EXPECT_EQ(later.getMaps(1)->name, "Hills");

    pit.reachedDepth = 30;
    // Mission numbers count from 1, so 0 and 3 lie outside the two missions and give goal 0, not
    // cleared. At a depth of 30, mission 1 with goal 30 is cleared because equality is enough,
    // while mission 2 needs 60.
    for (const auto& [mission, goal, cleared] :
         {std::tuple(0, 0, false), {1, 30, true}, {2, 60, false}, {3, 0, false}}) {
        pit.selectedMissionNumber = mission;
        EXPECT_EQ(std::pair(pit.getGoalDepth(), pit.isClearedMission()), std::pair(goal, cleared)) << mission;
    }
}

TEST_F(MapEntity, ReplacesOnlyWhatAnAnswerCovers)
{
    answer(map, VnAPI::MapListAll, R"({"dungeons": [{"id": 13}, {"id": 21}]})");
    EXPECT_THAT(map.getDungeonList(), IsEmpty());
    answer(map, VnAPI::MapList, kFirstVisit);
    // The masters put dungeon 13 on map 1, whose new list has only 11 and 12, so it goes. Dungeon
    // 21 is on map 2, which this answer does not cover.
    EXPECT_FALSE(map.getDungeonWithId(13)) << "no longer on this map";
    EXPECT_TRUE(map.getDungeonWithId(21));

    // Comparing the whole encoded state shows that an answer with only routes, only dungeons, no
    // keys or no body changes nothing.
    const auto before = map.encodeToDictionary();
    answer(map, VnAPI::MapList, R"({"routes": []})");
    answer(map, VnAPI::MapList, R"({"dungeons": []})");
    answer(map, VnAPI::MapListAll, "{}");
    answer(map, VnAPI::MapMaps, "");
    EXPECT_EQ(map.encodeToDictionary(), before);

    map.decodeDictionary(
        engine::Dictionary{{"my_map_list", engine::Array{engine::Dictionary{{"map_master_id", "2"}}}}});
    EXPECT_THAT(ids(map.getDungeonList(1)), ElementsAre(11, 12)) << "a map that the file lacks is kept";
    EXPECT_THAT(map.getDungeonList(2), IsEmpty());
    EXPECT_THAT(map.dungeonTable, IsEmpty());
}

TEST_F(MapEntity, AnswersTheLookupsOfTheMapAndTheHomeBase)
{
    // The numbers are read as pairs of dungeon and mission. Item 6 wants mission 3 of dungeon 11,
    // which has two missions, so it has no map.
    installMaster<VnItemMasterEntity>(R"({"my_item_master_list": [{"master_id": 5, "recommend": "13,0,11,2"},
                                                                  {"master_id": 6, "recommend": "11,3"}]})");
    answer(map, VnAPI::MapList, kFirstVisit);
    EXPECT_FALSE(map.isExistDoNotPlayDungeon());
    EXPECT_FALSE(map.isExistDungeonWithId(12, 0));
    EXPECT_EQ(map.getLatestDungeonID(), 11);

    answer(map, VnAPI::MapList, kAfterClearing);
    EXPECT_TRUE(map.isExistDoNotPlayDungeon());
    EXPECT_TRUE(map.isExistDungeonWithId(11, 2));
    EXPECT_FALSE(map.isExistDungeonWithId(11, 3));
    EXPECT_TRUE(map.isClearDungeon(11, 1));
    EXPECT_FALSE(map.isClearDungeon(11, 2));
    EXPECT_EQ(map.getLatestDungeonID(), 12);
    EXPECT_EQ(map.getItemHoldMap(5), 1);
    EXPECT_EQ(map.getItemHoldMap(6), 0);
    // Indexes into the list, highest y first: 90 is at index 1, 50 at index 2 and 10 at index 0.
    EXPECT_THAT(VnMapEntity::getDungeonSortIndexList(map.getDungeonList()), ElementsAre(1, 2, 0));

    // With updated false the ids must be ignored, even though 11 is listed.
    answer(map, VnAPI::MapRescue, R"({"updated": false, "dm_ids": [11]})");
    EXPECT_FALSE(map.isRescueDungeon(11));
    answer(map, VnAPI::MapRescue, R"({"updated": true, "dm_ids": [11]})");
    EXPECT_TRUE(loadedEntity<VnMapEntity>().isRescueDungeon(11));
}

TEST_F(MapEntity, PagesThroughNormalMapsAndTurnsToTheNewestOpenEventDungeon)
{
    EXPECT_EQ(std::pair(map.isExistBeforeMap(), map.isExistNextMap()), std::pair(false, true));
    map.setNowMapNo(map.getNextMap());
    EXPECT_EQ(std::pair(map.isExistBeforeMap(), map.isExistNextMap()), std::pair(true, false));

    constexpr auto kEvent = R"({"routes": [], "dungeons": [{"id": 71, "playable": true}, {"id": 72, "playable": true},
                                                           {"id": 73}]})";
    answer(map, VnAPI::MapListAll, kEvent);
    // Dungeon 73 is not playable and 99 is unknown, so the call returns 0 and leaves the current
    // map at 2.
    EXPECT_EQ(map.setEventMap({73, 99}), 0);
    EXPECT_EQ(map.nowMapId, 2);
    EXPECT_EQ(map.setEventMap({71, 72, 73}), 72);
    EXPECT_EQ(loadedEntity<VnMapEntity>().nowMapId, map.getEventMapId());
    EXPECT_EQ(map.getBeforeMap(), 0);

    EXPECT_EQ(request(map, VnAPI::MapList), R"({"mm_id":7})");
    // MapListAll alone does not fill the current map's list, so dungeon 71 counts only after the
    // MapList answer.
    EXPECT_FALSE(map.isExistGuerrillaDungeon());
    answer(map, VnAPI::MapList, kEvent);
    EXPECT_TRUE(map.isExistGuerrillaDungeon());
}

TEST_F(MapEntity, KeepsWhatTheChosenDungeonOffersUntilAWholeAnswerReplacesIt)
{
    // The list mixes bare numbers with objects: mission 5 is kept as a mission with just an id,
    // while the bare item 3 is dropped.
    answer(map, VnAPI::MapMissions, R"({"dungeon": {"id": 12, "reached_depth": 44, "missions": [5,
        {"id": 103, "stamina": 6, "items": [{"id": 9, "type": 4}, 3], "souls": [{"id": 2, "rarity": 5}]}],
        "unlimited": {"uid": 8, "username": "Ada", "reached_depth": 900}}})");
    // Names a dungeon but brings no missions, so it must not overwrite any of the offers of
    // dungeon 12.
    answer(map, VnAPI::MapMissions, R"({"dungeon": {"id": 11}})");

    const auto& offers = map.dungeonTreasures;
    EXPECT_EQ(std::pair(offers.dungeonId, offers.reachedDepth), std::pair(12, 44));
    EXPECT_THAT(offers.unlimited, testing::FieldsAre(8, "Ada", 900));
    ASSERT_EQ(offers.missions.size(), 2U);
    EXPECT_EQ(offers.missions[1].master.name, "Deeper");
    EXPECT_THAT(ids(offers.missions[1].items), ElementsAre(9));
    EXPECT_THAT(offers.missions[1].souls, ElementsAre(testing::FieldsAre(5, 2)));
}

} // namespace
} // namespace velorn
