/*
 * Lets screens shared by the home base and the dig start scene act without knowing which one they
 * run in. The scene is told by whether the cast to its view or model succeeds.
 */
#include "game/scene/base/unit/either_scene.h"

#include "game/scene/base/vn_base_scene_model.h"
#include "game/scene/digstart/vn_dig_start_scene_layer.h"
#include "game/scene/digstart/vn_dig_start_scene_model.h"
#include "game/scene/digstart/vn_dig_start_scene_view.h"
#include "game/ui/hub/vn_hub_layer.h"
#include "game/ui/overlay/vn_loading_scene_layer.h"

namespace velorn {

std::optional<VnDigStartLayerId> preDigLayerId(const VnHubLayer& screen)
{
    const auto* view = screen.getView<VnDigStartSceneView>();
    // No value means either another scene or a dig start view that has no layer yet.
    if (!view || !view->digStartLayer())
        return std::nullopt;
    return view->digStartLayer()->nextLayerId();
}

void openInEitherScene(VnHubLayer& from, kVnBaseStatus atHome, VnDigStartLayerId beforeDig)
{
    if (auto* view = from.getView<VnDigStartSceneView>())
        view->nextLayer(beforeDig);
    else
        from.openScreen(atHome);
}

// With neither model present, no request is sent.
void requestDeckEditInEitherScene(VnHubLayer& from)
{
    if (auto* beforeDig = from.model<VnDigStartSceneModel>())
        beforeDig->requestDeckEdit();
    else if (auto* atHome = from.model<VnBaseSceneModel>())
        atHome->requestDeckEdit();
}

// A missing loading layer counts as no request.
bool hasRunningRequest(const VnHubLayer& screen)
{
    const VnLoadingSceneLayer* loading = screen.getView()->getLoadingLayer();
    return loading && loading->requestCount() > 0;
}

} // namespace velorn
