/*
 * Starts the maintenance scene with the general model and view types.
 */
#include "game/scene/title/vn_maintenance_scene_controller.h"

#include "game/scene/vn_scene_view.h"

namespace velorn {

bool VnMaintenanceSceneController::init()
{
    return initScene<VnSceneModel, VnSceneView>();
}

} // namespace velorn
