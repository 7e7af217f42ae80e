#include "game/scene/base/vn_base_scene_controller.h"

#include "game/scene/vn_scene_view.h"

namespace velorn {

bool VnBaseSceneController::init()
{
    return initScene<VnSceneModel, VnSceneView>();
}

} // namespace velorn
