/*
 * Answers the time from a replaceable function, or from the system clock while that function is
 * empty; whole seconds come through the same choice.
 */
#include "engine/base/clock.h"

#include <chrono>

namespace engine {
namespace {

std::function<double()> replacement;

} // namespace

double wallClock()
{
    if (replacement)
        return replacement();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t wallClockSeconds()
{
    // The cast drops the fraction: 12.9 becomes 12.
    return static_cast<std::int64_t>(wallClock());
}

void setWallClock(std::function<double()> clock)
{
    replacement = std::move(clock);
}

} // namespace engine
