#include "game/scene/title/vn_title_scene_controller.h"

#include "game/scene/title/vn_title_scene_model.h"
#include "game/scene/title/vn_title_scene_view.h"

namespace velorn {

bool VnTitleSceneController::init()
{
    return initScene<VnTitleSceneModel, VnTitleSceneView>();
}

bool VnTitleSceneController::isEnableGoMaintenance() const
{
    const auto* titleModel = dynamic_cast<const VnTitleSceneModel*>(model());
    return titleModel && titleModel->checkEnableGoMaintenance();
}

} // namespace velorn
