/*
 * Runs the effects of a dig step by step over a shaft of plain earth and checks what they do to
 * the rest of the game. An effect takes a slot in the manager, reports blows to the system as hits
 * on cells, and frees the slot when it ends, is deleted or is left behind. Pausing and the time
 * stop skill hold some effects back, so several tests compare which ones are left after many
 * steps.
 */
#include "game/dig/effect/effects_test.h"
#include "game/dig/effect/particle.h"

#include <gmock/gmock.h>

namespace velorn {
namespace {

using testing::ElementsAre;

class DigEffect : public test::EffectsTest {
protected:
    DigEffect() { begin(line_state::kPlain); }

    void run(int steps)
    {
        for (int done = 0; done < steps; ++done) {
            // The system keeps the first hit on a cell, so old ones must go before each step;
            // after a run, only the hits of its last step can be read.
            system.clearHitPos();
            effects.update();
        }
    }
};

TEST_F(DigEffect, ABlowHitsItsCellForOneStepAndWhatOnlyShowsNeverDoes)
{
    effects.set(2, 9, effect_row::kHit, 12);
    effects.set(3, 9, effect_row::kBlast);
    // The 12 of an orb is the energy it brings, not an attack.
    effects.set(4, 9, effect_row::kEnergyOrb, 12);
    run(1);
    EXPECT_EQ(system.checkHit({2, 9}), 12);
    EXPECT_EQ(system.checkHitType({2, 9}), dig_system::kHitKindBase + effect_row::kHit);
    EXPECT_EQ(system.checkHit({3, 9}), dig_system::kNone);
    EXPECT_EQ(system.checkHit({4, 9}), dig_system::kNone);
    run(1);
    EXPECT_EQ(system.checkHit({2, 9}), dig_system::kNone);
}

TEST_F(DigEffect, StandingEffectsKeepTheirSlotUntilDeletedOrLeftBehind)
{
    effects.set(1, 12, effect_row::kWeb);
    effects.set(1, 12, effect_row::kLampGlow);
    const int slot = effects.set(2, 12, effect_row::kWeb);
    // Takes every slot that is left, until the manager refuses.
    while (effects.set(3, 13, effect_row::kWeb) != dig_effectManager::kNoSlot) {
    }
    run(300);
    EXPECT_EQ(effects.count(), dig_effectManager::kMaxEffects);

    // Only the web stands on this cell, so asking for another row must leave it alone.
    effects.deleteEffect(2, 12, effect_row::kLampGlow);
    EXPECT_TRUE(effects.isExist(2, 12, effect_row::kAny));
    effects.reset(slot);
    // One slot is free now, so these are refused for their row numbers and not for lack of room;
    // the next call then gets that very slot.
    for (const int row : {-1, effect_row::kCount})
        EXPECT_EQ(effects.set(0, 0, row), dig_effectManager::kNoSlot);
    EXPECT_EQ(effects.set(2, 12, effect_row::kWeb), slot);
    // Removes both the web and the glow from the cell, hence two fewer.
    effects.deleteEffect(1, 12, effect_row::kAny);
    EXPECT_EQ(effects.count(), dig_effectManager::kMaxEffects - 2);

    // Row 12 is now 11 rows above the view and is given up; row 13, at 10 rows, is still kept.
    system.setDepth(23);
    run(1);
    EXPECT_FALSE(effects.isExist(2, 12, effect_row::kWeb));
    EXPECT_TRUE(effects.isExist(3, 13, effect_row::kWeb));
}

TEST_F(DigEffect, DangersWaitForACutInAndForTimeStop)
{
    // Starts each of the four afresh, so that one held over from an earlier round is not counted
    // twice, and returns how many are left after 200 steps.
    const auto survivors = [&] {
        for (const int row : {effect_row::kBlast, effect_row::kFrost, effect_row::kFallingStone, effect_row::kShot}) {
            effects.deleteEffect(3, 5, row);
            effects.set(3, 5, row);
        }
        run(200);
        return std::vector{effects.count(effect_row::kBlast), effects.count(effect_row::kFrost),
                           effects.count(effect_row::kFallingStone), effects.count(effect_row::kShot)};
    };
    EXPECT_THAT(survivors(), ElementsAre(0, 0, 0, 0));
    effects.setPaused(true);
    // A cut-in holds the stone and the shot but lets frost run out; time stop, tested below
    // without the pause, holds frost too.
    EXPECT_THAT(survivors(), ElementsAre(0, 0, 1, 1));
    effects.setPaused(false);
    test::startTimed(system, SkillKind::TimeStop);
    EXPECT_THAT(survivors(), ElementsAre(0, 1, 1, 1));
}

TEST_F(DigEffect, AMeteorIsHarmlessUntilItStrikesFiveCells)
{
    // Falls from (3, 2) to (3, 12) with an attack of 9.
    effects.set(3, 2, 3, 12, effect_row::kMeteor, 9);
    int steps = 0;
    for (; effects.count(effect_row::kMeteor) > 0 && steps < 200; ++steps) {
        for (int y = 2; y <= 12; ++y)
            ASSERT_EQ(system.checkHit(Cell{3, y}.point()), dig_system::kNone);
        run(1);
    }
    // Its blows land in this step or the next, by the slots that they get.
    EXPECT_THAT(damagesWhileEffectsRun(1, 3, 11, 14), ElementsAre(9, 9, 9, dig_system::kNone));
    // The blow reaches rows 11 to 13 in column 3 and the cell beside the target, but not the
    // diagonal one.
    EXPECT_NE(stage.kindAt(2, 12), block_kind::kFiller);
    EXPECT_EQ(stage.kindAt(2, 13), block_kind::kFiller);
}

TEST_F(DigEffect, AMeteorHeldByTimeStopDoesNotFillTheSlotsWithItsTrail)
{
    effects.set(3, 2, 3, 12, effect_row::kMeteor, 9);
    run(4);
    test::startTimed(system, SkillKind::TimeStop);
    run(100);
    // The blasts of the first four steps have faded, and a meteor that stands still must not add
    // new ones.
    EXPECT_EQ(effects.count(effect_row::kBlast), 0);
}

TEST_F(DigEffect, AnOrbBringsItsEnergyUnlessAnEnergyBlockHoldsIt)
{
    effects.set(3, 9, effect_row::kEnergyOrb, 7);
    // The orb arrives on its 61st step, not before.
    run(60);
    EXPECT_EQ(system.skill->getEnergy(), 0);
    run(1);
    EXPECT_EQ(system.skill->getEnergy(), 7);

    stage.setBlock(5, 11, dig_block::get(kindWithParam(block_param::kEnergy)));
    effects.set(3, 9, effect_row::kEnergyOrb, 5);
    run(500);
    EXPECT_EQ(system.skill->getEnergy(), 7);
    // Without the block the orb is free to arrive, and 7 + 5 makes 12.
    stage.setBlock(5, 11, 0);
    run(62);
    EXPECT_EQ(system.skill->getEnergy(), 12);
    EXPECT_EQ(effects.count(effect_row::kEnergyOrb), 0);
}

TEST_F(DigEffect, AnAuraLastsAsLongAsItIsAskedTo)
{
    effects.setOnLeader(effect_row::kSkillAura, 200);
    // Without a length of its own in the call, this one ends well before the aura.
    effects.setOnLeader(effect_row::kEvade);
    run(199);
    EXPECT_EQ(effects.count(effect_row::kSkillAura), 1);
    EXPECT_EQ(effects.count(effect_row::kEvade), 0);
    run(1);
    EXPECT_EQ(effects.count(effect_row::kSkillAura), 0);
}

TEST_F(DigEffect, AFullParticlePoolTakesMoreOnceSomeHaveFaded)
{
    Particle pool;
    pool.initialize(2);
    // The pool holds two, so the third is dropped. After three steps the first has faded and one
    // is left.
    for (const int lifetime : {3, 10, 99})
        pool.set({.cell = particle_cell::kStar, .lifetime = lifetime});
    for (int step = 0; step < 3; ++step)
        pool.update();
    EXPECT_EQ(pool.liveCount(), 1);
    pool.set({.cell = particle_cell::kStar, .lifetime = 5});
    EXPECT_EQ(pool.liveCount(), 2);
}

} // namespace
} // namespace velorn
