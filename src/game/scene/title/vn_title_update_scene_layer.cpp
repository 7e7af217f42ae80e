/*
 * Runs the asset downloads, starting them only in `onEntered()`, and holds the keep-on setting
 * from entry to exit, so that leaving by any route releases it.
 */
#include "game/scene/title/vn_title_update_scene_layer.h"

#include "game/platform/vn_device.h"
#include "game/ui/overlay/vn_update_scene_layer.h"

namespace velorn {

void VnTitleUpdateSceneLayer::onEnter()
{
    VnDevice::setKeepOnDevice(true);
}

void VnTitleUpdateSceneLayer::onEntered()
{
    VnUpdateSceneLayer* panel = getView()->getUpdateLayer();
    panel->assetsManager().updateStart();
    panel->setVisible(true);
}

void VnTitleUpdateSceneLayer::onExit()
{
    VnDevice::setKeepOnDevice(false);
}

} // namespace velorn
