#pragma once

#include "game/framework/vn_scene_controller.h"

namespace velorn {

/// The title scene: asset updates, the account, and logging in.
class VnTitleSceneController : public VnSceneController {
public:
    bool init() override;

    /// Whether a maintenance answer may lead to the maintenance scene. The news can be read during one.
    bool isEnableGoMaintenance() const;
};

} // namespace velorn
