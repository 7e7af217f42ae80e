#pragma once

// What the benchmarks of the whole game share: the one game of the process, how a figure is set up, and how a frame is
// timed.

#include "driver/dig_game.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace bench {

/// A finished account against the real server, for the life of the process.
test::DigGame& game();

/// Runs steps of the driver. When one of its checks fails in them (a wait that ran out, a screen that did not come),
/// the figure is marked as failed with the check's message, and false is answered; the run goes on with the next.
[[nodiscard]] bool succeeds(benchmark::State& state, const std::function<void()>& steps);
/// succeeds(), for what comes before the timed loop: a failure also finishes the state, so the caller returns at once.
[[nodiscard]] bool setUp(benchmark::State& state, const std::function<void()>& steps);

template <class Work>
double secondsOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Makes `draw` produce its pixels, and takes the time until the GPU has them as the iteration's.
void timeDrawing(benchmark::State& state, const std::function<void()>& draw);

/// Changes to the world map, and steps until it has told what is new.
void enterMap();

} // namespace bench
