#include "game/scene/dig/vn_dig_scene_controller.h"

#include "game/scene/vn_scene_view.h"

namespace velorn {

bool VnDigSceneController::init()
{
    return initScene<VnSceneModel, VnSceneView>();
}

} // namespace velorn
