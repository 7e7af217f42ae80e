/*
 * Builds the title picture with its version label, and leads a touch to the policy screen.
 */
#include "game/scene/title/vn_title_touch_start_scene_layer.h"

#include "game/platform/vn_device.h"
#include "game/tools/text_format.h"

namespace velorn {

void VnTitleTouchStartSceneLayer::onEnter()
{
    build(kDefaultFigures, [this] { onTouchStart(); });
    disableWidget(footer(), "Button_Repair");
    setText(footer(), "eButton/versionLabel", formatText("version: %s", VnDevice::getAppVersion()));
}

void VnTitleTouchStartSceneLayer::onTouchStart()
{
    // The footer's animation is stopped before the fade takes this screen away.
    stopFooterAnimation();
    titleView().goAcceptPolicy();
}

} // namespace velorn
