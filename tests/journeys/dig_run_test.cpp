// Whole digs, played by taps against the server.

#include "driver/dig_bot.h"
#include "driver/dig_journey_game.h"
#include "engine/io/files.h"
#include "game/dig/dig_block.h"
#include "game/dig/dig_skill.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/scene/dig/vn_dig_scene_layer_inventory.h"
#include "game/ui/armature/vn_ready_go_armature.h"
#include "game/ui/overlay/vn_tutorial_layer.h"
#include "server/adventure/progress.h"
#include "server/catalog.h"
#include "server/core/context.h"
#include "server/player/player.h"
#include "server/world.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <optional>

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
    EXPECT_THAT(game.server().notes(), testing::IsEmpty());
}

TEST(DigRun, AnEventDungeonGoesStraightOnToItsNextMissions)
{
    DigGame game;
    game.start({.dungeon = 10, .party = kStrongParty, .level = 30});
    ASSERT_TRUE(DigBot(game).finish());
    game.awaitAnswers();
    EXPECT_EQ(game.system().missionIndex, 3);
    EXPECT_EQ(progressIn(game, 10).cleared, 3);
    EXPECT_THAT(game.server().notes(), testing::IsEmpty());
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
    // Every tally that the server holds to what the dig could have given is at work, and none is cut.
    EXPECT_THAT(system.dungeon.subMissionRecord.getCountMissionKindList(SubMissonKind::Monster),
                testing::Not(testing::IsEmpty()));
    EXPECT_GT(system.skill->energyGained, 0);
    EXPECT_GT(system.criticalCount, 0);
    EXPECT_TRUE(std::ranges::any_of(system.skill->activeStates, [](const auto& state) { return state.useCount > 0; }));
    EXPECT_THAT(game.server().notes(), testing::IsEmpty());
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
    /// Waits for the text, and taps until the balloon has gone.
    void readBalloon()
    {
        ASSERT_TRUE(waitUntil([this] {
            if (widgetInSight("tutoMessage"))
                tap({360, 640});
            return balloon() == 0;
        }));
    }

    /// Every page that has left the balloon, and how long it was there.
    std::vector<std::pair<std::string, float>> pagesRead;

    void runFrame(float seconds) override
    {
        DigGame::runFrame(seconds);
        const std::string text = findLayer() && widgetInSight("tutoMessage") ? textOf("tutoMessage") : "";
        if (text != page_ && !page_.empty())
            pagesRead.emplace_back(page_, pageSeconds_);
        if (text != page_)
            pageSeconds_ = 0;
        page_ = text;
        pageSeconds_ += seconds;
    }

private:
    std::string page_;
    float pageSeconds_ = 0;
};

TEST_F(DigTutorial, TheFirstMissionStartsAgainFromItsCheckPoint)
{
    begin(1);
    EXPECT_EQ(balloonsUntil([] { return depth() > 22; }), (std::vector{2, 3, 4, 5, 6}));
    ASSERT_TRUE(waitUntil([this] { return balloon() > 0; }));
    EXPECT_EQ(balloonsToTheGoal(), (std::vector{8, 6, 7}));
}

TEST_F(DigTutorial, ALostDigTakenUpAtItsCheckPointHearsOfItOnceItStarts)
{
    begin(1);
    balloonsUntil([] { return depth() > 22; });
    ASSERT_TRUE(waitUntil([this] { return balloon() == 8; }));
    readBalloon();
    ASSERT_TRUE(waitUntil([this] { return shown<VnReadyGoArmature>() != nullptr; }));
    EXPECT_EQ(balloon(), 0);

    // The party stands on the check point's line, and meets it as the dig starts.
    ASSERT_TRUE(waitUntil([this] { return balloon() == 6; }));
    EXPECT_FALSE(layer().isPlaying());
    const float line = system().getDepth();
    wait(3);
    EXPECT_EQ(system().getDepth(), line) << "the screen holds still while the balloon speaks";
    readBalloon();
    ASSERT_TRUE(waitUntil([] { return layer().isPlaying(); }));
    EXPECT_FALSE(shown<VnReadyGoArmature>());
}

