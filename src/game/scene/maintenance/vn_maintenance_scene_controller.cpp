/*
 * Builds the maintenance scene by handing its model and view types to the shared scene set-up.
 */
#include "game/scene/maintenance/vn_maintenance_scene_controller.h"

#include "game/scene/maintenance/vn_maintenance_scene_model.h"
#include "game/scene/maintenance/vn_maintenance_scene_view.h"

namespace velorn {

bool VnMaintenanceSceneController::init()
{
    return initScene<VnMaintenanceSceneModel, VnMaintenanceSceneView>();
}

} // namespace velorn
