#include "game/scene/dig/vn_dig_scene_controller.h"

#include "game/platform/vn_audio_controller.h"
#include "game/scene/dig/vn_dig_scene_model.h"
#include "game/scene/dig/vn_dig_scene_view.h"

namespace velorn {

VnDigSceneController::~VnDigSceneController()
{
    // The controller outlives the fade to the next scene, whose own music may have started by now.
    VnAudioController& audio = VnAudioController::getInstance();
    const VnBgmId music = audio.currentMusic();
    if ((music >= VnBgmId::Dig && music <= VnBgmId::Record) || music == VnBgmId::Result)
        audio.stopBackgroundMusic();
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
