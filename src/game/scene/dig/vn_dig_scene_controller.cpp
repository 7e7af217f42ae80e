/*
 * Starts the dig's model and view, stops the music when the scene goes, and chooses the answer to
 * a failed request. onFail() goes by failedApi_, so recordFailure() has to come before it.
 */
#include "game/scene/dig/vn_dig_scene_controller.h"

#include "game/platform/vn_audio_controller.h"
#include "game/scene/dig/vn_dig_scene_model.h"
#include "game/scene/dig/vn_dig_scene_view.h"

namespace velorn {

VnDigSceneController::~VnDigSceneController()
{
    VnAudioController::getInstance().stopBackgroundMusic();
}

bool VnDigSceneController::init()
{
    return initScene<VnDigSceneModel, VnDigSceneView>();
}

void VnDigSceneController::onFail(VnEntityId id, std::string_view message, bool withoutRetry)
{
    if (failedApi_ == VnAPI::DungeonStart)
        static_cast<VnDigSceneView*>(view())->openEventEndDialog();
    else
        VnSceneController::onFail(id, message, withoutRetry);
}

} // namespace velorn
