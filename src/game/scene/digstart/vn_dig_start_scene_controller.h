#pragma once

#include "game/framework/vn_scene_controller.h"

namespace velorn {

/// The choice of partner and deck before a dig.
class VnDigStartSceneController : public VnSceneController {
public:
    bool init() override;
};

} // namespace velorn
