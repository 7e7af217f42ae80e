#pragma once

#include <chrono>
#include <optional>

namespace host {

/// Decides when each frame starts and how much game time it stands for. Frames that are on time stand for exactly one
/// interval, so the jitter of sleeping never reaches the game; late ones stand for the time that really passed. The
/// first starts as soon as it is asked for.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    struct Frame {
        Clock::time_point start;
        float seconds;
    };

    Frame next(Clock::time_point now, float interval);

private:
    std::optional<Clock::time_point> lastStart_;
};

} // namespace host
