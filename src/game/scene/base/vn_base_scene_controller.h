#pragma once

#include "game/scene/vn_scene_controller.h"

namespace velorn {

/// The home base.
class VnBaseSceneController : public VnSceneController {
public:
    bool init() override;
};

} // namespace velorn
