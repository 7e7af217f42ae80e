#pragma once

#include "game/ui/hub/vn_hub_scene_view.h"

namespace velorn {

class VnMapSceneLayer;

/// The view of the world map.
class VnMapSceneView : public VnHubSceneView {
public:
    bool initWithControllerModel(VnSceneController* controller, VnSceneModel* model) override;
    /// The map's own shortcut starts the scene over; any other leads into the home base.
    void message_shortcut(VnShortcutId id) override;

    VnMapSceneLayer* mapLayer() const;

protected:
    void onEnter() override;

private:
    void addStatusBacking();
};

} // namespace velorn
