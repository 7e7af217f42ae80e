#pragma once

#include "game/framework/vn_scene_controller.h"

namespace velorn {

/// The title scene: asset updates, the account, and logging in.
class VnTitleSceneController : public VnSceneController {
public:
    bool init() override;
    /// A dig's end that the server refuses at the login was settled before: the login goes on without a word.
    void onFail(VnEntityId id, std::string_view message, bool withoutRetry) override;

    /// Whether a maintenance answer may lead to the maintenance scene. The news can be read during one.
    bool isEnableGoMaintenance() const;
};

} // namespace velorn
