/*
 * Plays the dig step by step and checks what skills cost, how they cool down, how timed effects
 * overlap, and what buttons, cut-ins and warnings show. The fixture's helpers set the state by
 * hand: give() replaces the slots' skills and use() fires one at full energy. Time is counted in
 * steps, so many expectations sit just before and just after a change.
 */
#include "driver/dig_game.h"
#include "engine/gui/widget.h"
#include "game/dig/dig_skill.h"
#include "game/dig/dig_timer_effect.h"
#include "game/entity/local/vn_audio_entity.h"
#include "game/entity/unit/vn_dig_skill_entity.h"
#include "game/platform/vn_audio_controller.h"

#include <algorithm>
#include <map>

namespace velorn {
namespace {

class DigSkill : public testing::Test, public test::DigGame {
protected:
    void SetUp() override
    {
        start();
        system().startWait = 1000;
    }

    static dig_skill& skills() { return *system().skill; }
    static dig_timerEffect& timers() { return *system().timerEffect; }

    /// Gives the slots these skills, and no others.
    static void give(const std::vector<int>& ids)
    {
        // Ids and states are both wiped before initSkillParam(), so no use count or cooldown of an
        // earlier skill carries over.
        skills().skillIds = {};
        for (std::size_t slot = 0; slot < ids.size(); ++slot)
            skills().skillIds[slot][0] = ids[slot];
        skills().activeStates = {};
        skills().initSkillParam();
    }

