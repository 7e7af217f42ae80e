#pragma once

#include "game/framework/vn_scene_controller.h"

namespace velorn {

/// The home base. The shortcut id that is stored in VnFllowEntity chooses its first screen.
class VnBaseSceneController : public VnSceneController {
public:
    bool init() override;
};

} // namespace velorn
