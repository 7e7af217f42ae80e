/*
 * Lets the monkey loose on a game from different starting points: a fresh sign-up, an account
 * moved in by transfer code, and a scene picked by the seed. Each test brings the game to its
 * start by fixed steps, then hands it to one shared function that plays and prints how the moves
 * were spread over the screens. One seed feeds both the game and the monkey.
 */
#include "driver/dig_game.h"
#include "driver/title_game.h"
#include "game/scene/dev/vn_dev_server_select_scene_controller.h"
#include "game/scene/digstart/vn_dig_start_scene_controller.h"
#include "game/scene/maintenance/vn_maintenance_scene_controller.h"
#include "game/scene/map/vn_map_scene_controller.h"
#include "soak/monkey.h"
#include "soak/soak_size.h"

namespace test {
namespace {

const unsigned kSeed = soakSize("OMBRY_SOAK_SEED", 1);

void unleash(Driver& game)
{
    Monkey monkey(game, kSeed);
    // Getting to the start has already used up frames, so only the difference is the monkey's own.
    // It can exceed the size asked for, as the last step may run past the end.
    const std::uint64_t first = engine::Director::instance().frameCount();
    monkey.play(soakSize("OMBRY_SOAK_FRAMES", 8000));
    std::printf("%llu frames from seed %u\n",
                static_cast<unsigned long long>(engine::Director::instance().frameCount() - first), kSeed);
    for (const auto& [screen, moves] : monkey.movesByScreen())
        std::printf("%6ld moves on %s\n", moves, screen.c_str());
}

TEST(SoakMonkey, ANewPlayer)
{
    TitleGame game{{.seed = kSeed}};
    game.launch();
    game.signUp();
    unleash(game);
}

TEST(SoakMonkey, AVeteran)
{
    TitleGame game{{.seed = kSeed}};
    // The account must exist on the server before the game can claim it with its transfer code.
    const server::AccountKeys keys = game.server().makeStockedAccount("Veteran", "old-device");
    game.launch();
    game.migrate(keys.transferCode);
    unleash(game);
}

/// The scenes that the roads from the title seldom reach, one for each seed in turn.
TEST(SoakMonkey, FromEveryScene)
{
    using namespace velorn;
    DigGame game{{.seed = kSeed}};
    const std::function<void()> entrances[] = {
        [&] { game.enter(); },
        [&] { game.goTo<VnMapSceneController>(); },
        [&] {
            game.prepare({.dungeon = 2});
            game.goTo<VnDigStartSceneController>();
        },
        [&] { game.start({.dungeon = 3, .mission = 2}); },
        [&] { game.goTo<VnMaintenanceSceneController>(); },
        [&] { game.goTo<VnDevServerSelectSceneController>(); },
    };
    // The default seed of 1 opens the map, and six seeds in a row cover all the entrances. A fatal
    // failure inside an entrance only leaves that function, so the macro is what keeps the monkey
    // from starting on a half-entered scene.
    ASSERT_NO_FATAL_FAILURE(entrances[kSeed % std::size(entrances)]());
    unleash(game);
}

} // namespace
} // namespace test
