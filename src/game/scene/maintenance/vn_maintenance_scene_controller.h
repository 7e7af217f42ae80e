#pragma once

#include "game/framework/vn_scene_controller.h"

namespace velorn {

/// The scene that is shown while the server is in maintenance.
class VnMaintenanceSceneController : public VnSceneController {
public:
    bool init() override;
};

} // namespace velorn
