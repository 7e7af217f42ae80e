#pragma once

#include "game/scene/dig/vn_dig_hub_scene_layer.h"
#include "game/scene/dig/vn_dig_scene_layer_main.h"

namespace velorn {

/// The pause menu. A tap resumes the dig.
class VnDigSceneLayer_inventory : public VnDigHubSceneLayer {
public:
    void touchEnded(const engine::Touch& /*touch*/) override
    {
        setVisible(false);
        mainLayer_->doResume();
    }

protected:
    void onEnter() override { setupSystem(kPausePriority); }
};

} // namespace velorn
