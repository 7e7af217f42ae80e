/*
 * Ties the touches of an overlay's GUI root to visibility: showing or hiding the layer, entering
 * the scene and replacing the root all end in updateRootTouches().
 */
#include "game/ui/overlay/vn_overlay_layer.h"

#include "engine/render/color_layer.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {

void VnOverlayLayer::setVisible(bool visible)
{
    VnSceneLayer::setVisible(visible);
    updateRootTouches();
}

engine::Node* VnOverlayLayer::addBackdrop(int opacity)
{
    auto* backdrop = engine::make<engine::ColorLayer>(engine::kBlack.withAlpha(opacity));
    addChild(backdrop);
    return backdrop;
}

void VnOverlayLayer::makeRoot(int priority)
{
    removeChild(root_);
    root_ = VnUILayer::createIn(*this);
    root_->setTouchPriority(priority);
    // Otherwise a root made while the layer is hidden could still take touches.
    updateRootTouches();
}

void VnOverlayLayer::onEnter()
{
    // A GUI root switches its touches on whenever it enters.
    updateRootTouches();
}

void VnOverlayLayer::updateRootTouches()
{
    if (root_)
        root_->setTouchEnabled(isVisible() && root_->isVisible());
}

} // namespace velorn
