/*
 * Checks the bookkeeping of a dig: counts of blocks, items and monsters, critical rewards, mission
 * bounds, hits and warnings. Counts go into the record of the current mission through
 * accumulateSubMission and are read back with getCountMissionKind. Between missions init2 trims
 * that record, and storeBlockList adds its block counts to the map of the current missionIndex. In
 * a record, a block at -1 is registered with none counted yet, while 0 means that it is not
 * registered.
 */
#include "game/dig/dig_block.h"
#include "game/dig/dig_item.h"
#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"
#include "game/entity/entity_test.h"

namespace velorn {
namespace {

using Kind = SubMissonKind;

class DigState : public EntityTest {
protected:
    DigState() { system.initialize(); }

    void count(Kind kind, int id, int amount) { system.dungeon.accumulateSubMission(kind, id, amount); }

    dig_system system;
};

TEST_F(DigState, CountsBlocksOnlyOnceTheyAreRegistered)
{
    // The five blocks are dropped, because a block kind must be registered first; a monster counts
    // from its first call.
    count(Kind::Block, 4, 5);
    count(Kind::Monster, 4, 1);
    EXPECT_EQ(system.getCountMissionKind(Kind::Block, 4), 0);
    EXPECT_EQ(system.getCountMissionKind(Kind::Monster, 4), 1);

    count(Kind::Block, 4, MissionRecordSub::kRegistered);
    EXPECT_EQ(system.getCountMissionKind(Kind::Block, 4), 0);
    count(Kind::Block, 4, 5);
    count(Kind::Block, 4, 5);
    EXPECT_EQ(system.getCountMissionKind(Kind::Block, 4), 10);
    // A kind goes up by one for each call that adds, whatever the amount: 5 + 5 blocks make 2, and
    // neither the dropped call nor the registration counts.
    EXPECT_THAT(system.dungeon.subMissionRecord.kindCounts, testing::ElementsAre(2, 0, 1, 0, 0, 0));
}

TEST_F(DigState, KeepsRegisteredOnlyWhatLiesInTheMissionsRows)
{
    dig_block::setBlockState(30, {.param = block_param::kFlier});
    MissionRecordSub record;
    record.counts = {{{Kind::Block, 4}, 9}, {{Kind::Block, 5}, -1}, {{Kind::Block, 6}, 0}, {{Kind::Block, 30}, 2}};

    // The end row is exclusive and the last column is included. Block 4, in column 6, goes back
    // from 9 to -1; block 5 lies only in row 12 and drops to 0; block 6 is in range but was not
    // registered, so it stays 0. The flier keeps its 2 although no cell holds it.
    record.init2(10, 12, [](int column, int row) { return dig_block::get(row == 12 ? 5 : column == 6 ? 4 : 6, 1); });

    const SubMissionCounts expected = {
        {{Kind::Block, 4}, -1}, {{Kind::Block, 5}, 0}, {{Kind::Block, 6}, 0}, {{Kind::Block, 30}, 2}};
    EXPECT_EQ(record.counts, expected);
}

TEST_F(DigState, CarriesOreAndBeatenMonstersIntoTheNextMission)
{
    const SubMissionCounts haul = {{{Kind::Item, 10001}, 7}, {{Kind::Monster, 101}, 3}};
    MissionRecordSub record{.counts = haul};

    // Only block entries are reset: the monster keeps its 3 even though every cell here has its
    // number.
    record.init2(10, 12, [](int, int) { return dig_block::get(101, 1); });

    EXPECT_EQ(record.counts, haul);
}

TEST_F(DigState, TalliesEveryBlockOnceEvenOfAKindThatAppearsAfterAContinue)
{
    system.missionIndex = 1;
    count(Kind::Block, 4, -1);
    count(Kind::Block, 5, -1);
    // The first amount replaces the -1 instead of being added to it, so this gives 3, not 2.
    count(Kind::Block, 4, 3);
    count(Kind::Item, 4, 8);
    system.storeBlockList();
    // Storing puts the record back to -1, so a second call in a row adds nothing.
    system.storeBlockList();

    count(Kind::Block, 6, -1);
    for (const int kind : {4, 5, 6})
        count(Kind::Block, kind, 2);
    system.storeBlockList();
    system.missionIndex = 2;
    count(Kind::Block, 4, 1);
    system.storeBlockList();

    // Block 4 has 3 from before the continue and 2 from after it. The item with the same number
    // stays out of the map.
    const SubMissionCounts first = {{{Kind::Block, 4}, 5}, {{Kind::Block, 5}, 2}, {{Kind::Block, 6}, 2}};
    const SubMissionCounts second = {{{Kind::Block, 4}, 1}, {{Kind::Block, 5}, -1}, {{Kind::Block, 6}, -1}};
    EXPECT_EQ(system.missionMaps[1], first);
    EXPECT_EQ(system.missionMaps[2], second);
}

TEST_F(DigState, AddsTheCollectBonusToAnItemsTotalOnly)
{
    system.skill->passiveSkills[2][1].effects[0] = {.type = 100, .target = 501, .value = 50};
    system.item->getItem(501, 1, 1);
    // 1 + 2 = 3 items with 50 percent more make 4, rounded down; the numbers per mission and for
    // sub-missions leave the bonus out.
    EXPECT_EQ(system.item->getItem(501, 2, 2), 4);
    EXPECT_EQ(system.item->getGetItem(0).perMission[2], 2);
    EXPECT_EQ(system.item->getGetItem(1).id, -1);
    EXPECT_EQ(system.getCountMissionKind(Kind::Item, 501), 3);
}

TEST_F(DigState, DrawsCriticalRewardsByWeightWithALeanToTheFirst)
{
    system.addCriticalRewards(7, 0);
    EXPECT_EQ(system.getCriticalRewards(), 0);

    system.addCriticalRewards(8, 2);
    system.addCriticalRewards(9, 2);
    srand48(1);
    std::map<int, int> draws;
    for (int i = 0; i < 4000; ++i)
        ++draws[system.getCriticalRewards()];
    // Equal weights would share a plain draw evenly, 2000 each; the lean gives the first three
    // quarters.
    EXPECT_NEAR(draws[8], 3000, 150);
    EXPECT_EQ(draws[8] + draws[9], 4000);
}

TEST_F(DigState, ReadsTheFirstMissionBeforeOneIsChosen)
{
    system.missionFrom[0] = 5;
    system.missionTo[0] = 40;
    ASSERT_EQ(system.missionIndex, -1);
    EXPECT_EQ(system.getMissionStart(), 5);
    EXPECT_EQ(system.getMissionGoal(), 40);
}

TEST_F(DigState, KeepsTheFirstHitOnACellNearTheLeader)
{
    system.leaderPos = {3, 20};
    // The position is cut down to cell (2, 21), so the next hit there comes second and is ignored.
    // Row 31 is 11 rows from the leader, too far to be kept.
    system.setHitPos(97, {2.5F, 21.5F}, 6);
    system.setHitPos(3, {2, 21}, 9);
    system.setHitPos(3, {2, 31}, 9);
    EXPECT_EQ(system.checkHit({2, 21.9F}), 6);
    EXPECT_EQ(system.checkHitType({2, 21}), 10097);
    EXPECT_EQ(system.checkHit({2, 31}), -1);
}

TEST_F(DigState, PairsWarningEndsWithTheirStartsAndIgnoresRepeats)
{
    // In the second pass the end at 15 comes while the range from 40 is open, and must not close
    // it.
    for (int pass = 0; pass < 2; ++pass) {
        system.addWarningStart(10);
        system.addWarningEnd(15);
        system.addWarningStart(40);
    }
    using testing::FieldsAre;
    EXPECT_THAT(system.warnings[0], FieldsAre(10, 15));
    EXPECT_THAT(system.warnings[1], FieldsAre(40, dig_system::WarningRange::kOpenEnd));
    EXPECT_THAT(system.warnings[2], FieldsAre(-1, -1));
}

} // namespace
} // namespace velorn
