#pragma once

#include "game/tools/clock/vn_job.h"

namespace velorn {

/// Fires when its countdown runs out, and then after every interval: at most once a frame, however long the frame was.
/// Its owner keeps it alive and registers it with VnClockManager; destroying it takes it off the clock.
class VnTimerJob : public VnJob {
public:
    static constexpr int kForever = -1;

    /// In seconds.
    float countdown = 0;
    float interval = 0;
    /// How many times it fires, but at least once.
    int repeatCount = 0;

    ~VnTimerJob() override;

    virtual void elapse(float seconds);

private:
    bool usedUp_ = false;
};

} // namespace velorn
