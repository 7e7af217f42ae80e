#include "game/scene/digstart/vn_dig_start_scene_controller.h"

#include "game/scene/vn_scene_view.h"

namespace velorn {

bool VnDigStartSceneController::init()
{
    return initScene<VnSceneModel, VnSceneView>();
}

} // namespace velorn
