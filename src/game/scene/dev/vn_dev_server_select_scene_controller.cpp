/*
 * Builds the scene from its model and view types through initScene(), whose result init() passes
 * on.
 */
#include "game/scene/dev/vn_dev_server_select_scene_controller.h"

#include "game/scene/dev/vn_dev_server_select_scene_model.h"
#include "game/scene/dev/vn_dev_server_select_scene_view.h"

namespace velorn {

bool VnDevServerSelectSceneController::init()
{
    return initScene<VnDevServerSelectSceneModel, VnDevServerSelectSceneView>();
}

} // namespace velorn
