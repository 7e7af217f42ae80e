/*
 * Steps the stage's hazards by hand and checks when they strike, how hard, and what a resist
 * changes. A test begins a line state or places a mark, then advances the gimmicks without moving
 * the party, the camera or the effects. Because the effects don't advance along with them, those
 * that were set stay countable. Many checks come in pairs, one step short of the moment and then
 * on it, which pins the period down exactly.
 */
#include "game/dig/effect/effects_test.h"

namespace velorn {
namespace {

class DigGimmick : public test::EffectsTest {
protected:
    /// Steps the gimmicks alone: the party and the camera stay where they are.
    void act(int steps)
    {
        for (int done = 0; done < steps; ++done)
            gimmicks.update(party);
    }

    // The answer is negative when life was gained: a spring that heals 6 gives -6.
    int lifeLostIn(int steps)
    {
        const int before = system.getLife();
        act(steps);
        return before - system.getLife();
    }

    int countOf(int kind) const { return countKind(kind, 0, 40); }
};

TEST_F(DigGimmick, WaterRisesAndEbbsWithoutBeingDrawn)
{
    begin(line_state::kWater);
    // The level is a row number, so a smaller value means higher water: bottom - 14 is eight rows
    // above bottom - 6.
    const float bottom = std::floor(system.getDepth()) + 14;
    act(100);
    EXPECT_NEAR(system.waterLevel, bottom - 6, 0.01);
    EXPECT_GT(system.shake, 0);
    act(200);
    EXPECT_NEAR(system.waterLevel, bottom - 14, 0.01);

    gimmicks.setParam(line_state::kWater, 1);
    act(100);
    EXPECT_NEAR(system.waterLevel, bottom - 10, 0.01);
    act(500);
    EXPECT_NEAR(system.waterLevel, bottom - 1, 0.01);
    // The ebb is over, and the next rise gains one row in 20 steps.
    act(20);
    EXPECT_NEAR(system.waterLevel, bottom - 2, 0.01);
}

TEST_F(DigGimmick, LavaBurnsUnlessResistedCooledOrStopped)
{
    begin(line_state::kLava);
    // Burns come at steps 60 and 120 and cost 1 life each: 59 steps cost nothing, and the next 61
    // take in both.
    EXPECT_EQ(lifeLostIn(59), 0);
    EXPECT_EQ(lifeLostIn(61), 2);
    EXPECT_EQ(effects.count(effect_row::kBurn), 2);

    // This resist stretches the wait from 60 steps to 90.
    giveResist(DamageKind::Lava, 500);
    EXPECT_EQ(lifeLostIn(89), 0);
    EXPECT_EQ(lifeLostIn(1), 1);

    stage.addGimmickState(kUnit.x, kUnit.y, gimmick_mark::kCooled);
    EXPECT_EQ(lifeLostIn(200), 0);
    stage.removeGimmickState(kUnit.x, kUnit.y, gimmick_mark::kCooled);

    test::startTimed(system, SkillKind::TimeStop);
    act(200);
    // Still the two plain burns and the one under the resist, so the stopped time added none.
    EXPECT_EQ(effects.count(effect_row::kBurn), 3);
}

TEST_F(DigGimmick, PebblesWarnOfTheStoneThatHitsTheirColumn)
{
    begin(line_state::kStone);
    int steps = 0;
    // Steps go one at a time to catch the first stone; the limit of 400 ends the loop if none
    // falls.
    for (; effects.count(effect_row::kFallingStone) == 0 && steps < 400; ++steps)
        act(1);
    EXPECT_TRUE(steps >= 90 && steps < 240) << steps;
    EXPECT_GT(effects.count(effect_row::kPebble), 10);
    EXPECT_GT(system.shake, 0);

    int column = 0;
    // isColumn() ends the search at the edge of the grid if no stone is found.
    while (isColumn(column) && !effects.isExist(column, system.getDepth() - 2, effect_row::kFallingStone))
        ++column;
    EXPECT_TRUE(effects.isExist(column, system.getDepth() - 2, effect_row::kPebble));
    // It is never so fast that it skips a cell.
    for (const int damage : damagesWhileEffectsRun(80, column, kUnit.y - 6, kUnit.y + 5))
        EXPECT_EQ(damage, 5);
}

TEST_F(DigGimmick, IceFillsOpenCellsAndHurtsWhoIsFrozenIn)
{
    begin(line_state::kCold);
    const int ice = kindWithParam(block_param::kIce);
    act(59);
    EXPECT_EQ(countOf(ice), 0);
    act(1);
    EXPECT_EQ(countOf(ice), 1);

    // Ice is set right on the unit's cell: the next step takes 5 life and clears the cell again.
    stage.setBlock(kUnit.x, kUnit.y, dig_block::get(ice));
    EXPECT_EQ(lifeLostIn(1), 5);
    EXPECT_TRUE(stage.isSpace(kUnit.x, kUnit.y));

    const int before = countOf(ice);
    act(59 * 3);
    EXPECT_GT(countOf(ice), before);
}

TEST_F(DigGimmick, ASpringHeals)
{
    begin(line_state::kHeal);
    // Life is lowered first, so that there is room to heal. The spring gives 3 at step 120 and 3
    // at step 240, hence -6.
    system.setLife(10);
    EXPECT_EQ(lifeLostIn(119), 0);
    EXPECT_EQ(lifeLostIn(121), -6);
}

TEST_F(DigGimmick, ShiftingGroundHardensAsFarAsStoneUnlessResisted)
{
    begin(line_state::kChange);
    giveResist(DamageKind::Change, 1);
    act(600);
    EXPECT_EQ(countOf(block_kind::kClay), 0);

    giveResist(DamageKind::Change, 0);
    act(600);
    EXPECT_GT(countOf(block_kind::kClay), 0);
    EXPECT_GT(countOf(block_kind::kStone), 0);
    // Granite must not appear: the hardening ends at stone.
    EXPECT_EQ(countOf(block_kind::kGranite), 0);
    EXPECT_EQ(stage.kindAt(0, 16), block_kind::kFiller) << "out of reach";
}

TEST_F(DigGimmick, AFanBlowsAsFarAsItIsNotResisted)
{
    begin(line_state::kPlain);
    const Cell fan{4, 11};
    stage.setBlock(fan.x, fan.y, dig_block::get(kindWithParam(block_param::kFan)));
    const auto windyRows = [&] {
        // One step comes first, because the gimmicks have to renew the wind marks after a change
        // of resist. The count then goes down from the cell below the fan.
        act(1);
        int rows = 0;
        while (stage.checkGimmickState(fan.x, fan.y + rows + 1, gimmick_mark::kWind + int(Direction::Down)))
            ++rows;
        return rows;
    };
    EXPECT_EQ(windyRows(), 6);
    giveResist(DamageKind::Wind, 4);
    // A resist of 4 takes four of the six rows away.
    EXPECT_EQ(windyRows(), 2);
    giveResist(DamageKind::Wind, 0);
    test::startTimed(system, SkillKind::Resist, static_cast<int>(DamageKind::Wind));
    EXPECT_EQ(windyRows(), 0);
    // Three steps with the fan in place leave one fan effect, not three.
    EXPECT_EQ(effects.count(effect_row::kFan + int(Direction::Down)), 1);
}

TEST_F(DigGimmick, ACloudAfflictsWhileItHangsAndAResistGivesRespite)
{
    begin(line_state::kPlain);
    const auto isPoisoned = [&] { return system.hasDeckStatus(dig_system::DECK_STATUS::Poison); };
    stage.addGimmickState(kUnit.x, kUnit.y, gimmick_mark::kPoison);
    const int mist = effects.set(kUnit.x, kUnit.y, effect_row::kPoisonMist);

    giveResist(DamageKind::Poison, 100);
    act(60);
    EXPECT_EQ(effects.count(effect_row::kResist), 1);
    giveResist(DamageKind::Poison, 0);
    // The resisted cloud has to wait 180 steps before it can poison, even though the resist is
    // gone by now.
    act(179);
    EXPECT_FALSE(isPoisoned());
    act(1);
    EXPECT_TRUE(isPoisoned());

    system.initializeDeckStatus();
    // The test takes away the mist effect but not the mark on the cell, so without its effect the
    // cloud must do nothing.
    effects.reset(mist);
    act(120);
    EXPECT_FALSE(isPoisoned());
}

} // namespace
} // namespace velorn
