#pragma once

#include "game/scene/title/vn_title_scene_layer.h"
#include "game/ui/overlay/vn_web_scene_layer.h"

namespace velorn {

/// Asks a new player to accept the terms of use.
class VnTitleAcceptPolicySceneLayer : public VnTitleSceneLayer, public VnWebSceneLayerDelegate {
public:
    void keyBackClickedWebView() override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void openPolicy();
    void next();
    void openDialog();
};

} // namespace velorn
