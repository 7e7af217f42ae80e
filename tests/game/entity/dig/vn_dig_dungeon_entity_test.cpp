/*
 * Checks how the run entity turns a dig_system into the bodies of its requests and writes the
 * answers back into that state. The fixture installs small master files and a map, selects a
 * mission and binds the run to the dig state and the selections; the tests then change the state
 * and build a body, or feed an answer and read the state. Masters and map have to be in place
 * before the dungeon is chosen.
 */
#include "common/stored_file.h"
#include "engine/base/digest.h"
#include "game/dig/dig_item.h"
#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"
#include "game/entity/dig/vn_dig_dungeon_entity.h"
#include "game/entity/entity_test.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/social/vn_friend_entity.h"
#include "game/tools/text_format.h"

#include <span>

namespace velorn {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kNormalDungeon = 1;
constexpr int kEventDungeon = 2;
constexpr int kJewel = 501;
constexpr int kMateria = 601;
constexpr int kOre = 701;
constexpr auto kItem = REWARD_TYPE::Item;
constexpr auto kCoin = REWARD_TYPE::Coin;

// The tab and the blank in the name are there for the digest, which is taken over text without
// white space, even inside strings.
constexpr auto kSecondMission = R"({"dungeon": {"name": "The\tPit", "mission": {"index": 2, "from": 35, "to": 60}}})";

class DigRunEntity : public EntityTest {
protected:
    // Missions 1 to 3 of each dungeon meet end to end at 0, 30, 60 and 90. The map says that
    // mission 1 of dungeon 1 is cleared, which leaves mission 2 as the one being played.
    DigRunEntity()
    {
        installMaster<VnItemMasterEntity>(R"({"my_item_master_list": [{"master_id": 501, "type": 7},
            {"master_id": 601, "type": 6}, {"master_id": 701, "type": 1}, {"master_id": 801, "type": 11}]})");
        installMaster<VnDungeonMasterEntity>(R"({"my_dungeon_master_list": [{"id": 1}, {"id": 2, "type": 3}]})");
        installMaster<VnMissionMasterEntity>(R"({"my_mission_master_list": [
            {"id": 1, "dungeon_master_id": 1, "mission_index": 1, "goal_depth": 30},
            {"id": 2, "dungeon_master_id": 1, "mission_index": 2, "start_depth": 30, "goal_depth": 60,
             "critical_rewards": "77,5,88", "completed_rewards": "2,1,1,0,50, 1,0,4,501,2, 1,2,1,0,9"},
            {"id": 3, "dungeon_master_id": 1, "mission_index": 3, "start_depth": 60, "goal_depth": 90},
            {"id": 4, "dungeon_master_id": 2, "mission_index": 1, "goal_depth": 30, "completed_rewards": "1,1,1,0,5"},
            {"id": 5, "dungeon_master_id": 2, "mission_index": 2, "start_depth": 30, "goal_depth": 60,
             "completed_rewards": "2,2,4,801,9,1,0,10"},
            {"id": 6, "dungeon_master_id": 2, "mission_index": 3, "start_depth": 60, "goal_depth": 90,
             "completed_rewards": "1,1,4,501,1"}]})");
        VnMapEntity map;
        answer(map, VnAPI::MapListAll, R"({"dungeons": [{"id": 1, "completed_mission_index": 1, "missions": [1, 2, 3]},
                                                        {"id": 2, "missions": [4, 5, 6]}]})");

        system.initialize();
        system.setCurDungeon(kNormalDungeon, 2);
        run.emplace().setDigSystem(system, selections);
    }

    engine::Value body(VnAPI api) const { return run->fetchRequestBody(api).value(); }

    // A count of 0 leaves the kind registered without a block; the report must leave such a kind
    // out.
    void breakBlocks(int kind, int count)
    {
        system.dungeon.accumulateSubMission(SubMissonKind::Block, kind, MissionRecordSub::kRegistered);
        if (count > 0)
            system.dungeon.accumulateSubMission(SubMissonKind::Block, kind, count);
    }

    dig_system system;
    VnFllowEntity selections;
    std::optional<VnDigDungeonEntity> run;
};

