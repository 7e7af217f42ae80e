#pragma once

#include "game/scene/title/vn_title_scene_layer.h"

#include <optional>
#include <string>

namespace engine {
class Sprite;
}

namespace velorn {

class VnArmature;

/// The maker's logo, shown while the game learns where its server is.
class VnTitleCompanySceneLayer : public VnTitleSceneLayer {
public:
    void keyBackClicked() override {}

protected:
    void onEnter() override;

private:
    void setupServerInformation();
    void showLantern();
    void onServerInformation(const std::optional<std::string>& text);
    void next();
    // Either answer to a missing server information starts the title over.
    static void cbConnectError() { restartTitle(); }
    static void cbConnectAbandon() { restartTitle(); }

    engine::Sprite* logo_ = nullptr;
    VnArmature* lantern_ = nullptr;
};

} // namespace velorn
