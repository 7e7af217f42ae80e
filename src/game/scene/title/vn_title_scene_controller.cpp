#include "game/scene/title/vn_title_scene_controller.h"

#include "game/scene/title/vn_title_scene_model.h"
#include "game/scene/title/vn_title_scene_view.h"
#include "game/tools/messages.h"
#include "game/ui/overlay/vn_loading_scene_layer.h"

namespace velorn {

bool VnTitleSceneController::init()
{
    return initScene<VnTitleSceneModel, VnTitleSceneView>();
}

void VnTitleSceneController::onFail(VnEntityId id, std::string_view text, bool withoutRetry)
{
    // An answer that could not be read says nothing of the dig: that one is told, and the end goes at the next login.
    if (id == VnEntityId::KeptDigEnd && withoutRetry && text != message("GAME_MESS_0151")) {
        if (auto* loading = view() ? view()->getLoadingLayer() : nullptr)
            loading->endRequest();
        if (auto* titleModel = dynamic_cast<VnTitleSceneModel*>(model()))
            titleModel->dropKeptDigEnd();
        return;
    }
    VnSceneController::onFail(id, text, withoutRetry);
}

bool VnTitleSceneController::isEnableGoMaintenance() const
{
    const auto* titleModel = dynamic_cast<const VnTitleSceneModel*>(model());
    return titleModel && titleModel->checkEnableGoMaintenance();
}

} // namespace velorn
