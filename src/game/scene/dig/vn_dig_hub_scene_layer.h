#pragma once

#include "game/framework/vn_scene_layer.h"

namespace velorn {

class VnDigSceneLayer_main;
class VnUILayer;
class dig_system;

/// A panel over the dig field. While it is visible it claims every touch, and its widgets get them just before it.
class VnDigHubSceneLayer : public VnSceneLayer {
public:
    static constexpr int kOverlayPriority = -1000;
    static constexpr int kPausePriority = -2000;

    void setMainLayer(VnDigSceneLayer_main* layer) { mainLayer_ = layer; }
    void setVisible(bool visible) override;
    bool touchBegan(const engine::Touch& /*touch*/) override { return isVisible(); }

protected:
    /// For onEnter(): takes the dig state from the view, and makes the UI layer.
    void setupSystem(int priority);

    dig_system* system_ = nullptr;
    VnUILayer* uiLayer_ = nullptr;
    VnDigSceneLayer_main* mainLayer_ = nullptr;
};

} // namespace velorn
