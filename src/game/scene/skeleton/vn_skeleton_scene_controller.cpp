/*
 * Starts the skeleton scene by giving initScene() the model and view types it is made of.
 */
#include "game/scene/skeleton/vn_skeleton_scene_controller.h"

#include "game/scene/skeleton/vn_skeleton_scene_model.h"
#include "game/scene/skeleton/vn_skeleton_scene_view.h"

namespace velorn {

bool VnSkeletonSceneController::init()
{
    return initScene<VnSkeletonSceneModel, VnSkeletonSceneView>();
}

} // namespace velorn
