#pragma once

#include "game/framework/vn_scene_controller.h"

namespace velorn {

/// The smallest complete scene, and the pattern that every other follows.
class VnSkeletonSceneController : public VnSceneController {
public:
    bool init() override;
};

} // namespace velorn
