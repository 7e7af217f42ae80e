/*
 * Checks what blows, gimmicks and active skills do to a stage painted by hand. A case paints rows
 * of letters, strikes cells or runs a skill, and reads the same rows back as letters. Row 0 of a
 * picture lies at kTop, so direct calls to the stage add kTop while the fixture's own helpers do
 * not. A direct blow shows at once, whereas chains, beams and conversions need steps to run before
 * the picture is read. Hit points, tallies, life and energy tell apart results that look alike in
 * the picture.
 */
#include "game/dig/stage/bare_stage.h"

namespace velorn {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Kind = SubMissonKind;

using DigBlows = test::BareStage;

TEST_F(DigBlows, CostLifeByTheBlock)
{
    paint({".......", "es#b-me"});
    // The braces run the blows from left to right, and what comes back is the life each one costs.
    // The e and the s cost 1, though the s merely loses a hit point; the other cells, the empty
    // one included, cost nothing.
    EXPECT_THAT((std::array{dig(0, 1), dig(1, 1), dig(2, 1), dig(3, 1), dig(4, 1), dig(5, 1), dig(0, 0)}),
                ElementsAre(1, 1, 0, 0, 0, 0, 0));
    EXPECT_EQ(grid(2)[1], ".s#.-me");
    EXPECT_EQ(hitPointsAt(1, 1), 2);
    EXPECT_EQ(counted(Kind::Block, 1), 1);
    EXPECT_EQ(counted(Kind::Block, 3), 0);

    // Without life a blow by hand costs nothing and leaves the block standing, but a blast still
    // works. Strength is no plain scale here: 100 leaves the # whole and 99 breaks it.
    system.setLife(0);
    EXPECT_EQ(dig(6, 1), 0);
    stage.attackBlock(DIG_TYPE::Blast, 100, 0, 2, kTop + 1);
    EXPECT_EQ(grid(2)[1], ".s#.-me");
    stage.attackBlock(DIG_TYPE::Blast, 99, 0, 2, kTop + 1);
    EXPECT_EQ(grid(2)[1], ".s..-me");
}

TEST_F(DigBlows, FeedThePartyOnlyThroughItsFoodSkills)
{
    // A bite is the life cost of the blow less the skill, and goes no lower than -30. With skill 8
    // the b gives 0 - 8 = -8 and the P gives 1 - 8 = -7 on each of its three blows; with 45 both
    // would pass the limit and stop at -30.
    const struct {
        int skill;
        std::array<int, 4> bites;
    } kCases[] = {{0, {0, 1, 1, 1}}, {8, {-8, -7, -7, -7}}, {45, {-30, -30, -30, -30}}};
    for (const auto& [skill, bites] : kCases) {
        givePassive(SkillEffect::GimmickReach, block_type::kSoft, skill);
        paint({".......", "bPeeeee"});
        EXPECT_THAT((std::array{dig(0, 1), dig(1, 1), dig(1, 1), dig(1, 1)}), ElementsAreArray(bites)) << skill;
        EXPECT_EQ(grid(2)[1], "..eeeee") << skill;
    }
}

TEST_F(DigBlows, ReleaseWhatTheBlockHolds)
{
    paint({".......", "oojC2Lq", "eeeeeee"});
    system.addCriticalRewards(70013, 1);
    for (const int x : {0, 2, 3, 4, 5, 6})
        dig(x, 1);
    // The rate is raised after the other blocks are dug, so that one blow alone is critical and
    // criticalCount can be checked exactly. Column 1 is copper like column 0, yet a single 10001
    // turns up, beside the reward 70013.
    system.deck.criticalRate = 100;
    dig(1, 1);
    step(30);

    std::vector<int> found;
    for (const tagDigItem& item : system.item->items())
        found.push_back(item.id);
    EXPECT_THAT(found, testing::UnorderedElementsAre(10001, 70013, 70003, 20001, 40002));
    EXPECT_EQ(system.criticalCount, 1);
    EXPECT_EQ(system.lightTimer, 600);
    EXPECT_TRUE(stage.checkGimmickState(5, kTop + 2, gimmick_mark::kCooled));
    EXPECT_FALSE(stage.checkGimmickState(4, kTop + 2, gimmick_mark::kCooled));
}

TEST_F(DigBlows, DrainAVeinUntilItIsLeftAlone)
{
    paint({".......", "eeeveee"});
    // Five blows land in all, but the tally ends at 3 and one hit point is left. A vein thus stops
    // yielding and does not break, so a count of blows says nothing about the items gained.
    EXPECT_EQ(dig(3, 1) + dig(3, 1), 0);
    step(60);
    for (int hit = 0; hit < 3; ++hit)
        dig(3, 1);
    step(30);
    EXPECT_EQ(hitPointsAt(3, 1), 1);
    EXPECT_EQ(counted(Kind::Item, 10004), 3);
}

TEST_F(DigBlows, SpringOnlyATrapWhoseSpikesAreOut)
{
    paint({".......", "TTTeeee"});
    // Column 0 is left without spikes. Life is checked after the blow there and the blast on
    // column 1, so the loss of 5 can come only from the hand blow on column 2.
    effects.set(1, kTop + 1, effect_row::kTrapSpikes);
    effects.set(2, kTop + 1, effect_row::kTrapSpikes);
    dig(0, 1);
    stage.attackBlock(DIG_TYPE::Blast, 1, 0, 1, kTop + 1);
    EXPECT_EQ(system.getLife(), kLife);
    dig(2, 1);
    EXPECT_EQ(system.getLife(), kLife - 5);
}

TEST_F(DigBlows, HurtAnEnemyMoreAtItsWeakPointAndWhenCritical)
{
    paint({".......", "eW+++++"});
    // The weak part is chosen by the enemy, so its column is looked up and not assumed. The offset
    // counts from the main cell in column 1.
    const int weak = 1 + part_code::columnOffset(enemies.getWeak(1, kTop + 1));
    // Whichever part is struck, the hit points are those of the main cell, so the loss is read
    // there.
    const auto loss = [&](int x) {
        const int before = hitPointsAt(1, 1);
        dig(x, 1, 10);
        return before - hitPointsAt(1, 1);
    };
    // Takes a column that is surely not the weak one. The same blow of 10 then costs 10 here, 25
    // at the weak point, and 75 when it is critical as well.
    EXPECT_EQ(loss(weak == 6 ? 5 : 6), 10);
    EXPECT_EQ(loss(weak), 25);
    system.deck.criticalRate = 100;
    EXPECT_EQ(loss(weak), 75);

    dig(6, 1, dig_stage::kFellingHit);
    EXPECT_EQ(grid(2)[1], "e......");
    EXPECT_EQ(system.hitStop, 6);
    EXPECT_EQ(counted(Kind::Monster, kWyrm), 1);
    step(90);
    // The energy for a kill is the value that getColor gives for the block, and it has arrived in
    // full after the 90 steps.
    EXPECT_EQ(system.skill->getEnergy(), dig_block::getColor(kWyrm));
}

TEST_F(DigBlows, LeaveNoPartBehindWhenALargeEnemyIsReplaced)
{
    // This enemy is two cells wide and two high, and the picture gives just its lower row. It also
    // takes columns 2 and 3 of the row above, which is why two cells painted as e come back empty.
    paint({".......", "eeeeeee", "eeM+eee"});
    stage.replaceBlock(DIG_TYPE::Change, 2, kTop + 2, kCopper);
    EXPECT_THAT(grid(3), ElementsAre(".......", "ee..eee", "eeo.eee"));
}

TEST_F(DigBlows, KillWhateverEnemyStandsWhereABlockIsReplaced)
{
    // No shaft lays a loose enemy, so the slime stands in for one.
    dig_block::setBlockState(kSlime, {.name = dig_block::getName(kSlime),
                                      .type = block_type::kLooseEnemy,
                                      .param = dig_block::getParam(kSlime),
                                      .cost = dig_block::getCost(kSlime)});
    paint({"ooo.ooo", "ooomooo"});
    ASSERT_NE(enemies.getObj(3, kTop + 1), nullptr);
    stage.replaceBlock(DIG_TYPE::Change, 3, kTop + 1, kCopper);
    // Updates the enemies alone, without a step of the stage, so that the enemy can finish dying
    // while the new copper stays untouched.
    for (int steps = 0; steps < 120; ++steps)
        enemies.update(system.getDepth());
    EXPECT_EQ(grid(2)[1], "ooooooo");
    EXPECT_EQ(enemies.getObj(3, kTop + 1), nullptr);
}

TEST_F(DigBlows, SetOffGimmicksThatClearTheirOwnShapes)
{
    const struct {
        Rows before;
        Rows after;
    } kCases[] = {
        {{"eee.eee", "eesBcee", "eee#eee"}, {"eee.eee", "ees..ee", "eee#eee"}},
        {{"eee.eee", "eeeBBee", "eeeeBee", "eeeeeee"}, {"eee..ee", "ee....e", "eee...e", "eeee.ee"}},
        {{"eee.eee", "eeeVeee", "eeeceee", "eee.eee", "eeeeeee", "eeeeeee"},
         {"eee.eee", "eee.eee", "eee.eee", "eee.eee", "eee.eee", "eeeeeee"}},
        {{"eee.eee", "eemDeee"}, {"eee.eee", "......."}},
        {{"#ee.ee#", "eeeGeee", "eeeceee"}, {"#e...e#", "ee...ee", "eeeceee"}},
    };
    for (const auto& [before, after] : kCases) {
        paint(before);
        dig(3, 1);
        // Long enough for the chained bombs to finish, as a bomb set off by another starts later.
        step(200);
        EXPECT_EQ(grid(static_cast<int>(after.size())), after);
    }
    EXPECT_EQ(system.skill->getEnergy(), 0) << "only a kill by hand gives energy";
}

TEST_F(DigBlows, StopABeamAtAnEnemyThatSurvivesIt)
{
    paint({"eee.eee", "eeemeee", "eeeeeee"});
    const int before = hitPointsAt(3, 1);
    stage.gimmick_drill(3, kTop, 100, 5);
    step(40);
    // The enemy takes the full 100 and lives, and the block right under it must then be whole.
    EXPECT_EQ(hitPointsAt(3, 1), before - 100);
    EXPECT_EQ(grid(3)[2], "eeeeeee");
}

TEST_F(DigBlows, FireAnArrowTheWayItPointedWhenTapped)
{
    paint({"eee.eee", "eeeAeee", "eeeeeee"});
    system.animClock = 60;
    ASSERT_EQ(stage.getArrowDir(3, kTop + 1), Direction::Right);
    // The tap is given in view coordinates, half a cell in, so it lands on the centre of the
    // arrow.
    engine::Point place{3.5f * kCellSize, 6.5f * kCellSize};
    stage.touch(place, system.leaderPos);
    // The arrow turns with animClock, so the clock is moved on between tap and blow. The row must
    // still be cleared to the right, the direction held at the tap.
    system.animClock += 60;
    dig(3, 1);
    step(30);
    EXPECT_THAT(grid(3), ElementsAre("eee.eee", "eee....", "eeeeeee"));
}

// Active skills

using DigStageSkills = test::BareStage;

TEST_F(DigStageSkills, CutTheLeadersColumnDownToALineAndNoMoreLinesThanThereAre)
{
    paint({"eee.eee", "ggggggg", "-------", "eeeeeee"});
    // With 0 the beam takes the leader's column, breaks even the g in one go and stops at the
    // line.
    stage.execLaserSkill(0, 1, 0);
    step(90);
    EXPECT_THAT(grid(4), ElementsAre("eee.eee", "ggg.ggg", "-------", "eeeeeee"));

    // With 2 it takes whole rows and passes the line, which stays. The count of 99 is far more
    // than the stage has and must do no harm.
    stage.execLaserSkill(2, 99, 0);
    step(90);
    EXPECT_THAT(grid(4), ElementsAre(".......", ".......", "-------", "......."));
}

TEST_F(DigStageSkills, ConvertAtLeastTheBlockUnderTheLeaderAndShowItForASecond)
{
    paint({"eee.eee", "eee#eee"});
    // A share of 0 still converts one block. The cell right under the leader is a #, which cannot
    // change, so its neighbour in column 2 goes instead.
    stage.execChangeSkill(0, kBomb, 0);
    step(59);
    EXPECT_EQ(countKind(kBomb, 0, 40), 1);
    EXPECT_EQ(grid(2)[1], "eeB#eee");
    EXPECT_TRUE(stage.isOpened(2, kTop + 1));
    step();
    EXPECT_FALSE(stage.isOpened(2, kTop + 1)) << "closed again, though no frame was drawn";
}

TEST_F(DigStageSkills, CountTheCellsByTheLeaderTwiceAmongTheCandidatesOfAConversion)
{
    // The enemy below the leader is offered twice, and the one further off once: of three, one goes, and that is as
    // often one of the first two as the last.
    constexpr int kRounds = 40;
    int farOnesKept = 0;
    for (int round = 0; round < kRounds; ++round) {
        paint({"ooo.ooo", "ooomooo", "ooooooo", "ooooooo", "moooooo"});
        stage.execChangeSkill(2, kBomb, 50);
        step(10);
        ASSERT_EQ(grid(2)[1][3], 'B');
        // The far enemy is kept when the draw falls on one of the two entries of the near one, so
        // about two times in three. That all 40 rounds agree has a chance of (2/3)^40, roughly one
        // in eleven million, so the two checks below hardly fail by luck.
        farOnesKept += grid(5)[4][0] == 'm' ? 1 : 0;
    }
    EXPECT_GT(farOnesKept, 0);
    EXPECT_LT(farOnesKept, kRounds);
}

TEST_F(DigStageSkills, ShuffleOnlyTheBlocksAndLeaveTheVictims)
{
    for (const bool loose : {false, true}) {
        SCOPED_TRACE(loose ? "a loose enemy" : "an enemy");
        // No shaft lays a loose enemy, so the slime stands in for one.
        if (loose) {
            dig_block::setBlockState(kSlime, {.name = dig_block::getName(kSlime),
                                              .type = block_type::kLooseEnemy,
                                              .param = dig_block::getParam(kSlime),
                                              .cost = dig_block::getCost(kSlime)});
        }
        paint({"ooo.ooo", "ooomooo", "e.ecccc", "eeeeeXe"});
        ASSERT_FALSE(stage.isOpened(1, kTop + 2));
        // A kind of -1 swaps the blocks among themselves and makes no new ones. The 12 copper
        // blocks therefore stay 12, but fewer of them lie in the top two rows.
        stage.execChangeSkill(0, -1, 100);
        const auto changes = [this](int x, int row) {
            return stage.checkDigList(DIG_TYPE::Change, x, kTop + row) >= 0;
        };
        EXPECT_FALSE(changes(3, 0) || changes(1, 2)) << "an open or a closed hollow";
        EXPECT_FALSE(changes(3, 1) || changes(5, 3)) << "an enemy or a victim";
        EXPECT_TRUE(changes(0, 2));
        step(10);
        EXPECT_EQ(countKind(kCopper, 0, 40), 12);
        EXPECT_LT(countKind(kCopper, kTop, kTop + 2), 12);
        EXPECT_THAT((std::array{grid(4)[0][3], grid(4)[1][3], grid(4)[2][1], grid(4)[3][5]}),
                    ElementsAre('.', 'm', '.', 'X'));
    }
}

TEST_F(DigStageSkills, ShuffleAcrossALineWithoutMovingItOrWhatLiesBelow)
{
    paint({"ooo.ooo", "ooooooo", "-------", "ooooooo"});
    effects.set(0, kTop + 3, effect_row::kLampGlow);
    // The glow has to outlast an ordinary step first, or its absence at the end would prove
    // nothing about the skill.
    step();
    ASSERT_TRUE(effects.isExist(0, kTop + 3, effect_row::kLampGlow));
    stage.execChangeSkill(0, -1, 100);
    for (int x = 0; x < kGridColumns; ++x) {
        EXPECT_LT(stage.checkDigList(DIG_TYPE::Change, x, kTop + 2), 0) << x;
        EXPECT_LT(stage.checkDigList(DIG_TYPE::Change, x, kTop + 3), 0) << x;
    }
    EXPECT_GE(stage.checkDigList(DIG_TYPE::Change, 0, kTop + 1), 0);
    EXPECT_FALSE(effects.isExist(0, kTop + 3, effect_row::kLampGlow)) << "the effects of the whole window go";
}

TEST_F(DigStageSkills, SoftenWeakenAndDestroy)
{
    paint({".......", "ecsg#mo"});
    const int whole = hitPointsAt(5, 1);
    // Softening moves a block one grade down: g to s, s to c, c to e. The #, the enemy and the ore
    // keep their kind.
    stage.execDownSkill(0, 100);
    stage.execDownSkill(1, 60);
    step(20);
    EXPECT_EQ(grid(2)[1], "eecs#mo");
    // Weakening by 60 leaves 40 in 100 of the hit points, rounded down. By 100 it would leave
    // none, but one point is kept, so this skill does not kill.
    EXPECT_EQ(hitPointsAt(5, 1), whole * 40 / 100);
    stage.execDownSkill(1, 100);
    EXPECT_EQ(hitPointsAt(5, 1), 1);

    // The kind kEnemyPart picks out enemies in general here, since it removes the single-cell m
    // too.
    stage.execDestroySkill(block_kind::kEnemyPart, 100, 5);
    stage.execDestroySkill(block_kind::kStone, 100, 5);
    step(60);
    EXPECT_EQ(grid(2)[1], "eec.#.o");
    stage.activeSkillEffect(1, 100, system.leaderPos);
    step(90);
    EXPECT_THAT(grid(3), ElementsAre(".......", "....#..", "......."));
}

} // namespace
} // namespace velorn