TEST_F(DigRunEntity, StartsAsARescueOrARestartButNeverBoth)
{
    system.partnerUid = 9;
    system.deck.units[1].unitId = "u2";
    EXPECT_EQ(body(VnAPI::DungeonStart),
              json(R"({"dm_id": 1, "mission_index": 2, "huid": 9, "units": ["", "u2", "", "", ""]})"));

    system.rescue.setVictim(44, 12, 3, "Help");
    EXPECT_EQ(body(VnAPI::DungeonStart)["v_id"], 44);
    // The victim is still set, and the restart wins: v_id is left out of the body.
    system.restartFlag = true;
    EXPECT_EQ(body(VnAPI::DungeonStart)["restart"], "true");
    EXPECT_TRUE(body(VnAPI::DungeonStart)["v_id"].isNone());
}

TEST_F(DigRunEntity, FillsTheDigStateFromTheStartAnswer)
{
    answer(*run, VnAPI::DungeonStart, R"({"dungeon": {
        "mission": {"index": 2, "from": 35, "to": 61, "reached_depth": 41}, "breakpoints": [201, 0, 0, 0, 3],
        "segments": [{"environment": 4, "templates": [{"id": 7, "length": 2}, {"id": 0, "length": 3}],
                      "block_probabilities": [{"id": 5, "probability": 20}], "color_probabilities": [50, 30]}]},
        "victims": [{"uid": 5, "primary": true}, {"uid": 6, "depth": 40, "um_id": 3, "message": "Here!"}],
        "sub_mission": {"type": 2, "id": 101, "value": 4}, "sub_mission_rewards": [{"id": 501, "type": 4, "num": 1}],
        "rescue": 1234, "continue_prices": [{"price": 1, "energy": -1, "hitpoint": 50, "continue_type": 2}]})");

    EXPECT_EQ(std::tuple(system.missionIndex, system.speedBase, system.dungeon.reachedDepthBefore),
              std::tuple(2, 35, 41));
    // The answer's start of 35 replaces the master's 30 for the current mission, while the goal
    // stays at the master's 60 and not the answer's 61. The neighbours come from the masters, and
    // -1 marks an empty slot.
    EXPECT_THAT(std::span(system.missionFrom).first(5), ElementsAre(-1, 0, 35, 60, -1));
    EXPECT_THAT(std::span(system.missionTo).first(5), ElementsAre(-1, 30, 60, 90, -1));
    EXPECT_EQ(std::tuple(system.bgNo, system.loopCount, system.getNextRescueTime()), std::tuple(201, 3, 1234));
    // Each template is repeated by its length, so 7 x 2 and 0 x 3 make five entries. Colours get
    // their numbers from their place, starting at 1.
    EXPECT_THAT(system.getCurDungeonMaster()->segments,
                ElementsAre(FieldsAre(4, 3, ElementsAre(7, 7, 0, 0, 0), ElementsAre(FieldsAre(5, 20)),
                                      ElementsAre(FieldsAre(1, 50), FieldsAre(2, 30)))));
    EXPECT_THAT(system.rescue.victims[0], FieldsAre(6, 40, 3, "Here!", false));
    EXPECT_EQ(std::tuple(system.subMissionKind, system.subMissionValue, system.subMissionTarget),
              std::tuple(SubMissonKind::Monster, 101, 4));
    EXPECT_THAT(system.subMissionRewards, ElementsAre(Reward{kJewel, kItem, 1}));
    EXPECT_THAT(system.continuePrices, ElementsAre(FieldsAre(1, -1, 50, 2)));
    EXPECT_EQ(system.getCriticalRewards(), 77) << "the unpaired 88 is dropped";
    // Each group reads kind, count and then type, id and number per reward. Group 2,1,1,0,50 is of
    // kind 2 and skipped; 1,0,4,501,2 yields two of item 501, its count of 0 being read as one
    // reward; 1,2,1,0,9 claims two rewards but holds one, so reading stops there.
    EXPECT_THAT(system.missionRewards, ElementsAre(FieldsAre(2, ElementsAre(Reward{kJewel, kItem, 2}))))
        << "only first-clear groups, up to the one that runs past the list";
}

