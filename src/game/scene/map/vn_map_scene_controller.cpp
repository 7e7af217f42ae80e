#include "game/scene/map/vn_map_scene_controller.h"

#include "game/scene/vn_scene_view.h"

namespace velorn {

bool VnMapSceneController::init()
{
    return initScene<VnSceneModel, VnSceneView>();
}

} // namespace velorn
