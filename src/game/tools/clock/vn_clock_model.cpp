#include "game/tools/clock/vn_clock_model.h"

#include "game/tools/clock/vn_timer_job.h"

#include <algorithm>

namespace velorn {

void VnClockModel::registerTimerJob(VnTimerJob* job)
{
    jobs_.push_back(job);
}

void VnClockModel::unregisterTimerJob(VnTimerJob* job)
{
    // Only blanked here, because a tick may be walking the list.
    std::replace(jobs_.begin(), jobs_.end(), job, static_cast<VnTimerJob*>(nullptr));
}

void VnClockModel::elapseTimerJob(float seconds)
{
    for (std::size_t index = 0, count = jobs_.size(); index < count; ++index) {
        if (jobs_[index])
            jobs_[index]->elapse(seconds);
    }
    std::erase(jobs_, nullptr);
}

} // namespace velorn
