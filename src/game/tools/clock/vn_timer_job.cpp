/*
 * Counts a job down on each tick and notifies its observer when time runs out.
 */
#include "game/tools/clock/vn_timer_job.h"

#include "engine/scene/scheduler.h"
#include "game/tools/clock/vn_clock_manager.h"

namespace velorn {

VnTimerJob::~VnTimerJob()
{
    VnClockManager::getInstance().unregisterTimerJob(this);
}

void VnTimerJob::elapse(float seconds)
{
    if (usedUp_)
        return;
    if (countdown >= 0)
        countdown -= seconds;
    if (countdown > engine::Scheduler::kRoundingAllowance)
        return;

    // The observer may let go of the job.
    const engine::Ref<VnTimerJob> keepAlive(this);
    fire();
    // Tested before the decrement: a count of 0 drops to -1, which would otherwise read as
    // endless.
    const bool endless = repeatCount < 0;
    if (!endless)
        --repeatCount;
    if (endless || repeatCount > 0)
        countdown = interval;
    else
        usedUp_ = true;
}

} // namespace velorn
