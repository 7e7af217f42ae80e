/*
 * Starts the services, runs the title scene and carries the application's moves to the background
 * and back to the director, the scenes and the sound.
 */
#include "game/app/vn_app_delegate.h"

#include "engine/scene/director.h"
#include "game/app/vn_game_manager.h"
#include "game/framework/vn_scene_manager.h"
#include "game/platform/vn_audio_controller.h"
#include "game/scene/title/vn_title_scene_controller.h"
#include "game/storage/vn_file_controller.h"
#include "game/storage/vn_file_utils.h"

namespace velorn {

void VnAppDelegate::startServices()
{
    // File access is prepared first, because game.setup() loads the saved asset versions and
    // volumes.
    VnFileUtils::install();
    VnFileController::setup();
    VnGameManager& game = VnGameManager::getInstance();
    game.initDisplay();
    game.setup();
}

bool VnAppDelegate::applicationDidFinishLaunching()
{
    startServices();
    VnSceneManager::getInstance().runScene<VnTitleSceneController>();
    return true;
}

void VnAppDelegate::applicationDidEnterBackground()
{
    // The director's animation stops before the scenes are told and the sound is paused; the
    // return to the foreground undoes this in the same order.
    engine::Director::instance().stopAnimation();
    VnSceneManager::getInstance().applicationDidEnterBackground();
    VnAudioController::getInstance().pauseAllSounds();
}

void VnAppDelegate::applicationWillEnterForeground()
{
    engine::Director::instance().startAnimation();
    VnSceneManager::getInstance().applicationWillEnterForeground();
    VnAudioController::getInstance().resumeAllSounds();
}

} // namespace velorn
