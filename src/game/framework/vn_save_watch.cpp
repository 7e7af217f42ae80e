/*
 * Looks each frame for a save failure that the player has not been told of, and reports it through
 * the current scene's system layer. A failure found at a bad moment waits for a later frame.
 */
#include "game/framework/vn_save_watch.h"

#include "engine/scene/scheduler.h"
#include "game/framework/vn_scene_controller.h"
#include "game/framework/vn_scene_manager.h"
#include "game/framework/vn_scene_view.h"
#include "game/scene/dig/vn_dig_scene_controller.h"
#include "game/storage/vn_repository.h"
#include "game/tools/messages.h"
#include "game/ui/overlay/vn_system_scene_layer.h"

namespace velorn {
namespace {

/// After the scenes' own updates.
constexpr int kUpdatePriority = 1;

bool isGoodMoment(const VnSceneManager& scenes)
{
    const VnSceneController* controller = scenes.currentController();
    return controller && controller->view() && controller->view()->getSystemLayer() && !scenes.isVisibleSystemLayer() &&
           !scenes.isStillConnecting() && !dynamic_cast<const VnDigSceneController*>(controller);
}

void look()
{
    const VnSceneManager& scenes = VnSceneManager::getInstance();
    // The moment is tested first, so a failure is not taken until a dialog can open.
    // isGoodMoment() also guarantees the controller, view and layer used below.
    if (!isGoodMoment(scenes) || !VnRepository::takeUntoldFailure())
        return;
    scenes.currentController()->view()->getSystemLayer()->openDialog(
        message("GAME_WORD_SAVE_ERROR"), message("GAME_MESS_SAVE_ERROR"), message("GAME_WORD_OK"));
}

} // namespace

void VnSaveWatch::setup()
{
    // Only the address matters: it identifies the update to the scheduler and outlives every
    // scene.
    static const int owner = 0;
    engine::Scheduler::instance().scheduleUpdate(&owner, kUpdatePriority, [](float /*seconds*/) { look(); });
}

} // namespace velorn
