#include "game/scene/title/vn_title_scene_controller.h"

#include "game/scene/vn_scene_view.h"

namespace velorn {

bool VnTitleSceneController::init()
{
    return initScene<VnSceneModel, VnSceneView>();
}

bool VnTitleSceneController::isEnableGoMaintenance() const
{
    return model() && model()->lastEntityId != VnEntityId::Infomation;
}

} // namespace velorn
