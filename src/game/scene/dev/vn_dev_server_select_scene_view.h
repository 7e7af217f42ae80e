#pragma once

#include "game/scene/dev/vn_dev_server_select_scene_layer.h"
#include "game/scene/vn_scene_view.h"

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
