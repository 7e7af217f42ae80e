#include "game/platform/vn_audio_manager.h"

#include "engine/scene/scheduler.h"
#include "game/platform/vn_audio_controller.h"

namespace velorn {
namespace {

/// Ahead of the game's own updates, which run at 0.
constexpr int kUpdatePriority = -1;

} // namespace

VnAudioManager& VnAudioManager::getInstance()
{
    static VnAudioManager instance;
    return instance;
}

void VnAudioManager::setup()
{
    engine::Scheduler::instance().scheduleUpdate(this, kUpdatePriority,
                                                 [](float /*seconds*/) { VnAudioController::clearSeList(); });
}

void VnAudioManager::terminate()
{
    engine::Scheduler::instance().unscheduleUpdate(this);
}

} // namespace velorn
