/*
 * Checks the rescue entity from both sides: the victims a player can help, and the player's own
 * call for help with its status and log. Victims and status are read back through loadedEntity, so
 * they must survive a change of scene. For the call itself the entity works on a dig_system that
 * it is given by pointer, reading the request from it and writing the wait back.
 */
#include "game/dig/dig_system.h"
#include "game/entity/entity_test.h"
#include "game/entity/social/vn_victim_entity.h"

namespace velorn {
namespace {

using VictimEntity = EntityTest;

TEST_F(VictimEntity, PlacesEachVictimInTheMissionOfItsKey)
{
    VnVictimEntity rescue;
    // Key "3" wins over mission_index 9, so uid 7 is found at mission 3 and nobody at 9. Key "0"
    // gives no place, so uid 8 goes to its mission_index, 5. The empty object that follows leaves
    // both victims in place.
    answer(rescue, VnAPI::VictimList, R"({"dungeon": {"dm_id": 4, "victims": {"3": {"uid": 7, "mission_index": 9},
                                                                              "0": {"uid": 8, "mission_index": 5}}}})");
    answer(rescue, VnAPI::VictimList, "{}");
    EXPECT_EQ(rescue.getVictimFromUid(7).dmId, 4);

    const auto nextScene = loadedEntity<VnVictimEntity>();
    for (const auto& [mission, uid] : {std::pair(3, 7), {5, 8}, {9, 0}})
        EXPECT_EQ(nextScene.getVictimFromMissionIndex(mission).uid, uid);
}

TEST_F(VictimEntity, AnnouncesEachChangeOfTheOwnRequestOnce)
{
    VnVictimEntity rescue;
    answer(rescue, VnAPI::VictimCheck, R"({"victim": {"status": 1, "username": "Ada"}})");
    rescue.status.informed = true;
    // The status is still 1, so informed stays set. The 40 is not taken over: the count stands at
    // 1 after these answers. Status 2 is a change, which sets the count to 0 and clears informed,
    // so the news is told again.
    answer(rescue, VnAPI::VictimCheck, R"({"victim": {"status": 1, "count": 40}})");
    answer(rescue, VnAPI::VictimCheck, "{}");

    rescue = loadedEntity<VnVictimEntity>();
    EXPECT_EQ(std::tuple(rescue.status.count, rescue.status.informed, rescue.status.username), std::tuple(1, true, ""));
    answer(rescue, VnAPI::VictimCheck, R"({"victim": {"status": 2}})");
    EXPECT_EQ(std::pair(rescue.status.count, rescue.status.informed), std::pair(0, false));
}

TEST_F(VictimEntity, CallsForHelpFromWhereThePartyFell)
{
    // The entity gets a pointer to this object, so it is declared first and outlives the entity.
    dig_system system;
    system.dungeonId = 4;
    system.missionNo = 2;
    system.setDigDepth(12.9F);
    system.deck.units[0].masterId = 6;
    system.deck.units[0].skillIds = {31, 32};
    system.rescue.message = "Help!";
    VnVictimEntity rescue;
    rescue.setDigSystem(&system);

    // Every number is sent as text. Depth 12.9 is cut to 12, not rounded, and of the skills 31 and
    // 32 only the first goes out.
    EXPECT_EQ(*rescue.fetchRequestBody(VnAPI::VictimAdd),
              json(R"({"dm_id": "4", "mission_index": "2", "depth": "12", "um_id": "6", "sm_id": "31",
                       "message": "Help!"})")
                  .dictionary());
    answer(rescue, VnAPI::VictimAdd, "");
    EXPECT_GT(system.rescueRequestWait, 0) << "no body, so not taken";
    answer(rescue, VnAPI::VictimAdd, R"({"timeleft": 0})");
    EXPECT_EQ(system.rescueRequestWait, 0);
}

TEST_F(VictimEntity, ReadsWhoCameToTheRescue)
{
    VnVictimEntity rescue;
    // The bare 1 is no log entry and is dropped, while the "4" in the deck is read as a number.
    answer(rescue, VnAPI::VictimLogs, R"({"logs": [1, {"rescued_date": 50, "failed_num": 2, "deck_info": [3, "4"],
        "rescued_by_user": {"username": "Bo", "uid": 9, "last_access": 60, "lv": 7, "friend": true,
                            "leader_unit_master_id": 3, "leader_unit_level": 20}}]})");
    EXPECT_THAT(rescue.rescueLogs,
                testing::ElementsAre(testing::FieldsAre(50, "Bo", 9, 60, 2, 7, true, 3, 20, std::vector{3, 4})));
}

} // namespace
} // namespace velorn
