#pragma once

#include "game/scene/dig/vn_dig_hub_scene_layer.h"
#include "game/scene/dig/vn_dig_scene_layer_main.h"

namespace velorn {

/// The mission briefing, which hands over to Ready-Go.
class VnDigSceneLayer_gamestart : public VnDigHubSceneLayer {
public:
    void openGameStart() { mainLayer_->toReadyGo(); }
};

} // namespace velorn
