#pragma once

#include "game/framework/vn_scene_layer.h"

namespace velorn {

class VnUILayer;

/// The overlays' touch priorities, from the front to the back. An overlay's buttons come just before it.
namespace overlay_priority {
inline constexpr int kTapEffect = -100000;
inline constexpr int kSystem = -90000;
inline constexpr int kLoading = -80000;
inline constexpr int kWeb = -70000;
inline constexpr int kCharge = -60000;
inline constexpr int kDialog = -50000;
inline constexpr int kUpdate = -40000;
} // namespace overlay_priority

/// A layer over the whole scene. While it is visible it claims every touch that reaches it; while it is hidden, neither
/// it nor its widgets take any.
///
/// Overlays build themselves in init(), because a screen enters the scene before them and may already need one.
class VnOverlayLayer : public VnSceneLayer {
public:
    void setVisible(bool visible) override;
    bool touchBegan(const engine::Touch& /*touch*/) override { return isVisible(); }

protected:
    /// Darkens what lies behind; the opacity runs to 255.
    engine::Node* addBackdrop(int opacity);
    /// Makes the GUI root, in place of the former one.
    void makeRoot(int priority);
    VnUILayer& root() const { return *root_; }

    void onEnter() override;

private:
    void updateRootTouches();

    VnUILayer* root_ = nullptr;
};

} // namespace velorn
