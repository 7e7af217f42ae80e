#pragma once

#include "game/scene/digstart/vn_dig_start_layer_id.h"
#include "game/ui/hub/vn_hub_scene_view.h"

namespace velorn {

class VnDigStartSceneLayer;
class VnHubLayer;

/// The view of the pre-dig scene.
class VnDigStartSceneView : public VnHubSceneView {
public:
    bool initWithControllerModel(VnSceneController* controller, VnSceneModel* model) override;
    /// Leaves for the world map, or for the home base.
    void message_shortcut(VnShortcutId id) override;

    /// Switches to the screen of that id; nothing for an id that has none.
    void nextLayer(VnDigStartLayerId id);
    /// A new screen; none for an id that has none.
    VnHubLayer* createScreen(VnDigStartLayerId id);

    VnDigStartSceneLayer* digStartLayer() const;

protected:
    void onEnter() override;
};

} // namespace velorn