TEST_F(DigRunEntity, PromisesRewardsForUnclearedMissionsAndForEveryMissionLeftInAnEvent)
{
    system.dungeon.completedMissionIndex = 2;
    answer(*run, VnAPI::DungeonStart, kSecondMission);
    EXPECT_THAT(system.missionRewards, IsEmpty());

    system.setCurDungeon(kEventDungeon, 2);
    answer(*run, VnAPI::DungeonStart, kSecondMission);
    // In an event a group of kind 2 counts as well. Its item 801, which the item master gives type
    // 11, is left out and the 10 coins stay.
    EXPECT_THAT(system.missionRewards, ElementsAre(FieldsAre(2, ElementsAre(Reward{0, kCoin, 10})),
                                                   FieldsAre(3, ElementsAre(Reward{kJewel, kItem, 1}))));
}

TEST_F(DigRunEntity, PromisesAnEventsMissionBeyondAFullWindowToo)
{
    constexpr int kLongEvent = 3;
    std::string missions;
    // Each mission's reward number equals its index, so the expected lists show which missions
    // they came from. Mission 29 runs from 290 to 300, as the answer below says.
    for (int index = 1; index <= kMissionSlots; ++index) {
        missions += formatText(R"(%s{"id": %d, "dungeon_master_id": 3, "mission_index": %d, "start_depth": %d,
                                  "goal_depth": %d, "completed_rewards": "1,1,4,501,%d"})",
                               index == 1 ? "" : ",", 100 + index, index, index * 10, index * 10 + 10, index);
    }
    installMaster<VnMissionMasterEntity>(R"({"my_mission_master_list": [)" + missions + "]}");
    installMaster<VnDungeonMasterEntity>(R"({"my_dungeon_master_list": [{"id": 3, "type": 2}]})");
    system.setCurDungeon(kLongEvent, 29);
    run.emplace().setDigSystem(system, selections);

    answer(*run, VnAPI::DungeonStart, R"({"dungeon": {"mission": {"index": 29, "from": 290, "to": 300}}})");
    // Mission 30 still has to be promised, although 30 is an index that the mission tables have no
    // slot for.
    EXPECT_THAT(system.missionRewards, ElementsAre(FieldsAre(29, ElementsAre(Reward{kJewel, kItem, 29})),
                                                   FieldsAre(30, ElementsAre(Reward{kJewel, kItem, 30}))));
}

TEST_F(DigRunEntity, HoldsAWildStartAnswerWithinItsTables)
{
    // The negative length adds nothing, the huge one fills the list up to its cap of 500, and the
    // third template finds no room left. Of six colours five are kept.
    answer(*run, VnAPI::DungeonStart, R"({"dungeon": {"mission": {"index": 30, "from": 5, "to": 9}, "segments": [{
        "templates": [{"id": 1, "length": -4}, {"id": 2, "length": 2147483647}, {"id": 3, "length": 1}],
        "color_probabilities": [1, 2, 3, 4, 5, 6]}]}})");

    EXPECT_EQ(system.missionIndex, -1);
    EXPECT_EQ(std::pair(system.getMissionStart(), system.getMissionGoal()), std::pair(0, 50));
    const SegmentParam& segment = system.getCurDungeonMaster()->segments.at(0);
    EXPECT_EQ(segment.templateIds, std::vector(500, 2));
    EXPECT_THAT(segment.colors, SizeIs(5));
    EXPECT_THAT(body(VnAPI::DungeonEnd)["blocks"].dictionary().size(), 0);

    answer(*run, VnAPI::DungeonEnd, R"({"new_treasures": [{"id": 9, "num": 2147483647}]})");
    EXPECT_THAT(system.result.newTreasures, SizeIs(999)) << "one entry a copy, but no more than a player can hold";
}

