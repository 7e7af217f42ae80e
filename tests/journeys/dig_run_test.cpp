#include "driver/dig_bot.h"

namespace velorn {
namespace {

using test::DigBot;
using test::DigGame;

TEST(DigRun, Look)
{
    DigGame game;
    game.start({.party = {1, 3, 4, 7, 21}});
    game.screenshot("dig/start");
    DigBot bot(game);
    ASSERT_TRUE(bot.digTo(20));
    game.screenshot("dig/digging");
    ASSERT_TRUE(bot.digToGoal());
    game.wait(1.5f);
    game.screenshot("dig/goal");
    ASSERT_TRUE(bot.finish());
}

} // namespace
} // namespace velorn
