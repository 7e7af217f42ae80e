/*
 * Passes the activity's calls on to the game's shared managers and keeps no state of its own.
 */
#include "game/app/activity.h"

#include "common/settings.h"
#include "engine/scene/director.h"
#include "game/app/vn_app_delegate.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/framework/vn_scene_controller.h"
#include "game/framework/vn_scene_manager.h"
#include "game/platform/vn_audio_controller.h"

namespace velorn::activity {

void setDeviceToken(std::string token)
{
    VnGameManager::getInstance().getUserEntity().setDeviceToken(std::move(token));
}

void applicationDidEnterBackground()
{
    // A temporary delegate is enough, since it holds no state and works through the shared
    // instances.
    VnAppDelegate().applicationDidEnterBackground();
}

void applicationWillEnterForeground()
{
    VnAppDelegate().applicationWillEnterForeground();
}

void pauseAllSounds()
{
    VnAudioController::getInstance().pauseAllSounds();
}

void resumeAllSounds()
{
    VnAudioController::getInstance().resumeAllSounds();
}

void pauseGame()
{
    // Sound and the director are paused separately, so a caller of pauseAllSounds() alone leaves
    // the game running.
    pauseAllSounds();
    engine::Director::instance().pause();
}

void resumeGame()
{
    resumeAllSounds();
    engine::Director::instance().resume();
}

void openDialogMessage(std::string_view messageId)
{
    // Without a current scene controller there is nobody to show the dialog, and the message is
    // dropped.
    if (auto* controller = VnSceneManager::getInstance().currentController())
        controller->openDialogWithMessageID(messageId);
}

bool isDistribution()
{
    return true;
}

std::string_view getPromoAppId()
{
    return common::settings::kPromoAppId;
}

} // namespace velorn::activity
