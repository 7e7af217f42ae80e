#pragma once

#include "game/tools/clock/vn_clock_controller.h"

namespace velorn {

/// The game's one clock. It runs from its first use to the end of the process.
class VnClockManager {
public:
    static VnClockManager& getInstance()
    {
        // Never destroyed: jobs unregister here whenever they die, even at exit.
        static VnClockManager& instance = *new VnClockManager;
        return instance;
    }

    /// Asking for the instance has already started the clock.
    void setup() {}
    void registerTimerJob(VnTimerJob* job) { controller_.registerTimerJob(job); }
    void unregisterTimerJob(VnTimerJob* job) { controller_.unregisterTimerJob(job); }

private:
    VnClockManager() = default;

    VnClockController controller_;
};

} // namespace velorn
