/*
 * Checks the grid that holds the blocks and the generator that fills it. Grid cases paint a few
 * rows and then look at opening, taps, queued blows, check points and the goal. Generation cases
 * pass a list of segments to generate, where sky() lays ten empty rows and ground(n) lays n
 * stretches of ten. Rows live in a ring, so a deep dungeon writes new rows over old slots, and
 * createInfiniteDungeon adds them as the party goes down. Row numbers keep growing all the while,
 * and reads past the last row made come back empty.
 */
#include "game/dig/stage/bare_stage.h"

namespace velorn {
namespace {

using DigGrid = test::BareStage;

TEST_F(DigGrid, IsARingThatIsEmptyAndClosedOutside)
{
    ASSERT_TRUE(generate({sky(), ground(1)}, 50));
    const int stone = dig_block::get(block_kind::kStone);
    // Column 7 is the telling one: as a flat index, row 12 column 7 is the same slot as row 13
    // column 0. The count over the whole ring shows that no write slipped into a neighbouring row.
    for (const Cell outside : {Cell{-1, 12}, Cell{7, 12}, Cell{3, -1}}) {
        stage.setBlock(outside.x, outside.y, stone);
        stage.addGimmickState(outside.x, outside.y, gimmick_mark::kWeb);
        stage.openBlock(outside.x, outside.y);
        EXPECT_EQ(stage.getBlock(outside.x, outside.y), 0);
        EXPECT_FALSE(stage.isOpened(outside.x, outside.y));
        EXPECT_FALSE(stage.checkGimmickState(outside.x, outside.y, gimmick_mark::kWeb));
    }
    EXPECT_EQ(countKind(block_kind::kStone, 0, kRingRows), 0);

    // Writing by cell wraps round the ring, and so does reading by flat index. Reading by cell
    // does not reach beyond the rows made so far, so the same cell that was just written comes
    // back as 0.
    stage.setBlock(2, kRingRows + 20, stone);
    EXPECT_EQ(stage.getBlock(2, 20), stone);
    EXPECT_EQ(stage.getBlock(kRingCells + 20 * 7 + 2), stone);
    EXPECT_EQ(stage.getBlock(2, kRingRows + 20), 0) << "past the end";
}

TEST_F(DigGrid, OpensOneRingAStepAndTakesTheDigDepthWithIt)
{
    paint({"eee.eee", "eeeeeee", "eee.eee", "eee.eee", "eee.eee"});
    EXPECT_TRUE(stage.isOpened(3, kTop + 1));
    EXPECT_FALSE(stage.isOpened(3, kTop + 2));
    EXPECT_EQ(system.getDigDepth(), 4);

    dig(3, 1);
    // The dug cell frees the three empty cells below it, and the opening moves down by one row a
    // step. Row 5 is solid: it is opened as the edge of the hollow, and nothing beyond it. Four
    // rows opened take the dig depth from 4 to 8.
    for (int row = 2; row <= 5; ++row) {
        EXPECT_FALSE(stage.isOpened(3, kTop + row));
        step();
        EXPECT_TRUE(stage.isOpened(3, kTop + row));
    }
    step(5);
    EXPECT_FALSE(stage.isOpened(3, kTop + 6)) << "a solid block stops it";
    EXPECT_EQ(system.getDigDepth(), 8);
}

TEST_F(DigGrid, TurnsATapIntoATarget)
{
    paint({"ee...ee", "eeec.ee", "e.eeeee"});
    // touch may move the point to the cell it settles on, so the cell is read from the point
    // afterwards. A negative y means that there is no target.
    const auto tap = [&](int x, int row) {
        engine::Point place{(x + 0.5f) * kCellSize, (kTop + row + 0.5f - system.getDepth()) * kCellSize};
        const int kind = stage.touch(place, system.leaderPos);
        return std::pair(kind, place.y < 0 ? Cell{-1, -1} : Cell::of(place) + Cell{0, -kTop});
    };
    const std::pair nothing(0, Cell{-1, -1});

    EXPECT_EQ(tap(3, 1), std::pair(2, Cell{3, 1}));
    // A tapped block is put into a shown state that starts at 30.
    EXPECT_EQ(stage.getBlockState(3, kTop + 1), 30);
    EXPECT_EQ(tap(4, 1), std::pair(0, Cell{4, 1}));
    // Route values count steps from the tapped cell, not from the leader: (4, 1) is 0, (4, 0) is
    // 1, (3, 0) is 2 and (2, 0) is 3.
    EXPECT_EQ(stage.getRouteValue(2, kTop), 3);
    EXPECT_EQ(tap(3, 2), std::pair(2, Cell{3, 1})) << "closed: the block above";
    EXPECT_EQ(tap(0, 4), nothing);

    stage.openBlock(1, kTop + 2);
    step(3);
    EXPECT_EQ(tap(1, 3), nothing) << "seen but out of reach, below an empty cell";
    system.setDepth(0);
    EXPECT_EQ(tap(3, 6 - kTop), nothing);
}

TEST_F(DigGrid, AimsATapOnALargeEnemyAtItsNearestCell)
{
    paint({"eee.eee", "eee.eee", "eee.eee", "eee.M+e"});
    // The tap falls on the lower right cell of an enemy of two by two. The target moves to its
    // upper left cell, which is the nearest to the leader and lies in a row the picture shows as
    // plain blocks.
    engine::Point place{5.5f * kCellSize, (kTop + 3.5f - system.getDepth()) * kCellSize};
    stage.touch(place, system.leaderPos);
    EXPECT_EQ(Cell::of(place), (Cell{4, kTop + 2}));
}

TEST_F(DigGrid, QueuesABlowOnceAndOnlyNearTheView)
{
    paint({"eee.eee", "eeegeee"});
    stage.digBlockList(DIG_TYPE::Blast, 1, 3, kTop + 1, 5);
    // A second blow on a queued cell is dropped, even though its delay is shorter, and the third
    // cell is too far below the view to be taken. Had the delay of 2 won, the hit points would
    // already be 3 after four steps; had both counted, they would end at 2.
    stage.digBlockList(DIG_TYPE::Blast, 1, 3, kTop + 1, 2);
    stage.digBlockList(DIG_TYPE::Blast, 1, 3, kTop + 14, 2);
    EXPECT_EQ(stage.checkDigList(DIG_TYPE::Blast, 3, kTop + 1), 5);
    EXPECT_EQ(stage.checkDigList(DIG_TYPE::Blast, 3, kTop + 14), -1);
    step(4);
    EXPECT_EQ(hitPointsAt(3, 1), 4);
    step(10);
    EXPECT_EQ(hitPointsAt(3, 1), 3);
}

TEST_F(DigGrid, ClearsACheckPointThatABlastHasReachedUnder)
{
    paint({"eee.eee", "-------", "eeeeeee"});
    // The line does not give way to the 99, as bCheckPoint still finds it afterwards. The second
    // blast opens the cell beneath the line, and clearCheckPoint must cope with that.
    stage.attackBlock(DIG_TYPE::Blast, 99, 0, 3, kTop + 1);
    stage.attackBlock(DIG_TYPE::Blast, 1, 0, 3, kTop + 2);
    EXPECT_FALSE(stage.bCheckPoint({3, kTop - 0.5f}));
    ASSERT_TRUE(stage.bCheckPoint(system.leaderPos));

    stage.clearCheckPoint();
    EXPECT_THAT(grid(2), testing::ElementsAre("eee.eee", "......."));
    EXPECT_FALSE(stage.bCheckPoint(system.leaderPos));
}

TEST_F(DigGrid, CrumblesDownToTheGoalLineAndCountsNothingMore)
{
    paint({"e#e.eCe", "mee.eee"});
    // Puts the goal row at kTop + 2, one below the row given to setGoal.
    system.missionTo[1] = kTop + 2 - kStartRow;
    stage.setGoal(kTop + 1);
    EXPECT_FALSE(stage.bGoal(system.leaderPos));
    ASSERT_TRUE(stage.bGoal({3, kTop + 1}));
    EXPECT_EQ(system.getDigDepth(), system.getMissionGoal());

    // What crumbles this way is not dug by the party: the #, the enemy and the C go with the rest,
    // yet leave no tally and no item.
    stage.destroyGoal();
    system.goalReached = true;
    step(60);
    EXPECT_THAT(grid(4), testing::ElementsAre(".......", ".......", "=======", "eeeeeee"));
    EXPECT_EQ(counted(SubMissonKind::Block, 1) + counted(SubMissonKind::Monster, kSlime), 0);
    EXPECT_TRUE(system.item->items().empty());
}

TEST_F(DigGrid, LetsAShownBlockSettleOnlyWhenItsAnimationIsOver)
{
    paint({"eee.eee", "eeeeeee", "eeeeeee"});
    // A shown state counts down by one a step until its animation ends. From 570, 59 steps lead to
    // 511 and the sixtieth settles the cell; 230 gets to 192 after 38 steps and settles on the
    // next.
    struct Case {
        int state;
        int stepsShown;
        int settled;
    };
    // Held to close, held to open, and a pop.
    const std::array cases{Case{570, 59, dig_stage::kClosed}, Case{870, 59, dig_stage::kOpen},
                           Case{230, 38, dig_stage::kClosed}};
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.state);
        stage.setBlockState(1, kTop + 2, shown.state);
        step(shown.stepsShown);
        EXPECT_EQ(stage.getBlockState(1, kTop + 2), shown.state - shown.stepsShown);
        step();
        EXPECT_EQ(stage.getBlockState(1, kTop + 2), shown.settled);
    }
}

