// Whole digs, played by taps against the server.

#include "driver/dig_bot.h"
#include "engine/io/files.h"
#include "game/dig/dig_block.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "server/adventure/progress.h"
#include "server/core/context.h"
#include "server/player/player.h"

#include <fstream>

namespace velorn {
namespace {

using test::DigBot;
using test::DigGame;
using test::DigPlan;

const std::vector<int> kStrongParty{2, 5, 6, 8, 21};

server::DungeonProgress progressIn(DigGame& game, int dungeon)
{
    server::DungeonProgress progress;
    game.server().edit(game.server().requests().back().uid,
                       [&](server::Context& context) { progress = context.state<server::Progress>().in(dungeon); });
    return progress;
}

TEST(DigRun, TheSameTapsGiveTheSameDigHoweverOftenItIsDrawn)
{
    const test::TemporaryDirectory directory;
    const auto play = [&](const std::string& name, bool looks) {
        test::inFreshProcess([&] {
            DigGame game;
            game.start({.dungeon = 2, .mission = 2, .party = kStrongParty});
            std::ofstream out(directory.path() + "/" + name);
            DigBot bot(game);
            ASSERT_TRUE(bot.digTo(90));
            looks ? static_cast<void>(game.capture()) : game.step();
            ASSERT_TRUE(bot.digToGoal());
            for (int index = 0; index < game.stage().end() * kGridColumns; ++index)
                out << game.stage().getBlock(index) << ' ';
            out << game.system().getLife() << ' ' << game.stage().stepCount() << ' ';
            ASSERT_TRUE(bot.finish());
            game.awaitAnswers();
            out << game.system().getCoin().num << ' ' << game.system().getExp();
        });
        return engine::readBytes(directory.path() + "/" + name).value_or("");
    };
    const std::string first = play("first", false);
    EXPECT_GT(first.size(), 1000U);
    EXPECT_EQ(play("second", true), first);
}

TEST(DigRun, GoesThroughACheckPointToTheGoalAndTheServerAgrees)
{
    DigGame game;
    game.start({.dungeon = 5, .mission = 2, .party = kStrongParty, .level = 30});
    game.screenshot("dig/start");
    dig_system& system = game.system();

    DigBot bot(game);
    ASSERT_TRUE(bot.playUntil([&] { return game.depth() % 50 > 44 && game.depth() > system.getMissionStart() + 5; }));
    game.screenshot("dig/digging");
    ASSERT_TRUE(bot.playUntil([&] { return !game.layer().isPlaying(); }));
    EXPECT_EQ(game.depth(), system.getMissionStart() + 200);
    ASSERT_TRUE(bot.digToGoal());
    EXPECT_EQ(game.depth(), system.getMissionGoal());
    ASSERT_TRUE(bot.playUntil([&] { return system.dungeon.reachedDepth > 0; }));
    game.wait(3.4f);
    game.screenshot("dig/goal_demo");

    // A tap cuts the demo short.
    game.tap({360, 640});
    EXPECT_TRUE(game.layer().hasEnded());
    game.awaitAnswers();
    EXPECT_EQ(progressIn(game, 5).cleared, 2);
}

TEST(DigRun, AnEventDungeonGoesStraightOnToItsNextMissions)
{
    DigGame game;
    game.start({.dungeon = 10, .party = kStrongParty, .level = 30});
    ASSERT_TRUE(DigBot(game).finish());
    game.awaitAnswers();
    EXPECT_EQ(game.system().missionIndex, 3);
    EXPECT_EQ(progressIn(game, 10).cleared, 3);
}

TEST(DigRun, AnEndlessDigGoesRoundTheRingWithItsTalliesIntact)
{
    DigGame game;
    game.start({.dungeon = 9, .party = kStrongParty, .level = 60});
    dig_system& system = game.system();
    DigBot bot(game);
    bot.framesPerTap = 4;
    int earth = 0;
    ASSERT_TRUE(bot.playUntil(
        [&] {
            // No party lasts that long by itself.
            system.setLife(system.deck.getLifeMax());
            const int count = system.getCountMissionKind(SubMissonKind::Block, block_kind::kFiller);
            EXPECT_GE(count, std::exchange(earth, count));
            return game.depth() > kRingRows + 100;
        },
        3000))
        << "at " << game.depth();

    const int depth = game.depth();
    game.layer().toGameOver();
    game.awaitAnswers();
    EXPECT_EQ(system.missionMaps[1].at({SubMissonKind::Block, block_kind::kFiller}),
              system.getCountMissionKind(SubMissonKind::Block, block_kind::kFiller));
    EXPECT_EQ(progressIn(game, 9).bestDepth, depth);
}

class DigTutorial : public testing::Test, public DigGame {
protected:
    void begin(int mission)
    {
        prepare({.dungeon = 1, .mission = mission, .party = {1, 3, 4}});
        edit([](server::Context& context) { context.player().finishedTutorials.clear(); });
        load();
    }

