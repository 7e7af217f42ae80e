/*
 * Passes changes to the shortcut bar, which is looked up anew on each call through the main layer.
 * If there is none at that moment, the change is dropped and not kept for later. In the other
 * direction, followShortcut() hands a shortcut to message_shortcut().
 */
#include "game/ui/hub/vn_hub_scene_view.h"

#include "game/framework/vn_scene_manager.h"
#include "game/ui/hub/vn_base_transition_layer.h"
#include "game/ui/hub/vn_hub_main_layer.h"

namespace velorn {

VnHubMainLayer* VnHubSceneView::hubMainLayer() const
{
    // Null also when the main layer is of another kind.
    return dynamic_cast<VnHubMainLayer*>(getMainLayer());
}

VnBaseTransitionLayer* VnHubSceneView::getTransitionLayer() const
{
    const VnHubMainLayer* main = hubMainLayer();
    return main ? main->getTransitionLayer() : nullptr;
}

void VnHubSceneView::setShortcutNewText(VnShortcutId id, bool visible)
{
    if (VnBaseTransitionLayer* bar = getTransitionLayer())
        bar->setVisibleNewText(id, visible);
}

void VnHubSceneView::setShortcutExc(VnShortcutId id, bool visible)
{
    if (VnBaseTransitionLayer* bar = getTransitionLayer())
        bar->setVisibleExc(id, visible);
}

void VnHubSceneView::setShortcutCurrentButton(VnShortcutId id)
{
    if (VnBaseTransitionLayer* bar = getTransitionLayer())
        bar->setCurrentButton(id);
}

void VnHubSceneView::setShortcutMessageText(std::string_view text, float delay)
{
    if (VnBaseTransitionLayer* bar = getTransitionLayer())
        bar->setMessageText(text, delay);
}

bool VnHubSceneView::followShortcut(VnShortcutId id)
{
    // Compares the controller objects, so another scene of the same kind does not pass for this
    // one.
    if (controller() != VnSceneManager::getInstance().currentController())
        return false;
    message_shortcut(id);
    return true;
}

} // namespace velorn
