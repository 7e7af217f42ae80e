/*
 * Switches the buttons of the shortcut bar and the status bar, and tells whether server requests
 * are still open. The shortcut bar exists only after addShortcutBar(), and until then calls for it
 * do nothing; the home button is reached through the view instead.
 */
#include "game/ui/hub/vn_hub_main_layer.h"

#include "game/framework/vn_scene_controller.h"
#include "game/framework/vn_scene_view.h"
#include "game/ui/hub/vn_base_transition_layer.h"
#include "game/ui/overlay/vn_loading_scene_layer.h"
#include "game/ui/overlay/vn_status_scene_layer.h"

namespace velorn {
namespace {

constexpr int kShortcutBarZ = 2000;

} // namespace

void VnHubMainLayer::addShortcutBar()
{
    shortcutBar_ = createWithView<VnBaseTransitionLayer>(getView());
    addChild(shortcutBar_, kShortcutBarZ);
    enableShortcutButton(false);
}

void VnHubMainLayer::enableShortcutButton(bool enabled)
{
    if (shortcutBar_)
        shortcutBar_->enableButton(enabled);
}

void VnHubMainLayer::enableHomeButton(bool enabled)
{
    if (VnStatusSceneLayer* statusBar = getView() ? getView()->getStatusLayer() : nullptr)
        statusBar->setHomeButonEnabled(enabled);
}

void VnHubMainLayer::enableSystemButoon(bool enabled)
{
    // A screen that covers the bar leaves its buttons as they were.
    if (!coversShortcutBar())
        enableShortcutButton(enabled);
    enableHomeButton(enabled);
}

bool VnHubMainLayer::awaitsAnswers() const
{
    // Needs a view and its controller; only the loading layer may be missing.
    const VnLoadingSceneLayer* loading = getView()->getLoadingLayer();
    return (loading && loading->requestCount() > 0) || getView()->controller()->stackedRequestCount() > 0;
}

} // namespace velorn
