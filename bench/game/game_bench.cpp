#include "game_bench.h"

#include "driver/map_game.h"
#include "engine/render/graphics.h"
#include "game/scene/map/vn_map_scene_controller.h"
#include "server/core/context.h"
#include "server/player/player.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace bench {
namespace {

/// Where the check was, and its own message: the last line of what it reports.
std::string describe(const testing::TestPartResult& check)
{
    std::string_view message = check.message();
    while (message.ends_with('\n'))
        message.remove_suffix(1);
    const std::size_t lastLine = message.rfind('\n');
    if (lastLine != message.npos)
        message.remove_prefix(lastLine + 1);
    const std::string file = check.file_name() ? std::filesystem::path(check.file_name()).filename().string() : "";
    return file + ':' + std::to_string(check.line_number()) + ": " + std::string(message);
}

} // namespace

test::DigGame& game()
{
    // Never destroyed: it would outlive the singletons that it shuts down.
    static auto* const instance = new test::DigGame;
    return *instance;
}

bool succeeds(benchmark::State& state, const std::function<void()>& steps)
{
    // Outside a test the driver's checks go to the program's own record, which only grows.
    const testing::TestResult& checks = testing::UnitTest::GetInstance()->ad_hoc_test_result();
    const int before = checks.total_part_count();
    steps();
    for (int part = before; part < checks.total_part_count(); ++part) {
        if (checks.GetTestPartResult(part).failed()) {
            state.SkipWithError(describe(checks.GetTestPartResult(part)).c_str());
            return false;
        }
    }
    return true;
}

bool setUp(benchmark::State& state, const std::function<void()>& steps)
{
    if (succeeds(state, steps))
        return true;
    // A repetition that never starts its loop counts no iterations, and the statistics refuse repetitions of
    // different lengths. Once failed, the loop ends at once.
    for ([[maybe_unused]] auto iteration : state) {
    }
    return false;
}

void timeDrawing(benchmark::State& state, const std::function<void()>& draw)
{
    engine::Graphics& graphics = engine::Graphics::instance();
    graphics.setRasterising(true);
    state.SetIterationTime(secondsOf([&] {
        draw();
        graphics.flush();
        glFinish();
    }));
    graphics.setRasterising(false);
}

void enterMap()
{
    using test::MapGame;
    // The game first, as the selections are its scene's.
    game();
    // The figures add units without making room for them, and the map would stop at its question of what to do.
    game().edit([](server::Context& context) {
        server::Player& player = context.player();
        player.maxUnits = std::max(player.maxUnits, static_cast<int>(player.units.size()));
    });
    MapGame::selections().saveShortcutId(velorn::VnShortcutId::Dungeon);
    game().goTo<velorn::VnMapSceneController>();
    ASSERT_TRUE(game().waitUntil([] {
        return MapGame::worldMap() && MapGame::worldMap()->isIdle() && !MapGame::scenes().isStillConnecting();
    })) << "the world map did not settle";
}

} // namespace bench
