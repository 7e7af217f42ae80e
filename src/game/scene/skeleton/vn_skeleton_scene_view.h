#pragma once

#include "game/framework/vn_scene_view.h"
#include "game/scene/skeleton/vn_skeleton_scene_layer.h"

namespace velorn {

/// A real scene's view also registers the further overlays that it needs.
class VnSkeletonSceneView : public VnSceneView {
public:
    bool initWithControllerModel(VnSceneController* controller, VnSceneModel* model) override
    {
        return VnSceneView::initWithControllerModel(controller, model) &&
               addChildAsMainLayer(createWithView<VnSkeletonSceneLayer>(this));
    }
};

} // namespace velorn
