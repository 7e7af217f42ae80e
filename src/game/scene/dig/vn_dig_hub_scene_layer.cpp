/*
 * Gives a panel its UI layer, whose touches follow the panel's visibility.
 */
#include "game/scene/dig/vn_dig_hub_scene_layer.h"

#include "game/scene/dig/vn_dig_scene_view.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {

void VnDigHubSceneLayer::setupSystem(int priority)
{
    system_ = &getView<VnDigSceneView>()->getDigSystem();
    takeTouchesAt(priority);
    uiLayer_ = VnUILayer::create();
    addChild(uiLayer_);
    uiLayer_->takeTouchesAt(priority - 1);
    uiLayer_->setTouchEnabled(isVisible());
}

void VnDigHubSceneLayer::setVisible(bool visible)
{
    // May run before setupSystem(), while there is no UI layer yet; setupSystem() then takes over
    // the visibility set here.
    if (uiLayer_)
        uiLayer_->setTouchEnabled(visible);
    VnSceneLayer::setVisible(visible);
}

} // namespace velorn
