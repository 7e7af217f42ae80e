// What a dig costs while the bot plays it: its rule steps, and its frames drawn to the last pixel.

#include "driver/dig_bot.h"
#include "engine/render/graphics.h"
#include "game_bench.h"
#include "ratio.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using bench::game;
using bench::secondsOf;
using bench::timeDrawing;
using test::DigGame;

/// The last mission of the last dungeon has the most enemies and environments.
const test::DigPlan kBusiest{.dungeon = 8, .mission = 2, .party = {2, 5, 6, 8, 21}, .level = 40};
const test::DigPlan kEndless{.dungeon = 9, .mission = 1, .party = kBusiest.party, .level = 60};
constexpr int kSteps = 12000;
constexpr int kFrames = 400;
constexpr int kStepsBetweenFrames = 30;
/// Enough to go through all the segments that an endless dungeon repeats.
constexpr int kLongRunSteps = 40000;
/// The two depths take turns in the shuffled order, so that a load spike slows a repetition of each alike.
constexpr int kDepthRepetitions = 5;

/// Lets the bot play, with a party that never runs out of life, until `isDone` says so; false when the dig ends first.
[[nodiscard]] bool play(int framesPerTap, const std::function<bool()>& isDone)
{
    constexpr float kPatience = 20000;
    test::DigBot bot(game());
    bot.framesPerTap = framesPerTap;
    bool done = false;
    const auto feedAndAsk = [&] {
        DigGame::system().setLife(DigGame::system().deck.getLifeMax());
        done = done || isDone();
        return done;
    };
    return bot.playUntil(feedAndAsk, kPatience);
}

/// Plays while the state keeps running, which it has begun to in the first question.
void playTimed(benchmark::State& state, int framesPerTap, const std::function<bool()>& isDone)
{
    if (!play(framesPerTap, isDone))
        state.SkipWithError("the dig ended early");
}

/// Takes the steps over from the frame loop, and times each.
void timeSteps(benchmark::State& state)
{
    DigGame::layer().setPaused(true);
    playTimed(state, 10, [&] {
        if (!state.KeepRunning())
            return true;
        state.SetIterationTime(secondsOf([] { DigGame::layer().step(); }));
        return false;
    });
    state.counters["x real time"] = {static_cast<double>(state.iterations()) / velorn::kStepsPerSecond,
                                     benchmark::Counter::kIsRate};
}

void digStep(benchmark::State& state)
{
    if (bench::setUp(state, [] { game().start(kBusiest); }))
        timeSteps(state);
}

void stepsFromRow(benchmark::State& state, int row)
{
    const auto reachRow = [&] {
        ASSERT_NO_FATAL_FAILURE(game().start(kEndless));
        ASSERT_TRUE(play(4,
                         [row] {
                             // The scroll is kept at its first speed, so that there is as much to do in a step at any
                             // depth.
                             DigGame::system().speedBase = DigGame::depth();
                             DigGame::system().setDepth(
                                 std::max(DigGame::system().getDepth(), DigGame::system().leaderPos.y - 8));
                             return DigGame::depth() >= row;
                         }))
            << "the dig ended before row " << row;
    };
    if (bench::setUp(state, reachRow))
        timeSteps(state);
}

void digStepAtRow100(benchmark::State& state)
{
    stepsFromRow(state, 100);
}

void digStepAtRow10000(benchmark::State& state)
{
    stepsFromRow(state, 10000);
}

void digFrame(benchmark::State& state)
{
    if (!bench::setUp(state, [] { game().start(kBusiest); }))
        return;
    int steps = 0;
    playTimed(state, 10, [&] {
        if (++steps % kStepsBetweenFrames != 0)
            return false;
        if (!state.KeepRunning())
            return true;
        timeDrawing(state, [] { game().step(); });
        return false;
    });
}

void fourBareLayers(benchmark::State& state)
{
    constexpr Rect kScreen{0, 0, velorn::kFieldWidth, velorn::kFieldHeight};
    game();
    const Material layer{.texture = makeRef<Texture>(Image::filled(720, 1280, kWhite.withAlpha(128)))};
    for ([[maybe_unused]] auto iteration : state) {
        timeDrawing(state, [&] {
            Graphics::instance().beginFrame(kScreen);
            for (int count = 0; count < 4; ++count)
                Graphics::instance().drawQuad(layer, kScreen, kScreen);
        });
    }
}

BENCHMARK(digStep)->UseManualTime()->Iterations(kSteps)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(digStepAtRow100)
    ->UseManualTime()
    ->Iterations(kLongRunSteps)
    ->Repetitions(kDepthRepetitions)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(digStepAtRow10000)
    ->UseManualTime()
    ->Iterations(kLongRunSteps)
    ->Repetitions(kDepthRepetitions)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(digFrame)->UseManualTime()->Iterations(kFrames)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(fourBareLayers)->UseManualTime()->Iterations(kFrames)->Repetitions(3)->Unit(benchmark::kMillisecond);

const bench::Ratio kFrameCost("A dig's frame / four bare full-screen layers", "digFrame", "fourBareLayers", 3);
const bench::Ratio kDepthCost("A dig's step at row 10,000 / at row 100", "digStepAtRow10000", "digStepAtRow100", 1.1);

} // namespace
