/*
 * Plays a whole dig with two waiting victims, frees the first and checks that the result names
 * that one alone. Two simulated players post rescue requests on the server, and the dig is started
 * for the first of them. A bot then digs down, told to rescue nobody but victim 0, and the glow on
 * the victim's cell shows whether it is still waiting. The result is read after the dig is
 * finished and the answers have arrived.
 */
#include "driver/dig_bot.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/enemy/dig_enemy_manager.h"
#include "game/dig/enemy/dig_enemy_rescue.h"
#include "server/adventure/rescues.h"
#include "server/core/context.h"
#include "server/player/player.h"
#include "server/player/simulated_players.h"

namespace velorn {
namespace {

TEST(DigVictim, OfTwoOnlyTheFreedOneIsReported)
{
    constexpr int kChosenDepth = 16;
    test::DigGame game;
    std::vector<int> uids;
    game.edit([&](server::Context& context) {
        for (const server::Player* player : server::simulatedPlayers(context)) {
            // The loop takes the first two simulated players it meets and passes over the rest.
            if (!player->simulated || uids.size() == 2)
                continue;
            // The first request lies at depth 16 and the second at 32, so the bot passes the
            // chosen victim first.
            server::currentRescueBoard(context).requests[player->uid] = {.uid = player->uid,
                                                                         .status = server::RescueStatus::Waiting,
                                                                         .dungeon = 2,
                                                                         .mission = 1,
                                                                         .depth = uids.empty() ? kChosenDepth
                                                                                               : 2 * kChosenDepth,
                                                                         .unitMasterId = 3,
                                                                         .message = "My lamp went out!",
                                                                         .posted = context.now()};
            uids.push_back(player->uid);
        }
    });
    game.start({.level = 20, .victimUid = uids.at(0), .victimDepth = kChosenDepth});
    dig_system& system = game.system();
    ASSERT_EQ(system.rescue.victims[1].uid, uids.at(1));
    // Depth 16 is grid row 24. The column isn't known beforehand, so it is searched for; if nobody
    // is there, column ends at kGridColumns.
    const int row = kChosenDepth + 8;
    int column = 0;
    while (column < kGridColumns && !system.enemies->getVictim(column, row))
        ++column;
    EXPECT_TRUE(system.effects->isExist(column, row, effect_row::kVictimGlow));

    test::DigBot bot(game);
    bot.usesSkills = false;
    bot.rescues = [&](Cell cell) {
        const dig_enemy_rescue* victim = system.enemies->getVictim(cell.x, cell.y);
        return victim && victim->victimIndex() == 0;
    };
    // The first picture waits until the depth is past 12.3, which is 11.7 rows above the victim.
    ASSERT_TRUE(bot.playUntil([&] { return system.getDepth() > row - 11.7f; }));
    game.screenshot("dig/victim_calling");
    ASSERT_TRUE(bot.playUntil([&] { return system.rescue.isFirstVictimRescued(); }));
    EXPECT_FALSE(system.effects->isExist(column, row, effect_row::kVictimGlow));
    game.wait(2);
    game.screenshot("dig/victim_freed");

    ASSERT_TRUE(bot.finish());
    game.awaitAnswers();
    ASSERT_EQ(system.result.rescuedVictims.size(), 1u);
    EXPECT_EQ(system.result.rescuedVictims[0].uid, uids[0]);
    EXPECT_TRUE(system.result.rescueSucceeded);
}

} // namespace
} // namespace velorn
