/*
 * Drives timer jobs by ticking the scheduler by hand, so that no real time passes, and checks when
 * their observers are called. The clock manager does not keep a job alive: the Ref that startJob
 * returns does, and dropping it ends the job.
 */
#include "driver/call_observer.h"
#include "engine/scene/scheduler.h"
#include "game/tools/clock/vn_clock_manager.h"
#include "game/tools/clock/vn_timer_job.h"

#include <gmock/gmock.h>

namespace velorn {
namespace {

engine::Ref<VnTimerJob> startJob(VnObserver& observer, float countdown, int repeatCount)
{
    auto job = engine::makeRef<VnTimerJob>();
    // The observer is passed as a plain pointer, so the tests declare it before the job and it
    // outlives it.
    job->initWithObserver(&observer);
    job->countdown = countdown;
    job->interval = 1;
    job->repeatCount = repeatCount;
    VnClockManager::getInstance().registerTimerJob(job);
    return job;
}

TEST(TimerJob, FiresOnTimeUntilItIsUsedUp)
{
    test::CallObserver observer;
    std::vector<int> firedAt;
    int frame = 1;
    observer.action = [&](auto*) { firedAt.push_back(frame); };
    const auto job = startJob(observer, 2, 3);
    for (; frame < 600; ++frame)
        engine::Scheduler::instance().tick(1.0f / 60);
    // At 60 frames a second the countdown of 2 s ends in frame 120, and the interval of 1 s adds
    // 60 twice. The frames up to 599 show that no fourth call follows.
    EXPECT_THAT(firedAt, testing::ElementsAre(120, 180, 240));
}

TEST(TimerJob, ObserverMayDestroyJobsWhileTheClockTicks)
{
    test::CallObserver destroyer;
    test::CallObserver victim;
    test::CallObserver bystander;
    auto own = startJob(destroyer, 0, VnTimerJob::kForever);
    auto other = startJob(victim, 0, VnTimerJob::kForever);
    const auto last = startJob(bystander, 0, VnTimerJob::kForever);
    // Drops the job whose call is still running, and the next one before its turn in the same
    // tick.
    destroyer.action = [&](auto*) { own = other = nullptr; };

    engine::Scheduler::instance().tick(5);
    engine::Scheduler::instance().tick(5);
    EXPECT_EQ(destroyer.calls, 1);
    EXPECT_EQ(victim.calls, 0);
    // Two ticks of 5 s give two calls although the interval is 1 s: a job fires at most once per
    // tick.
    EXPECT_EQ(bystander.calls, 2);
}

} // namespace
} // namespace velorn