TEST_F(DigRunEntity, ReportsTheDigWithADigestOfDungeonAndBlocks)
{
    VnFriendEntity friends;
    answer(friends, VnAPI::PartnerList,
           R"([{"type": "friend", "user": {"uid": 9}, "unit": {"id": "p", "master_id": 1}}])");
    system.partnerUid = 9;
    answer(*run, VnAPI::DungeonStart, kSecondMission);
    breakBlocks(4, 7);
    breakBlocks(12, 1);
    breakBlocks(5, 0);
    // The item master's type picks the list: 7 goes to jewels, 6 to materias and 1 to resources.
    // Jewels are also split by mission, and the same jewel twice becomes one entry of 2.
    for (const int item : {kJewel, kJewel, kMateria, kOre})
        system.item->getItem(item, 1, 2);
    system.dungeon.accumulateSubMission(SubMissonKind::Monster, 101, 3);
    system.skill->activeStates[3] = {.skillId = 10002, .useCount = 2};
    system.skill->energyGained = 140;
    system.rescue.setVictim(12, 40, 1, "");
    system.rescue.setVictim(13, 50, 1, "");
    // Two victims are set, so index 2 names nobody and must add nothing to v_ids; 13 is set but
    // not rescued.
    system.rescue.rescue(0);
    system.rescue.rescue(2);
    // A depth sub mission reports the depth itself, 58.9 cut to 58, and dig_depth is the way from
    // the mission's start: 58 - 35 = 23.
    system.subMissionKind = SubMissonKind::Depth;
    system.setDigDepth(58.9F);
    system.dungeon.reachedDepth = 58;
    system.criticalCount = 6;

    // The digest is built in two stages: the dungeon object as compact text is hashed first, then
    // that hash is put in front of the block list and hashed again. Key order and spacing count,
    // and kinds are sorted as text, so 12 stands before 4.
    const std::string dungeonDigest = engine::md5Hex(R"({"name":"ThePit","mission":{"index":2,"from":35,"to":60}})");
    const std::string hash =
        engine::md5Hex(R"({"hash":")" + dungeonDigest + R"(","blocks":{"2":[{"id":12,"num":1},{"id":4,"num":7}]}})");
    const engine::Value expected = json(R"({"dm_id": 1, "depth": 58, "dig_depth": 23, "energy": 140, "with_friend": 1,
        "jewels": {"1": [], "2": [{"id": 501, "num": 2}], "3": []}, "materias": [{"id": 601, "num": 1}], "v_ids": [12],
        "skill_count": [{"10002": 2}], "monsters": [{"id": 101, "num": 3}], "resources": [{"id": 701, "num": 1}],
        "blocks": {"2": [{"id": 12, "num": 1}, {"id": 4, "num": 7}]}, "mission_index": 2, "sub_mission_value": 58,
        "energy_count": 140, "critical_count": 6, "hash": ")" +
                                        hash + "\"}");
    EXPECT_EQ(body(VnAPI::DungeonEnd), expected);
    EXPECT_EQ(body(VnAPI::DungeonEnd), expected) << "building a body again must not count blocks twice";
    EXPECT_EQ(body(VnAPI::DungeonRetire)["hash"], hash);

    breakBlocks(4, 1);
    system.continueType = 3;
    EXPECT_NE(body(VnAPI::DungeonContinue)["hash"], hash);
    EXPECT_EQ(body(VnAPI::DungeonContinue)["continue_type"], 3);
}

