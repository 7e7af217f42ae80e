/*
 * Sets up the base view first and adds the menu's layer only if that succeeded; a failure of
 * either makes the whole initialization fail.
 */
#pragma once

#include "game/framework/vn_scene_view.h"
#include "game/scene/dev/vn_dev_server_select_scene_layer.h"

namespace velorn {

/// Nothing but the menu of servers.
class VnDevServerSelectSceneView : public VnSceneView {
public:
    bool initWithControllerModel(VnSceneController* controller, VnSceneModel* model) override
    {
        return VnSceneView::initWithControllerModel(controller, model) &&
               addChildAsMainLayer(createWithView<VnDevServerSelectSceneLayer>(this));
    }
};

} // namespace velorn