TEST_F(DigTutorial, ABalloonThatFindsThePartyAtTheTopEdgeDoesNotLoseTheDigWhenItCloses)
{
    begin(3);
    balloonsUntil([this] { return balloon() == 21; });
    // The party has dallied, and the camera has all but caught up with it.
    system().setDepth(static_cast<float>(leader().y));
    readBalloon();
    // A person takes a moment to find the block to tap once the guide has gone, and the camera waits for it.
    const float top = system().getDepth();
    wait(1);
    EXPECT_TRUE(layer().isPlaying());
    EXPECT_EQ(system().getDepth(), top);
    DigBot bot(*this);
    bot.framesPerTap = 30;
    ASSERT_TRUE(bot.playUntil([] { return depth() > 105; }));
    EXPECT_EQ(balloon(), 0);
    EXPECT_EQ(balloonsToTheGoal(), std::vector<int>{});
}

class DigLesson : public DigTutorial, public testing::WithParamInterface<int> {};

TEST_P(DigLesson, IsPassedByTappingSteadilyAndEveryPageIsRead)
{
    begin(GetParam());
    DigBot bot(*this);
    bot.framesPerTap = 15;
    std::vector<int> scripts;
    ASSERT_TRUE(bot.playUntil([&] {
        if (balloon() > 0 && (scripts.empty() || scripts.back() != balloon()))
            scripts.push_back(balloon());
        return system().goalReached;
    }));
    EXPECT_EQ(std::ranges::count(scripts, 8), 0) << "lost, with the balloons " << testing::PrintToString(scripts);
    ASSERT_FALSE(pagesRead.empty());
    for (const auto& [text, seconds] : pagesRead)
        EXPECT_GE(seconds, 1.49f) << text;
}

INSTANTIATE_TEST_SUITE_P(Missions, DigLesson, testing::Values(1, 2, 3),
                         [](const auto& test) { return "Mission" + std::to_string(test.param); });

TEST_F(DigTutorial, TheBackKeyPausesTheDigAndOpensNoDialogOverIt)
{
    begin(1);
    balloonsUntil([] { return depth() > 3; });
    const float top = system().getDepth();
    pressBack();
    step(30);
    screenshot("dig_tutorial/back_key");
    EXPECT_TRUE(shown<VnDigSceneLayer_inventory>());
    EXPECT_FALSE(shows(message("TUTO_BACKKEY_MESSAGE")));
    EXPECT_EQ(system().getDepth(), top);
    pressBack();
    EXPECT_TRUE(layer().isPlaying());

    // While a balloon is open the dig cannot pause, and the key does nothing.
    balloonsUntil([this] { return balloon() == 5; });
    pressBack();
    step(30);
    EXPECT_FALSE(shown<VnDigSceneLayer_inventory>());
    EXPECT_FALSE(shows(message("TUTO_BACKKEY_MESSAGE")));
}

TEST_F(DigTutorial, TheSecondTeachesFightingAndSkills)
{
    begin(2);
    EXPECT_EQ(balloonsUntil([this] { return balloon() == 10; }), (std::vector{10}));
    // The monster that the lesson points at may lie under the balloon, and the pointer must not cover its words.
    const auto* guide = VnTutorialLayer::of(layer());
    ASSERT_NE(guide, nullptr);
    ASSERT_FALSE(layer().tutorialArrows().empty());
    for (const engine::Node* arrow : layer().tutorialArrows())
        EXPECT_LT(arrow->zOrder(), guide->zOrder());
    // Nor may the guide stand in front of it.
    const engine::gui::Widget* figure = widgetInSight("tutoChar");
    ASSERT_NE(figure, nullptr);
    const engine::Rect bounds = figure->localBounds();
    const engine::Point low = figure->toWorld(bounds.origin());
    const engine::Point high = figure->toWorld(bounds.origin() + engine::Point{bounds.width, bounds.height});
    const engine::Rect standing{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                                std::abs(high.y - low.y)};
    const engine::Node* frame = layer().tutorialArrows().back();
    const engine::Point monster = frame->toWorld(frame->localBounds().centre());
    EXPECT_FALSE(standing.contains(monster)) << monster.x << "," << monster.y;
    EXPECT_EQ(balloonsToTheGoal(), (std::vector{10, 11}));
    EXPECT_EQ(layer().tutorialStep(), VnDigSceneLayer_main::TutorialStep::SecondMissionDone);
}

