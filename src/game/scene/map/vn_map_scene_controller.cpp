/*
 * Builds the world map's scene, and passes the news that the map's data has arrived on to the main
 * layer, which then starts its content.
 */
#include "game/scene/map/vn_map_scene_controller.h"

#include "game/scene/map/vn_map_scene_layer.h"
#include "game/scene/map/vn_map_scene_model.h"
#include "game/scene/map/vn_map_scene_view.h"

namespace velorn {

bool VnMapSceneController::init()
{
    return initScene<VnMapSceneModel, VnMapSceneView>();
}

void VnMapSceneController::didFinishMapLoading()
{
    if (auto* main = view() ? dynamic_cast<VnMapSceneLayer*>(view()->getMainLayer()) : nullptr)
        main->startContent();
}

} // namespace velorn
