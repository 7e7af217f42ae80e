/*
 * Sets up the home base's scene by pairing its model with its view.
 */
#include "game/scene/base/vn_base_scene_controller.h"

#include "game/scene/base/vn_base_scene_model.h"
#include "game/scene/base/vn_base_scene_view.h"

namespace velorn {

bool VnBaseSceneController::init()
{
    return initScene<VnBaseSceneModel, VnBaseSceneView>();
}

} // namespace velorn