    /// Plays on until the condition holds, and answers the balloons that came.
    std::vector<int> balloonsUntil(const std::function<bool()>& condition)
    {
        std::vector<int> scripts;
        DigBot bot(*this);
        bot.usesSkills = false;
        EXPECT_TRUE(bot.playUntil(
            [&] {
                if (balloon() > 0 && (scripts.empty() || scripts.back() != balloon())) {
                    scripts.push_back(balloon());
                    wait(1.5f);
                    screenshot("dig_tutorial/" + std::to_string(scripts.back()));
                }
                return condition();
            },
            200));
        return scripts;
    }
    std::vector<int> balloonsToTheGoal()
    {
        return balloonsUntil([] { return system().goalReached; });
    }
};

TEST_F(DigTutorial, TheFirstMissionStartsAgainFromItsCheckPoint)
{
    begin(1);
    EXPECT_EQ(balloonsUntil([] { return depth() > 22; }), (std::vector{2, 3, 4, 5, 6}));
    ASSERT_TRUE(waitUntil([this] { return balloon() > 0; }));
    EXPECT_EQ(balloonsToTheGoal(), (std::vector{8, 6, 7}));
}

TEST_F(DigTutorial, TheSecondTeachesFightingAndSkills)
{
    begin(2);
    EXPECT_EQ(balloonsToTheGoal(), (std::vector{10, 11}));
    EXPECT_EQ(layer().tutorialStep(), VnDigSceneLayer_main::TutorialStep::SecondMissionDone);
}

TEST_F(DigTutorial, TheThirdEndsWithoutAResultScreen)
{
    begin(3);
    EXPECT_EQ(balloonsToTheGoal(), (std::vector{19, 20, 21}));
    ASSERT_TRUE(DigBot(*this).finish());
    EXPECT_TRUE(waitUntil([] { return findLayer() == nullptr; }, 2));
}

TEST_F(DigTutorial, ADamagedListOfTutorialsDoesNotBlockTheDig)
{
    prepare({.dungeon = 1, .mission = 1});
    entity<VnTutorialEntity>().tutorials.clear();
    entity<VnTutorialEntity>().save();
    load();
    EXPECT_TRUE(balloonsToTheGoal().empty());
}

class DigEveryDungeon : public testing::TestWithParam<common::masters::MissionRef> {};

TEST_P(DigEveryDungeon, CanBeClearedAtAHumanPace)
{
    const auto [dungeon, mission] = GetParam();
    const bool isEarly = dungeon <= 3;
    DigGame game;
    game.start({.dungeon = dungeon,
                .mission = mission,
                .party = isEarly ? DigPlan().party : kStrongParty,
                .level = isEarly ? 1 : dungeon * 3});
    DigBot bot(game);
    bot.framesPerTap = 15;
    ASSERT_TRUE(bot.finish()) << "lost at " << game.depth();
    game.awaitAnswers();
    EXPECT_GE(progressIn(game, dungeon).cleared, mission);
    EXPECT_GT(game.system().getExp(), 0);
}

const common::masters::MissionRef kMissions[] = {{2, 3}, {3, 3}, {4, 4}, {6, 3}, {7, 3}, {8, 2}, {11, 1}, {12, 2}};
INSTANTIATE_TEST_SUITE_P(ToTheEnd, DigEveryDungeon, testing::ValuesIn(kMissions),
                         [](const auto& test) { return "Dungeon" + std::to_string(test.param.dungeon); });

} // namespace
} // namespace velorn
