#pragma once

#include "game/framework/vn_scene_controller.h"

namespace velorn {

/// The developer's choice of server.
class VnDevServerSelectSceneController : public VnSceneController {
public:
    bool init() override;
};

} // namespace velorn
