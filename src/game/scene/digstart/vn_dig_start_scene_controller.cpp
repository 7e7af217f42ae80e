/*
 * Builds the pre-dig scene by handing its model and view types to the shared scene set-up.
 */
#include "game/scene/digstart/vn_dig_start_scene_controller.h"

#include "game/scene/digstart/vn_dig_start_scene_model.h"
#include "game/scene/digstart/vn_dig_start_scene_view.h"

namespace velorn {

bool VnDigStartSceneController::init()
{
    return initScene<VnDigStartSceneModel, VnDigStartSceneView>();
}

} // namespace velorn
