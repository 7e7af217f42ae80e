// Whether playing on makes the game hold ever more memory: rounds of the home base, the world map and a dig.

#include "game_bench.h"
#include "ratio.h"
#include "server/core/context.h"
#include "server/player/rewards.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace {

using bench::game;

constexpr int kEarlyRounds = 10;
constexpr int kRounds = 100;
/// Of play in each place, so that its movements run. Its drawing code runs too, but without pixels, which would take
/// minutes over all the rounds and hold no more memory.
constexpr float kStaySeconds = 0.25f;
constexpr double kMegabyte = 1 << 20;
/// The most growth between the early count and the last that we are content with, and the most memory at all.
constexpr double kGrowthGoal = 1.05;
constexpr double kMegabytesGoal = 400;

constexpr int kStamina = 50;
const test::DigPlan kPlan{.dungeon = 3, .mission = 1, .party = {2, 5, 6, 8, 21}, .level = 30};

/// Resident memory, from the second field of /proc/self/statm, which counts pages.
double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

/// Home, map, dig, and back home again in the next round.
void playRound()
{
    const auto stay = [] { game().wait(kStaySeconds); };
    game().enter();
    stay();
    ASSERT_NO_FATAL_FAILURE(bench::enterMap());
    stay();
    // What the pre-dig screens choose, which the map leaves behind it.
    game().edit([](server::Context& context) { server::grant(context, {server::RewardType::Stamina, 0, kStamina}); });
    auto& selections = test::DigGame::selections();
    selections.selectDeckIndex = 0;
    selections.selectDungeon = kPlan.dungeon;
    selections.selectMissionIndex = kPlan.mission;
    selections.initStartingDungeonParam(0, 0, false);
    ASSERT_NO_FATAL_FAILURE(game().load());
    game().passBriefing();
    stay();
}

void memoryRounds(benchmark::State& state)
{
    if (!bench::setUp(state, [] { game().prepare(kPlan); }))
        return;
    double early = 0;
    double last = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (int round = 1; round <= kRounds; ++round) {
            if (!bench::succeeds(state, playRound))
                return;
            if (round == kEarlyRounds)
                early = residentMegabytes();
        }
        last = residentMegabytes();
    }
    state.counters["MB after 10"] = early;
    state.counters["MB after 100"] = last;
    bench::Figure::report("Resident memory after 100 rounds / after 10", last / early, kGrowthGoal);
    bench::Figure::report("Resident memory after 100 rounds, in MB", last, kMegabytesGoal);
}

BENCHMARK(memoryRounds)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

} // namespace
