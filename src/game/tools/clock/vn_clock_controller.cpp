/*
 * Feeds the engine's frame time to the clock model's jobs.
 */
#include "game/tools/clock/vn_clock_controller.h"

#include "engine/scene/scheduler.h"
#include "game/tools/vn_rand_tool.h"

namespace velorn {

VnClockController::VnClockController()
{
    engine::Scheduler::instance().scheduleUpdate(this, 0, [this](float seconds) { update(seconds); });
    VnRandTool::initRandom();
}

VnClockController::~VnClockController()
{
    // The scheduled callback captures this, so it must not outlive the controller.
    engine::Scheduler::instance().unscheduleAll(this);
}

void VnClockController::update(float seconds)
{
    model_->elapseTimerJob(seconds);
    VnRandTool::makeRandom(0);
}

} // namespace velorn