    static void use(int slot)
    {
        // Full energy keeps the cost from stopping the skill, but it also overwrites the current
        // amount: a test that needs its own figure must set it after this call.
        skills().setEnergy(dig_skill::kMaxEnergy);
        skills().execActiveSkill(slot, system().leaderPos);
    }
};

constexpr int kInspiring = 13;
constexpr int kWarmGlow = 10010;
constexpr int kFloodTide = 10015;
constexpr int kSunburst = 10021;
constexpr int kSlowThaw = 10022;
constexpr int kFrozenMoment = 10023;

TEST_F(DigSkill, CostsEnergyAndThenCoolsDown)
{
    give({kWarmGlow, kInspiring});
    EXPECT_EQ(skills().getActiveSkillCost(0), 21);
    system().setLife(10);
    // One short of the cost of 21, so the skill must do nothing and life stays at 10.
    skills().setEnergy(20);
    skills().execActiveSkill(0, system().leaderPos);
    EXPECT_EQ(system().getLife(), 10);

    use(0);
    EXPECT_EQ(system().getLife(), 25);
    // Full energy is 100, and 100 - 21 leaves 79.
    EXPECT_EQ(skills().getEnergy(), 79);
    // Cooling takes 600 steps: after 599 the slot is still shut, and one more opens it.
    step(599);
    EXPECT_FALSE(system().getActiveSkillActive(0));
    step();
    EXPECT_TRUE(system().getActiveSkillActive(0));
    EXPECT_EQ(skills().activeStates[0].useCount, 1);
}

TEST_F(DigSkill, EnergyIsMultipliedOrLockedButAlwaysCounted)
{
    give({kFloodTide, kSunburst});
    use(0);
    skills().setEnergy(0);
    skills().addActiveSkillPoint(10, true);
    // The first skill doubles the 10 that were added.
    EXPECT_EQ(skills().getEnergy(), 20);

    use(1);
    skills().addActiveSkillPoint(10, true);
    // The second skill leaves 40 of the full energy and locks it there, so the next 10 do not
    // show. The counter still holds both tens as given, neither doubled nor dropped.
    EXPECT_EQ(skills().getEnergy(), 40);
    EXPECT_EQ(skills().energyGained, 20);
}

TEST_F(DigSkill, ATimedSkillRestartsItsSlotAndCoolsOnlyOnceItIsOver)
{
    give({kSlowThaw, kSlowThaw, kFrozenMoment});
    use(0);
    step(100);
    // The effect is still running after 100 steps, so cooling has not begun.
    EXPECT_EQ(skills().getActiveSkillCoolRate(0), 0);
    use(1);
    EXPECT_FLOAT_EQ(timers().getScrollRate(), 0.33f);
    // The same skill from another slot sets the running timer back to its full 720 steps and does
    // not open a second one.
    EXPECT_EQ(timers().slots()[0].stepsLeft, 720);
    EXPECT_FALSE(timers().slots()[1].isRunning());

    use(2);
    // A standstill wins over the slower scrolling that is still in force.
    EXPECT_EQ(timers().getScrollRate(), 0);
    step(200);
    screenshot("dig/hud_timed");
    // 200 + 520 steps make up the 720, after which both effects are over and the rate is back at
    // 1.
    step(520);
    EXPECT_EQ(timers().getScrollRate(), 1);
}

TEST_F(DigSkill, ATimedSkillThatLastsNoStepLeavesTheRunningOneAlone)
{
    // Its looping sound would start, and only a running effect that runs out stops one.
    auto& record = skills().activeStates[0].record;
    skills().activeStates[0].skillId = dig_skill::kFirstActiveId;
    // The last figure is the length. With 60000 the effect is still running ten steps later; the
    // 10 used below comes to less than one step and must leave the steps left as they were.
    record.effects[0] = {static_cast<int>(SkillKind::TimeStop), 0, 60000};
    timers().setTimerSkill(0, SkillKind::TimeStop);
    step(10);
    const int left = timers().slots()[0].stepsLeft;

    record.effects[0] = {static_cast<int>(SkillKind::TimeStop), 0, 10};
    timers().setTimerSkill(0, SkillKind::TimeStop);
    EXPECT_TRUE(timers().checkSkill(SkillKind::TimeStop));
    EXPECT_EQ(timers().slots()[0].stepsLeft, left);
}

TEST_F(DigSkill, EveryActiveSkillShowsItsCutInAndThenActs)
{
    // The pictured cut-ins show the digger who owns the skill, so that each picture shows its own portrait.
    const std::map<int, int> owners = {{kSunburst, 26}, {10019, 24}};
    const int leader = system().deck.units[0].masterId;
    for (const VnDigSkillEntity::Skill& skill : entity<VnDigSkillEntity>().skills) {
        // Lower ids are not active skills, so they have no button to tap.
        if (skill.masterId < dig_skill::kFirstActiveId)
            continue;
        SCOPED_TRACE(skill.name);
        // Party and blocks are laid out afresh for each skill, since the one before may have
        // changed the field.
        placeParty({3, 8});
        paint(9, {"XXXXXXX"}, {{'X', 5}});
        give({skill.masterId});
        const auto owner = owners.find(skill.masterId);
        // The saved leader goes back in for skills without a listed owner, or the owner set for an
        // earlier skill would stay.
        system().deck.units[0].masterId = owner != owners.end() ? owner->second : leader;
        skills().setEnergy(dig_skill::kMaxEnergy);
        step();
        tapWidget("SKILL_ICON_01");
        step(45);
        if (owner != owners.end())
            screenshot("dig/cut_in_" + std::to_string(skill.masterId));
        ASSERT_TRUE(widgetInSight("CUTIN_ALL"));
        // After 45 steps the cut-in is up and the skill has not acted; 50 more and it is gone,
        // with exactly one use counted.
        EXPECT_EQ(skills().activeStates[0].useCount, 0);
        step(50);
        EXPECT_FALSE(widgetInSight("CUTIN_ALL"));
        EXPECT_EQ(skills().activeStates[0].useCount, 1);
    }
}

TEST_F(DigSkill, ReadyButtonsPopUpOverTheLeaderAndThenFlyHome)
{
    placeParty({6, 8});
    system().setLife(18);
    skills().setEnergy(dig_skill::kMaxEnergy);
    step(30);
    screenshot("dig/hud_ready");
    EXPECT_TRUE(shows("Energy full!"));
    ASSERT_TRUE(widgetInSight("readyButton", 3)) << "all four are on the screen";

    tapWidget("readyButton", 1);
    // As long as the 45 + 50 steps in which a cut-in runs its course and the skill acts.
    step(95);
    EXPECT_EQ(skills().activeStates[1].useCount, 1);

    step(ReadyBar::kFlyHomeAt);
    EXPECT_FALSE(widgetInSight("readyButton"));
    // With the ready buttons gone, taps are taken by the ordinary icon again.
    EXPECT_TRUE(widgetInSight("SKILL_ICON_01")->isTouchEnabled());
}

TEST_F(DigSkill, ReadyButtonsMakeMoreRoomInTheStepInWhichTheyStartToBlink)
{
    skills().setEnergy(dig_skill::kMaxEnergy);
    std::vector<float> gaps;
    // Stops ten steps short of the flight home, which would change the gaps as well.
    for (int frame = 0; frame < ReadyBar::kFlyHomeAt - 10; ++frame) {
        step();
        if (const auto buttons = shownWidgets("readyButton"); buttons.size() >= 2)
            gaps.push_back(buttons[1]->position().x - buttons[0]->position().x);
    }
    // More samples than kBlinkAt show that the sampling went on past the start of the blinking.
    ASSERT_GT(gaps.size(), static_cast<std::size_t>(ReadyBar::kBlinkAt));
    // The wider gap may last a single step; in the others the buttons stand 134 apart.
    EXPECT_EQ(std::ranges::count(gaps, 160.0f), 1);
    EXPECT_EQ(std::ranges::count(gaps, 134.0f), std::ssize(gaps) - 1);
}

TEST_F(DigSkill, TheHudShowsAFatalBlowAsNoLifeLeft)
{
    system().die();
    ASSERT_EQ(system().getLife(), -1);
    step();
    // The life of -1 is shown as 0, padded to four characters.
    EXPECT_EQ(textOf("LIFE_VALUE"), "   0");
}

TEST(DigHud, ReadyButtonsCanBeMadeToLetTapsThrough)
{
    test::DigGame game;
    game.entity<VnAudioEntity>().skillButton = false;
    // Saved before start(), so the dig begins with the setting in place.
    game.entity<VnAudioEntity>().save();
    game.start();
    game.system().skill->setEnergy(dig_skill::kMaxEnergy);
    game.step(30);
    ASSERT_TRUE(game.widgetInSight("readyButton"));
    EXPECT_FALSE(game.widgetInSight("readyButton")->isTouchEnabled());
}

TEST(DigHud, AnnouncesDangerAndTheBonusMission)
{
    test::DigGame game;
    game.start();
    dig_system& system = game.system();
    system.startWait = 1000;
    game.tapCell(game.leader() + Cell{0, 1});
    system.addWarningStart(12);
    // Adding the whole target at once completes the bonus mission.
    system.dungeon.accumulateSubMission(system.subMissionKind, system.subMissionValue, system.subMissionTarget);
    game.wait(1.2f);
    game.screenshot("dig/hud_warning_opens");
    EXPECT_TRUE(game.shows("Bonus mission complete!"));
    game.wait(2);
    game.screenshot("dig/hud_warning");
    EXPECT_EQ(VnAudioController::getInstance().currentMusic(), VnBgmId::Warning);

    system.initWarningStart();
    game.wait(3.1f);
    EXPECT_FALSE(game.widgetInSight("TEXT"));
    EXPECT_EQ(VnAudioController::getInstance().currentMusic(), VnBgmId::Dig);

    // One that ends before it loops is only folded away by its closing.
    system.addWarningStart(12);
    game.wait(1);
    system.initWarningStart();
    game.wait(3.1f);
    // The warning was closed after 1 s here, not 3.2 s as above, and the text is still among the
    // shown widgets after the same wait.
    EXPECT_FALSE(game.shownWidgets("TEXT").empty());
}

} // namespace
} // namespace velorn
