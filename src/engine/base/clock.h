#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// Seconds since 1970, with their fraction. Every date in the game comes from here, never from the C library, so that
/// a test can set it. (Frame time is the argument of Director::step.)
double wallClock();

/// The wall clock in whole seconds.
std::int64_t wallClockSeconds();

/// Replaces the wall clock; an empty function gives the real one back.
void setWallClock(std::function<double()> clock);

} // namespace engine