TEST_F(DigRunEntity, LeavesTheResultInTheDigStateAndTheFindsInTheScenesSelections)
{
    answer(*run, VnAPI::DungeonEnd, R"({"reached_depth": [41, 60], "friend_bonus": 10, "exp": 250,
        "coin": {"num": 90, "resources": [{"id": 701, "num": 3, "rate": 100, "price": 30}]},
        "levelup": {"lv": 5, "max_stamina": 24, "max_friend_slot": 12, "max_deck_cost": 30},
        "rescue": {"succeed": true, "victims": [{"uid": 12, "username": "Ada", "depth": 40, "primary": true}],
                   "rewards": {"classup_materials": [{"id": 2, "num": 4}], "legacy_soul": 15,
                               "rare_classup_materials": [{"id": 1, "num": 1}]}},
        "new_units": [{"id": 8, "rarity": 3}], "new_treasures": [{"id": 9, "num": 2}, {"id": 10, "num": -1}],
        "new_jewels": [{"id": 501, "num": 2}], "treasureseries": {"artifacts": [9]}, "unlimited": true,
        "completed_rewards": [[{"type": 1, "num": 50}], [{"id": 601, "type": 4, "num": 1}]]})");

    EXPECT_EQ(std::pair(system.dungeon.reachedDepthBefore, system.dungeon.reachedDepth), std::pair(41, 60));
    // The names differ on the two sides: friend_bonus ends up in getGachaPt and max_friend_slot in
    // getFriendCost.
    EXPECT_EQ(std::tuple(system.getGachaPt(), system.getExp(), system.getLv(), system.getStamina(),
                         system.getFriendCost(), system.getDeckCost()),
              std::tuple(10, 250, 5, 24, 12, 30));
    EXPECT_THAT(system.getCoin(), FieldsAre(90, ElementsAre(FieldsAre(kOre, 3, 100, 30))));
    const dig_system::Result& result = system.result;
    EXPECT_EQ(std::pair(result.rescueSucceeded, result.legacySouls), std::pair(true, 15));
    EXPECT_THAT(result.rescuedVictims, ElementsAre(FieldsAre(12, "Ada", 40, true)));
    // The rare materials come before the plain ones, although the answer has them last, and both
    // become type 7.
    EXPECT_THAT(result.rescueRewards, ElementsAre(Reward{1, REWARD_TYPE{7}, 1}, Reward{2, REWARD_TYPE{7}, 4}));
    // Two copies become two entries of one, while a count of -1 makes none. Jewels below keep a
    // single entry with their number.
    EXPECT_THAT(result.newTreasures, ElementsAre(Reward{9, kItem, 1}, Reward{9, kItem, 1}));
    EXPECT_THAT(result.newJewels, ElementsAre(Reward{kJewel, kItem, 2}));
    EXPECT_THAT(result.completedRewards, ElementsAre(Reward{0, kCoin, 50}, Reward{kMateria, kItem, 1}));

    // As the dig scene does in the tutorial.
    selections.rememberNeedUpdateKindSave(NeedUpdateKind::ItemList);
    const auto saved = loadedEntity<VnFllowEntity>();
    EXPECT_TRUE(saved.needsUpdate(NeedUpdateKind::UnitList) && saved.needsUpdate(NeedUpdateKind::MonsterCollection));
    EXPECT_TRUE(saved.newUnit && saved.unlimited && saved.treasureSeries);
}

TEST_F(DigRunEntity, AsksForNoRefreshShortOfTheGoal)
{
    answer(*run, VnAPI::DungeonEnd, R"({"reached_depth": [41, 59]})");
    EXPECT_FALSE(selections.needsUpdate(NeedUpdateKind::UnitList) || selections.newUnit);
}

TEST_F(DigRunEntity, GrantsAContinueOnlyWhenTheAnswerSaysSo)
{
    answer(*run, VnAPI::DungeonContinue, R"({"success": true, "hitpoint": 50, "energy": -1})");
    EXPECT_EQ(std::tuple(system.continueOk, system.continueLife, system.continueEnergy), std::tuple(true, 50, -1));
    // An empty answer has to take back the earlier success, or the old continue would be granted
    // again.
    answer(*run, VnAPI::DungeonContinue, "");
    EXPECT_FALSE(system.continueOk);
}

TEST_F(DigRunEntity, SkipsEnemyRecordsThatAreShortOrOutOfRange)
{
    // Each record opens with eight bytes, the first two being the index with the low byte first,
    // and the name follows; the whole is padded to 9384 bytes. So (101, 0) is 101 and (0, 1) is
    // 256.
    const auto record = [](char low, char high, std::string name) {
        name = std::string{low, high, 0, 0, 1, 0, 0, 0} + name;
        name.resize(9384);
        return name;
    };
    // The stray record lies past the range, and the last is cut to 99 bytes; both must be skipped
    // without losing the mole.
    const std::string file =
        "HEAD" + record(0, 1, "stray") + record(101, 0, "mole") + record(7, 0, "cut").substr(0, 99);
    home.write("data/dig/enm.qvd", common::encodeResource(file).value());

    run->initEnemyFileList();
    EXPECT_EQ(run->getEnemyFileName(101), "mole");
    for (const int index : {-1, 0, 7, 256})
        EXPECT_EQ(run->getEnemyFileName(index), "") << index;
}

} // namespace
} // namespace velorn
