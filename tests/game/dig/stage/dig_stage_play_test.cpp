// Whole digs, by taps.

#include "driver/dig_bot.h"
#include "game/dig/dig_block.h"
#include "game/dig/dig_item.h"

#include <gmock/gmock.h>

namespace velorn {
namespace {

using test::DigBot;
using test::DigGame;

constexpr int kBomb = 6;
constexpr int kCopper = 23;
constexpr int kCopperItem = 10001;
const std::vector<int> kStrongParty{2, 5, 6, 25, 31};

// Reads the dungeon's block record and not the grid, so a block that vanished without being
// counted does not show here.
int tallyOf(int kind)
{
    return DigGame::system().dungeon.blockRecord.count(SubMissonKind::Block, kind);
}

// Takes the count from the first entry for the item; an item with no entry gives 0 instead of a
// read from an empty list.
int collected(int itemId)
{
    const auto items = DigGame::system().item->getGetItemsById(itemId);
    return items.empty() ? 0 : items.front().rawCount;
}

TEST(DigStagePlay, OneTapSetsOffAStringOfBombsAndTheOreFliesToTheParty)
{
    DigGame game;
    game.start({.party = {1}});
    game.screenshot("dig/stage_start");
    game.placeParty({3, 8});
    // The picture fills rows 9 to 11 and holds four bombs and three ores, each bomb touching the
    // next by a side. The fourth ore is set by hand in row 12, right under the lowest bomb.
    game.paint(9, {"###B###", "##oBB##", "###oBo#"}, {{'B', kBomb}, {'o', kCopper}});
    DigGame::stage().setBlock(4, 12, dig_block::get(kCopper));
    ASSERT_FALSE(DigGame::stage().isOpened(4, 13));
    const int life = DigGame::system().getLife();

    game.step();
    game.tapCell({3, 9});
    game.step(12);
    game.screenshot("dig/stage_bombs");
    game.step(60);

    EXPECT_EQ(DigGame::system().getLife(), life - 1);
    EXPECT_GE(tallyOf(kBomb), 4);
    EXPECT_GE(tallyOf(kCopper), 4);
    // Holds only once the ores have landed, which is why 60 more steps pass after the screenshot
    // of the blast.
    EXPECT_EQ(collected(kCopperItem), tallyOf(kCopper));
    EXPECT_TRUE(DigGame::stage().isOpened(4, 13));
}

TEST(DigStagePlay, GoesThroughACheckPointToTheGoal)
{
    constexpr int kSilver = 25;
    constexpr int kSilverItem = 10003;
    DigGame game;
    game.start({.dungeon = 5, .mission = 2, .party = kStrongParty, .level = 20});
    game.screenshot("dig/stage_later_start");
    ASSERT_EQ(DigGame::stage().nextCheckPoint(), 290);

    DigBot bot(game);
    ASSERT_TRUE(bot.playUntil([] { return !DigGame::layer().isPlaying(); }));
    // Depth counts from 1 at the start row, so 290 is startRow() + 289.
    EXPECT_EQ(DigGame::leader().y, DigGame::stage().startRow() + 289);
    game.screenshot("dig/stage_check_point");
    ASSERT_TRUE(bot.digTo(295));
    EXPECT_EQ(DigGame::stage().nextCheckPoint(), 420);

    ASSERT_TRUE(bot.digToGoal());
    EXPECT_EQ(DigGame::depth(), 420);
    // Taken before the 100 steps, so that silver counted while the ground at the goal falls would
    // show as a difference.
    const int silver = tallyOf(kSilver);
    game.step(100);
    game.screenshot("dig/stage_goal");
    EXPECT_GT(silver, 0);
    EXPECT_EQ(tallyOf(kSilver), silver) << "what crumbles at the goal is not counted";
    EXPECT_GE(collected(kSilverItem), silver);
}

TEST(DigStagePlay, KeepsItsTalliesInAnEndlessDigPastTheEndOfTheRing)
{
    DigGame game;
    game.start({.dungeon = 9, .party = kStrongParty, .level = 60});
    DigBot bot(game);
    bot.framesPerTap = 4;

    int earth = 0;
    // Goes down in strides of 20 until the dig is up to 100 rows past the length of the ring.
    for (int depth = 100; depth <= kRingRows + 100; depth += 20) {
        // This is a test of the grid, not of the bot's luck.
        DigGame::system().setLife(DigGame::system().deck.getLifeMax());
        ASSERT_TRUE(bot.digTo(depth)) << depth;
        ASSERT_GE(tallyOf(block_kind::kFiller), earth) << depth;
        earth = tallyOf(block_kind::kFiller);
    }
    game.screenshot("dig/stage_endless");
    EXPECT_GT(earth, kRingRows / 4);
    EXPECT_EQ(DigGame::stage().nextCheckPoint(), kRingRows + 200);
}

} // namespace
} // namespace velorn
