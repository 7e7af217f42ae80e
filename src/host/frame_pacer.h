#pragma once

#include <chrono>

namespace host {

/// Decides when each frame starts and how much game time it stands for. Frames that are on time stand for exactly one
/// interval, so the jitter of sleeping never reaches the game; late ones stand for the time that really passed.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    struct Frame {
        Clock::time_point start;
        float seconds;
    };

    explicit FramePacer(Clock::time_point now) : lastStart_(now) {}

    Frame next(Clock::time_point now, float interval);

private:
    Clock::time_point lastStart_;
};

} // namespace host
