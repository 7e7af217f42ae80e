/*
 * Checks how the mission, dungeon group and event schedule masters turn loosely formed JSON into
 * typed fields, and how their lookups treat duplicates, misses and dates. The mission test reads
 * the installed file into its own object, the group test asks the manager that installMaster()
 * made reread it, and the schedule is decoded straight from text.
 */
#include "game/app/vn_game_manager.h"
#include "game/entity/entity_test.h"
#include "game/entity/map/vn_dungeon_group_master_entity.h"
#include "game/entity/map/vn_event_schedule_master_entity.h"
#include "game/entity/map/vn_mission_master_entity.h"
#include "game/tools/vn_date_tool.h"

namespace velorn {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

using MapMasterEntity = EntityTest;

TEST_F(MapMasterEntity, ReadsAMissionsListsFromArraysAndFromCommaTexts)
{
    using Type = VnMissionMasterEntity::PlayCondition::Type;
    // Conditions are read in threes, type first: "1,20,3,2,5,1,9" gives (20, UserRank, 3) and (5,
    // Quest, 1), and the 9 left over is dropped. The bare 7 in the list is skipped.
    installMaster<VnMissionMasterEntity>(R"({"my_mission_master_list": [7,
        {"id": 1, "dungeon_master_id": 3, "mission_index": 2, "play_conditions": "1,20,3,2,5,1,9", "souls": "",
         "treasures": [], "critical_rewards": "3,1,4", "sub_missions": [3, "1", 4]},
        {"id": 2, "dungeon_master_id": 3, "mission_index": 2, "condition_dungeon_master_id": 3,
         "condition_mission_index": 1}]})");

    const auto master = loadedEntity<VnMissionMasterEntity>();
    const auto mission = master.getMissionMasterFromIdMindex(3, 2);
    // Both missions have dungeon 3 and index 2; the first in the list wins.
    EXPECT_EQ(mission.id, 1);
    EXPECT_THAT(mission.playConditions, ElementsAre(FieldsAre(20, Type::UserRank, 3), FieldsAre(5, Type::Quest, 1)));
    // An empty text still yields one element, 0, whereas an empty array yields none.
    EXPECT_THAT(mission.souls, ElementsAre(0));
    EXPECT_THAT(mission.treasures, ElementsAre());
    EXPECT_EQ(mission.criticalRewards, mission.subMissions);
    // A miss returns a blank mission with id 0, not a null pointer.
    EXPECT_EQ(master.getMissionMasterFromIdMindex(2, 3).id, 0);
    EXPECT_TRUE(master.isExistNextMission(3, 1));
    EXPECT_FALSE(master.isExistNextMission(3, 2));
}

TEST_F(MapMasterEntity, TakesAGroupsDatesAsObjectsOrNumbers)
{
    installMaster<VnDungeonGroupMasterEntity>(R"({"my_dg_master_list": [{"id": 4, "end_date": 1900000000,
        "start_date": {"date": "2030-01-02 03:04:05", "timezone_type": 3, "timezone": "UTC"}}]})");

    const auto* group = VnEntityManager::master<VnDungeonGroupMasterEntity>().getDungeonGroupMasterWithId(4);
    ASSERT_TRUE(group);
    // The text form has no seconds, so 03:04:05 shows as 03:04.
    EXPECT_EQ(VnDateTool::dateFromTimeStamp(group->startDate), "2030-01-02 03:04");
    EXPECT_EQ(group->endDate, 1900000000);
}

TEST_F(MapMasterEntity, ListsTheEventsThatHaveNotEndedByTheServersClock)
{
    VnGameManager::getInstance().setServerTime(1000);
    VnEventScheduleMasterEntity schedule;
    schedule.decodeJson(R"({"master_list": [{"id": 1, "end_date": 999}, {"id": 2, "end_date": 1000},
                                            {"id": 3, "start_date": 2000, "end_date": 3000,
                                             "dungeon_master_ids": [71, "72"], "event_item_ids": "5,6"}]})");

    // An event still counts at the very second it ends, so 1000 stays and 999 goes. Event 3 is
    // listed although it starts only at 2000.
    EXPECT_THAT(schedule.getMasterList(), ElementsAre(schedule.getMaster(2), schedule.getMaster(3)));
    EXPECT_THAT(schedule.getMaster(3)->dungeonMasterIds, ElementsAre(71, 72));
    EXPECT_THAT(schedule.getMaster(3)->eventItemIds, ElementsAre()) << "the ids come only as an array";
}

} // namespace
} // namespace velorn
