#pragma once

#include "game/framework/vn_scene_controller.h"

namespace velorn {

/// The world map. It opens on the map entity's current map.
class VnMapSceneController : public VnSceneController {
public:
    bool init() override;

    /// The map's dungeons and routes have arrived.
    void didFinishMapLoading();
};

} // namespace velorn
