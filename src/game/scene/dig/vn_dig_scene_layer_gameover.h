#pragma once

#include "game/dig/dig_system.h"
#include "game/scene/dig/vn_dig_hub_scene_layer.h"
#include "game/scene/dig/vn_dig_scene_layer_main.h"

namespace velorn {

/// Opens when the party is lost. A tap ends the run.
class VnDigSceneLayer_gameover : public VnDigHubSceneLayer {
public:
    void openGameOver() { setVisible(true); }
    void touchEnded(const engine::Touch& /*touch*/) override
    {
        system_->die();
        mainLayer_->toGameOver();
    }

protected:
    void onEnter() override { setupSystem(kOverlayPriority); }
};

} // namespace velorn
