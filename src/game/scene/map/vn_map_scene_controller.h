#pragma once

#include "game/scene/vn_scene_controller.h"

namespace velorn {

/// The world map.
class VnMapSceneController : public VnSceneController {
public:
    bool init() override;
};

} // namespace velorn
