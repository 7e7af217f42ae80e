#include "game/scene/dev/vn_dev_server_select_scene_controller.h"

#include "game/scene/vn_scene_view.h"

namespace velorn {

bool VnDevServerSelectSceneController::init()
{
    return initScene<VnSceneModel, VnSceneView>();
}

} // namespace velorn