// Generation

using DigGeneration = test::BareStage;

TEST_F(DigGeneration, RepeatsTheLastSegmentsWithoutTheirSpeed)
{
    system.loopCount = 2;
    ASSERT_TRUE(
        generate({sky(), ground(1, {}, 1), ground(1, {}, 2), ground(1, {{9999, 40}}, 3), ground(1, {}, 4)}, 80));
    std::vector<std::pair<int, int>> laid;
    for (int row = 15; row < 80; row += 10)
        laid.emplace_back(stage.getLineState(row), stage.getSpeedState(row));
    EXPECT_EQ(laid, (decltype(laid){{1, 0}, {2, 0}, {3, 40}, {4, 0}, {3, 0}, {4, 0}, {3, 0}}));
    EXPECT_EQ(stage.startRow(), kStartRow);
    EXPECT_EQ(stage.getLineState(stage.goalRow()), line_state::kPlain);
}

TEST_F(DigGeneration, EndsWhateverTheListHolds)
{
    const SegmentParam unknown{.templateIds = {777}};
    EXPECT_FALSE(generate({}, 50));
    // A list that yields no rows at all makes generate fail, as going round it would not end.
    EXPECT_FALSE(generate({ground(0), unknown}, 50));

    EXPECT_TRUE(generate({sky(), unknown}, 50));
    EXPECT_FALSE(stage.createInfiniteDungeon(230));
    // The ten rows of the sky are all there is: the unknown template adds none, and the request
    // for more gives up.
    EXPECT_EQ(stage.end(), 10);

    // Block ids out of range and a huge share must not upset the generator. The lone segment of
    // ten rows is laid seven times, which takes it 20 rows past the goal.
    EXPECT_TRUE(generate({ground(1, {{5000, 50}, {-3, 50}, {2, 2'000'000'000}})}, 50));
    EXPECT_EQ(stage.end(), 70) << "a lone segment repeats";
}

TEST_F(DigGeneration, CountsTheEmptyRowsOfASegmentInItsLength)
{
    ASSERT_TRUE(generate({sky(), SegmentParam{.templateIds = {0, kGround, -1}}}, 100));
    // Ten rows come from kGround, and the entries 0 and -1 add the other two.
    EXPECT_EQ(system.getCurDungeonMaster()->segments[1].rowLength, 12);
}

TEST_F(DigGeneration, LaysEachKindByItsShare)
{
    ASSERT_TRUE(generate({sky(), ground(10, {{2, 10}, {kCopper, 20}, {0, 5}})}, 80));
    // Ten stretches of ten rows with 7 columns make 700 cells, so shares of 10, 20 and 5 give
    // exactly 70, 140 and 35. The shares are exact counts, not chances.
    EXPECT_THAT((std::array{countKind(2, 10, 110), countKind(kCopper, 10, 110), countKind(0, 10, 110)}),
                testing::ElementsAre(70, 140, 35));

    ASSERT_TRUE(generate({sky(), ground(10, {{2, 90}, {3, 60}})}, 80));
    // 90 and 60 add up to 150, so kind 3 gets 60 / 150 = 40 in 100 of the 700 cells.
    EXPECT_EQ(countKind(3, 10, 110), 280) << "scaled to a sum of 100";

    // The bonus is the same each time round.
    givePassive(SkillEffect::BlockKindRate, 2, 50);
    ASSERT_TRUE(generate({sky(), ground(10, {{2, 10}})}, 180));
    // A bonus of 50 lifts the share from 10 to 15, which is 105 cells. If it were applied again to
    // the repeated segment, the second count would be about 157.
    EXPECT_EQ(countKind(2, 10, 110), 105);
    EXPECT_EQ(countKind(2, 110, 210), 105);
}

TEST_F(DigGeneration, GivesEveryEnemyBlockItsEnemyAndEveryPartItsBlock)
{
    ASSERT_TRUE(generate({sky(), ground(10, {{kWyrm, 12}, {119, 5}, {kGolem, 12}, {kSlime, 10}})}, 450));
    EXPECT_GT(countKind(kWyrm, 0, stage.end()) * countKind(kGolem, 0, stage.end()), 0);
    for (int y = 0; y < stage.end(); ++y) {
        for (int x = 0; x < kGridColumns; ++x) {
            const Cell main = stage.mainCellOf(x, y);
            // Plain blocks are passed over; an enemy part is traced to its main cell, and the
            // enemy found there must be of the kind that cell shows.
            if (stage.kindAt(x, y) != block_kind::kEnemyPart && stage.typeAt(x, y) != block_type::kEnemy)
                continue;
            const dig_enemy* enemy = enemies.getObj(main.x, main.y);
            ASSERT_TRUE(enemy && enemy->blockKind == stage.kindAt(main.x, main.y)) << x << "," << y;
        }
    }
}

TEST_F(DigGeneration, GoesOnPastTheRingWithItsCheckPointsAndTallies)
{
    system.dungeonKind = DungeonType::Endless;
    ASSERT_TRUE(generate({sky(), ground(7, {{2, 30}, {kSlime, 2}})}, 100));
    // Stands for blocks the party has dug already. Nothing is dug in the loop, so the 17 must come
    // out unchanged in both the tally and the record.
    system.dungeon.accumulateSubMission(SubMissonKind::Block, 2, 17);
    for (int depth = 200; depth <= 2400; depth += 200) {
        ASSERT_EQ(stage.nextCheckPoint(), depth);
        const int line = kStartRow + depth;
        system.setDepth(line - 8);
        system.leaderPos = Cell{3, line - 1}.point();
        stage.checkDepth(3, line - 1);
        ASSERT_TRUE(stage.bCheckPoint(system.leaderPos));
        // A call makes part of the rows and returns true while more are needed, so it is repeated
        // until the stage has caught up.
        while (stage.createInfiniteDungeon(230)) {
        }
        stage.clearCheckPoint();
        // New rows take slots that older, opened rows have used, and must not inherit their open
        // state.
        EXPECT_FALSE(stage.isOpened(3, line + 100));
    }
    EXPECT_EQ(counted(SubMissonKind::Block, 2), 17);
    EXPECT_EQ(system.dungeon.blockRecord.count(SubMissonKind::Block, 2), 17);
}

TEST_F(DigGeneration, MakesTheRowOfTheNextGoalLineWhenTheRowsEndJustAboveIt)
{
    ASSERT_TRUE(generate({sky(), ground(1)}, 40));
    // The first row not yet made becomes the goal row, the tightest case for the generator's stop
    // condition.
    system.missionTo[1] = stage.end() - kStartRow;
    stage.createInfiniteDungeon(system.getMissionGoal() + 20);
    EXPECT_GT(stage.end(), stage.goalRow());
}

TEST_F(DigGeneration, MakesTheRowsDownToAMissionThatStartsDeepInALongDungeon)
{
    ASSERT_TRUE(generate({sky(), ground(1)}, 20000, 500));
    EXPECT_GT(stage.end(), stage.startRow() + 500 + 8);
}

TEST_F(DigGeneration, LeavesNoGlowOfAnEarlierStageNorOneUnderAVictim)
{
    constexpr int kLamp = 59;
    const auto glows = [&] { return effects.count(effect_row::kLampGlow); };
    ASSERT_TRUE(generate({sky(), ground(10, {{kLamp, 100}})}, 100));
    // The stage must really glow before the next one is generated, or the zero that follows would
    // mean nothing.
    ASSERT_GT(glows(), 600);
    ASSERT_TRUE(generate({sky(), ground(10)}, 100));
    EXPECT_EQ(glows(), 0);

    VnSceneModel::deployAllMasterData();
    system.rescue.setVictim(71, 30, 1, "Help");
    ASSERT_TRUE(generate({sky(), ground(10, {{kLamp, 100}})}, 100));
    ASSERT_EQ(countKind(block_kind::kVictim, 38, 39), 1);
    for (int x = 0; x < kGridColumns; ++x) {
        if (stage.kindAt(x, 38) == block_kind::kVictim) {
            // Effects are looked up by the point of a cell, so the cell is converted first. The
            // victim took the place of a lamp, and the glow of that lamp must be gone.
            EXPECT_FALSE(effects.isExist(Cell{x, 38}.point().x, Cell{x, 38}.point().y, effect_row::kLampGlow));
        }
    }
}

TEST_F(DigGeneration, KeepsAVictimInTheStartHallAndFreesOnlyTheOneThatIsDug)
{
    VnSceneModel::deployAllMasterData();
    system.rescue.setVictim(71, 61, 1, "Help");
    system.rescue.setVictim(72, 70, 1, "Here");
    system.rescue.setVictim(73, 2'000'000'000, 1, "Far");
    ASSERT_TRUE(generate({sky(), ground(1)}, 100, 60));
    system.setDepth(60);
    stage.setStartLine(68);
    // Rows 56 to 68 are the open hall, 13 rows of 7 cells. Row 69 beneath it has six cells of
    // kStartRow, and the seventh is the victim placed at 61.
    EXPECT_EQ(countKind(0, 56, 69), 13 * 7);
    EXPECT_EQ(countKind(block_kind::kStartRow, 69, 70), 6);
    EXPECT_EQ(countKind(block_kind::kVictim, 69, 70) + countKind(block_kind::kVictim, 78, 79), 2);

    int freed = 0;
    // The column of the victim is not known, so the whole row is struck. Victim 71 in the hall
    // stays unrescued, and the one set at two thousand million does not appear.
    for (int x = 0; x < kGridColumns; ++x)
        freed += stage.attackBlock(DIG_TYPE::Hand, 1, 1, x, 78) == dig_stage::kRescued ? 1 : 0;
    EXPECT_EQ(freed, 1);
    EXPECT_THAT(system.rescue.getVictimRescuedIDs(), testing::ElementsAre(72));
}

} // namespace
} // namespace velorn