TEST_F(DigTutorial, TheWordOnMonstersWaitsForOneThatCanBeTapped)
{
    constexpr int kSlime = 101;
    begin(2);
    DigBot bot(*this);
    bot.usesSkills = false;
    ASSERT_TRUE(bot.playUntil([] { return depth() > 46; }));
    // No monster lies ahead: the dig goes on past their depth without a word, as there is none to tap.
    paint(leader().y + 1, std::vector<std::string>(30, "#######"));
    ASSERT_TRUE(bot.playUntil([this] { return balloon() > 0 || (depth() > 58 && system().getDepth() > 56); }));
    EXPECT_EQ(balloon(), 0);

    std::string row = "#######";
    row[leader().x] = 'm';
    paint(leader().y + 1, {row}, {{'m', kSlime}});
    ASSERT_TRUE(waitUntil([this] { return balloon() == 10; }, 1));
    EXPECT_EQ(layer().tutorialStep(), VnDigSceneLayer_main::TutorialStep::TapEnemy);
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

namespace masters = common::masters;

/// The weight of a hit point in a unit's ability, as the unit list sorts by it.
constexpr int kAbilityPerVital = 15;

/// The party that a player has on reaching a dungeon's first mission by the shortest road, counted from the masters.
///
/// The road is the missions that open the dungeon, each cleared once. Only what every player gets on it counts: the
/// starter's units, the units that those missions give, and a draw at the first premium gacha for every price in Ombry
/// coins and every ticket that the starter and the missions give (the tutorial's draw is the first), each of the
/// gacha's commonest rarity, its units in turn. Bonus goals, quests, mail, souls and luck are left out. Missions raise
/// the player's rank, not the units' levels, which come by composition: the four strongest dig, and every other unit
/// is fed to the weakest of them, one by one, at the plain rate. The partner is the strongest leader among the friends
/// that every new player starts with, when there are any. Before the first dungeon is behind, the starter's deck goes
/// down alone, as in the tutorial.
class Road {
public:
    explicit Road(int dungeon) : world_(server::world()), dungeon_(dungeon)
    {
        clear(world_.dungeons.find(dungeon)->mission(1)->after);
        const masters::Starter& starter = world_.starter;
        if (cleared_.empty()) {
            for (const int id : starter.deck)
                diggers_.push_back({.id = id});
            return;
        }
        for (const auto& ids : {starter.deck, starter.spare})
            owned_.insert(owned_.end(), ids.begin(), ids.end());
        receive(starter.rewards);
        for (const masters::MissionRef ref : cleared_)
            receive(world_.mission(ref)->rewards);
        draw();
        train();
        choosePartner();
    }

    DigPlan plan() const
    {
        DigPlan plan{.dungeon = dungeon_, .mission = 1, .party = {}};
        for (const Digger& digger : diggers_) {
            plan.party.push_back(digger.id);
            plan.levels.push_back(digger.level);
        }
        return plan;
    }

    /// Of the player's own units.
    int cost() const
    {
        int cost = 0;
        for (std::size_t slot = 0; slot < diggers_.size() && slot < kPartySize - 1; ++slot)
            cost += unit(diggers_[slot].id).cost;
        return cost;
    }

    /// Unit by level, the partner last.
    std::string describe() const
    {
        std::string text = std::to_string(cleared_.size()) + " missions before; party";
        for (const Digger& digger : diggers_)
            text += " " + std::to_string(digger.id) + "@" + std::to_string(digger.level);
        return text;
    }

private:
    struct Digger {
        int id = 0;
        int level = 1;
        int exp = 0;
    };

    void clear(masters::MissionRef ref)
    {
        const auto isRef = [&](masters::MissionRef done) {
            return done.dungeon == ref.dungeon && done.index == ref.index;
        };
        const masters::Mission* mission = world_.mission(ref);
        if (!mission || std::ranges::any_of(cleared_, isRef))
            return;
        clear(mission->after);
        if (ref.index > 1)
            clear({ref.dungeon, ref.index - 1});
        cleared_.push_back(ref);
    }

    void receive(const masters::Rewards& rewards)
    {
        for (const masters::Reward& reward : rewards) {
            if (reward.type == masters::RewardType::Unit)
                owned_.insert(owned_.end(), reward.num, reward.id);
            else if (reward.type == masters::RewardType::OmbryCoins)
                ombry_ += reward.num;
            else if (reward.type == masters::RewardType::GachaTickets)
                tickets_ += reward.num;
        }
    }

    void draw()
    {
        const masters::Gacha& gacha =
            *std::ranges::find(world_.gachas, masters::GachaKind::Premium, &masters::Gacha::kind);
        const std::vector<int>& commonest = std::ranges::max(gacha.rates, {}, &masters::GachaRate::percent).units;
        const int draws = ombry_ / gacha.price + (gacha.tickets > 0 ? tickets_ / gacha.tickets : 0);
        for (int draw = 0; draw < draws; ++draw)
            owned_.push_back(commonest[draw % commonest.size()]);
    }

    const masters::Unit& unit(int id) const { return *world_.units.find(id); }
    int abilityOf(int id, int level) const
    {
        const server::UnitStats stats = server::World::statsAt(unit(id), level);
        return stats.vital * kAbilityPerVital + stats.attack + stats.shield;
    }

    void train()
    {
        std::ranges::stable_sort(owned_, std::greater{}, [&](int id) { return abilityOf(id, 1); });
        for (const int id : owned_) {
            if (diggers_.size() < kPartySize - 1) {
                diggers_.push_back({.id = id});
                continue;
            }
            Digger& weakest = *std::ranges::min_element(
                diggers_, {}, [&](const Digger& digger) { return abilityOf(digger.id, digger.level); });
            weakest.exp += unit(id).baseExp;
            weakest.level = world_.unitLevelWith(unit(weakest.id), weakest.exp);
        }
    }

    void choosePartner()
    {
        std::optional<Digger> partner;
        for (const server::Catalog::SimulatedPlayer& player : server::catalog().players) {
            const Digger leader{.id = player.deck.front(),
                                .level = std::min(player.unitLevel, unit(player.deck.front()).maxLevel)};
            if (player.startsAsFriend &&
                (!partner || abilityOf(leader.id, leader.level) > abilityOf(partner->id, partner->level)))
                partner = leader;
        }
        if (partner)
            diggers_.push_back(*partner);
    }

    const server::World& world_;
    int dungeon_;
    std::vector<masters::MissionRef> cleared_;
    std::vector<int> owned_;
    int ombry_ = 0;
    int tickets_ = 0;
    std::vector<Digger> diggers_;
};

class DigEveryDungeon : public testing::TestWithParam<int> {};

TEST_P(DigEveryDungeon, CanBeClearedAtAHumanPaceByAPartyOfTheRoadThere)
{
    const masters::Dungeon& dungeon = *server::world().dungeons.find(GetParam());
    const Road road(dungeon.id);
    EXPECT_LE(road.cost(), server::world().userLevel(1).maxDeckCost) << road.describe();
    test::DigJourneyGame game;
    game.start(road.plan());
    DigBot bot(game);
    bot.framesPerTap = 15;
    if (dungeon.kind == masters::DungeonKind::Endless) {
        // It has no end but the party's, and counts as cleared once past its goal.
        ASSERT_TRUE(bot.digTo(dungeon.mission(1)->goalDepth + 1))
            << "lost at " << game.depth() << " with " << road.describe();
        game.lose();
        game.giveUp();
    } else {
        ASSERT_TRUE(bot.finish()) << "lost at " << game.depth() << " with " << road.describe();
    }
    game.awaitAnswers();
    EXPECT_GE(progressIn(game, dungeon.id).cleared, 1);
    EXPECT_GT(game.system().getExp(), 0);
    EXPECT_THAT(game.server().notes(), testing::IsEmpty()) << "the server found nothing to cut";
}

std::vector<int> everyDungeon()
{
    std::vector<int> ids;
    for (const masters::Dungeon& dungeon : server::world().dungeons)
        ids.push_back(dungeon.id);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(FirstMissions, DigEveryDungeon, testing::ValuesIn(everyDungeon()),
                         [](const auto& test) { return "Dungeon" + std::to_string(test.param); });

} // namespace
} // namespace velorn
