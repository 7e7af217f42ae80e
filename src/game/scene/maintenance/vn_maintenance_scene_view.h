/*
 * Gives the maintenance scene a view with a single main layer, which is created only after the
 * base view has been initialised; if either step fails, so does the whole set-up.
 */
#pragma once

#include "game/framework/vn_scene_view.h"
#include "game/scene/maintenance/vn_maintenance_scene_layer.h"

namespace velorn {

class VnMaintenanceSceneView : public VnSceneView {
public:
    bool initWithControllerModel(VnSceneController* controller, VnSceneModel* model) override
    {
        return VnSceneView::initWithControllerModel(controller, model) &&
               addChildAsMainLayer(createWithView<VnMaintenanceSceneLayer>(this));
    }
};

} // namespace velorn
