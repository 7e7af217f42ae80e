#pragma once

#include "game/scene/title/vn_title_scene_layer.h"

namespace velorn {

/// A word to the player before the title; it goes at a touch, or after five seconds.
class VnTitleAttensionSceneLayer : public VnTitleSceneLayer {
public:
    bool touchBegan(const engine::Touch& touch) override;
    void keyBackClicked() override {}

protected:
    void onEnter() override;
    void onExit() override;

private:
    void next();
    /// When this device's account can no longer be read: offers to bring it back, or to make a new one.
    void openLostAccountDialog();
};

} // namespace velorn
