/*
 * Drives a dig_system directly on a bare stage, without a scene or taps, and checks the numbers it
 * works out in one update or after many. The tests set a depth, life, status or passive skill and
 * read back scroll, damage, energy and attack power. State carries over from one expectation to
 * the next within a test, so the order of the steps matters.
 */
#include "engine/audio/audio_player.h"
#include "game/dig/stage/bare_stage.h"
#include "game/platform/vn_audio_controller.h"

namespace velorn {
namespace {

using Status = dig_system::DECK_STATUS;

class DigStateStep : public test::BareStage {
protected:
    // Resets the scroll depth and runs one update, so the answer is the way of a single step.
    // Life, start wait and dig depth carry over from the calls before.
    float scrolledFrom(float depth, float rate = 1)
    {
        system.setDepth(depth);
        system.update(rate);
        return system.getDepth() - depth;
    }
    void update(int steps)
    {
        for (int done = 0; done < steps; ++done)
            system.update(0);
    }
    int attack() const { return system.getAttackPower(dig_system::ATK_TARGET::Enemy); }
};

TEST_F(DigStateStep, ScrollsByDepthRowWaterAndLife)
{
    ASSERT_TRUE(
        generate({sky(), ground(5), ground(1, {{9999, 50}}), ground(1, {}, line_state::kWater), ground(9)}, 300));
    constexpr float kBase = 0.018f;
    constexpr float kTolerance = 2e-5f;
    EXPECT_NEAR(scrolledFrom(0, 3), 3 * kBase, kTolerance);
    // A scroll above the ground first jumps to 0 and then takes its usual step: -4 becomes 0.018.
    EXPECT_NEAR(scrolledFrom(-4), 4 + kBase, kTolerance);
    EXPECT_NEAR(scrolledFrom(200), 1.1f * kBase, kTolerance);
    EXPECT_NEAR(scrolledFrom(50), 1.525f * kBase, kTolerance);
    system.setDigDepth(75 - kStartRow);
    EXPECT_NEAR(scrolledFrom(0), 0.8f * kBase, kTolerance);

    system.startWait = 1;
    EXPECT_EQ(scrolledFrom(0), 0);
    system.setLife(0);
    EXPECT_NEAR(scrolledFrom(0), 0.02f, kTolerance);
    system.setLife(1);
    system.goalReached = true;
    EXPECT_NEAR(scrolledFrom(288, 0), 0.8f, 1e-3f);
}

TEST_F(DigStateStep, WarnsOnlyOfRangesWithinTheMission)
{
    ASSERT_TRUE(generate({sky(), ground(1)}, 100, 30));
    // Of the three ranges the middle one warns, from depth 39 to 60 with both ends included; the
    // others stay silent at each depth tried.
    for (const auto& [start, end] : {std::pair(10, 38), std::pair(60, 70), std::pair(108, 130)}) {
        system.addWarningStart(start);
        system.addWarningEnd(end);
    }
    system.setDigDepth(31);
    for (const auto& [depth, due] :
         {std::pair(20, false), {38, false}, {39, true}, {60, true}, {61, false}, {100, false}}) {
        system.setDepth(depth);
        EXPECT_EQ(system.checkWarning(), due) << depth;
    }
}

TEST_F(DigStateStep, TakesDamageFromTheShieldFirstAndGivesBackWhatAContinueBought)
{
    paint({"......."});
    // The shield takes 10 and life the other 20. The negative cost below then gives back 50, but
    // life stops at its maximum.
    system.damage(30, true);
    EXPECT_EQ(std::pair(system.getShield(), system.getLife()), std::pair(0, kLife - 20));
    system.useLife(-50);
    EXPECT_EQ(system.getLife(), kLife);

    system.setDeckStatus(Status::Poison, 300);
    system.die();
    system.continueLife = 41;
    system.continueEnergy = dig_system::kFull;
    // An area skill's lock, still running from just before the fall, holds back only what digging gains.
    system.skill->activeStates[0].lock = 150;
    system.restoreEnergy();
    system.respawnLife();
    EXPECT_EQ(std::pair(system.getLife(), system.skill->getEnergy()), std::pair(40, 100));
    EXPECT_FALSE(system.hasDeckStatus(Status::Poison));

    system.skill->setEnergy(30);
    // A plain number is added to what is there, 30 + 20 = 50, where kFull above filled the energy
    // to 100.
    system.continueEnergy = 20;
    system.restoreEnergy();
    EXPECT_EQ(system.skill->getEnergy(), 50);
}

TEST_F(DigStateStep, RunsTheStatusesDown)
{
    paint({"......."});
    system.skill->setEnergy(50);
    for (const Status status : {Status::Weakened, Status::Poison, Status::Drain})
        system.setDeckStatus(status, 300);
    EXPECT_EQ(attack(), kAttack / 2);
    // Outlasts the 300 given to each status. Over its run poison takes 5 life and the drain 30 of
    // the 50 energy.
    update(400);
    EXPECT_EQ(std::tuple(attack(), system.getLife(), system.skill->getEnergy()), std::tuple(kAttack, kLife - 5, 20));

    for (int trigger = 1; trigger <= 5; ++trigger) {
        // Read before each trigger, so the first four are shown to change nothing. The fifth
        // starts the fever, which lasts 420 steps, and the count then begins again at 1.
        EXPECT_EQ(attack(), kAttack);
        EXPECT_EQ(system.setDeckStatus(Status::Fever, 1), trigger);
    }
    update(419);
    EXPECT_EQ(attack(), 9999);
    update(1);
    EXPECT_EQ(attack(), kAttack);
    EXPECT_EQ(system.setDeckStatus(Status::Fever, 1), 1);
}

TEST_F(DigStateStep, AFeverCutShortByAContinueFallsSilent)
{
    paint({"......."});
    // The handles of effects are counted out one after the other.
    const int fever = VnAudioController::getInstance().playEffect(VnSeId::Decide) + 1;
    for (int trigger = 1; trigger <= 5; ++trigger)
        system.setDeckStatus(Status::Fever, 1);
    ASSERT_TRUE(engine::AudioPlayer::instance().isEffectPlaying(fever));
    system.die();
    system.respawnLife();
    EXPECT_FALSE(system.hasDeckStatus(Status::Fever));
    EXPECT_FALSE(engine::AudioPlayer::instance().isEffectPlaying(fever));
}

TEST_F(DigStateStep, AddsTheKillerBonusToAWholeFamilyAndTheBurnBonusAtLowLife)
{
    givePassive(SkillEffect::Killer, 107, 50);
    for (const auto& [kind, power] : {std::pair(106, 100), {107, 150}, {110, 150}, {111, 100}, {1, 100}})
        EXPECT_EQ(system.adjustAttackPower(kind, 100), power) << kind;

    system.skill->passiveSkills[0][1].effects[0] = {static_cast<int>(SkillEffect::Burn), 0, 100};
    EXPECT_EQ(system.adjustAttackPower(110, 100), 150);
    system.setLife(0);
    // The two bonuses multiply: 100 x 1.5 x 2 = 300, where adding them up would give 250.
    EXPECT_EQ(system.adjustAttackPower(110, 100), 300);
    // A party with no life to lose has no share of it left either, and gets no burn bonus.
    system.deck.lifeMax = 0;
    EXPECT_EQ(system.adjustAttackPower(110, 100), 150);
}

TEST_F(DigStateStep, TakesAnEmptyTotalAsNothingToShareOut)
{
    // With both maxima at 0 a share would be a division by zero, so the shield's rate has to come
    // out as 0 even with 5 points in it.
    system.deck.lifeMax = 0;
    system.deck.shieldMax = 0;
    system.setLife(0);
    system.setShield(5);
    EXPECT_EQ(system.getShieldRate(), 0);
    givePassive(SkillEffect::Burn, 0, 100);
    EXPECT_EQ(system.adjustAttackPower(kSlime, 100), 100) << "no burn without a life to burn down";

    // A skill that costs nothing and needs no cooling is always ready.
    dig_skill& skills = *system.skill;
    skills.activeStates[0].skillId = dig_skill::kFirstActiveId;
    skills.activeStates[0].record.effects = {{{static_cast<int>(SkillKind::Heal), 0, 5}, {0, 0, 0}}};
    skills.setEnergy(0);
    for (int use = 1; use <= 2; ++use) {
        EXPECT_EQ(skills.getActiveSkillPoint(0), 1);
        EXPECT_EQ(skills.getActiveSkillCoolRate(0), 1);
        skills.execActiveSkill(0, system.leaderPos);
        EXPECT_EQ(skills.activeStates[0].useCount, use);
    }
}

} // namespace
} // namespace velorn
