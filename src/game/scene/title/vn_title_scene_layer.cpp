/*
 * Gives the title screens their shared arming, back key and quitting question. The end of the
 * entry fade arms a screen, and the view disarms it as the next fade begins. Both back key paths
 * share one flag: it is set when a way out starts, and stops further presses until the player
 * declines to quit.
 */
#include "game/scene/title/vn_title_scene_layer.h"

#include "game/app/vn_game_manager.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/framework/vn_scene_manager.h"
#include "game/scene/demo/vn_layer_demo.h"
#include "game/scene/title/vn_title_scene_controller.h"
#include "game/tools/messages.h"
#include "game/ui/hub/vn_base_transition_layer.h"
#include "game/ui/overlay/vn_loading_scene_layer.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"
#include "game/ui/overlay/vn_status_scene_layer.h"
#include "game/ui/overlay/vn_system_scene_layer.h"

namespace velorn {

// The count is read before it is reset and saved: a stored 2 answers true and a stored 1 false,
// and either leaves 0 behind.
bool VnTitleSceneLayer::checkBootLimitOver()
{
    VnUserEntity& user = VnGameManager::getInstance().getUserEntity();
    const int boots = user.getBootCount();
    user.setBootCount(0);
    user.save();
    return boots > 1;
}

void VnTitleSceneLayer::restartTitle()
{
    VnSceneManager::getInstance().changeScene<VnTitleSceneController>();
}

void VnTitleSceneLayer::onExitLayerChanger()
{
    // Set before the hook runs, so that `onArmed()` already finds the screen armed.
    armed_ = true;
    onArmed();
}

std::function<void()> VnTitleSceneLayer::whenArmed(std::function<void()> action)
{
    // `armed_` is read at the press, not when the button is set up, so one wrapped action follows
    // the screen through arming and disarming. It holds a plain `this` and must not be called
    // after the screen is gone.
    return [this, action = std::move(action)] {
        if (armed_)
            action();
    };
}

void VnTitleSceneLayer::disableHomeButton()
{
    if (VnStatusSceneLayer* status = getView()->getStatusLayer())
        status->setHomeButonEnabled(false);
}

void VnTitleSceneLayer::showHubBars()
{
    getView()->registerStatusLayer();
    VnStatusSceneLayer* status = getView()->getStatusLayer();
    status->setVisible(true);
    status->setZOrder(0);
    if (!getView<VnTitleSceneView>())
        return;
    auto* shortcuts = createWithView<VnBaseTransitionLayer>(getView());
    addChild(shortcuts);
    shortcuts->enableButton(false);
    disableHomeButton();
}

void VnTitleSceneLayer::keyBackClicked()
{
    keyBackToTitle();
}

void VnTitleSceneLayer::keyBackToTitle()
{
    // The order matters: the tutorial check opens a dialog as it answers, so it is only reached
    // when the screen is idle and no dialog is up.
    if (isBusy() || isDialogShown() || openUnableTutorialDialog() || isHandlingBackKey())
        return;
    setHandlingBackKey(true);
    restartTitle();
}

void VnTitleSceneLayer::keyBackToTerminate(bool evenWhileBusy)
{
    if ((!evenWhileBusy && isBusy()) || openUnableTutorialDialog() || isHandlingBackKey())
        return;
    // The question cannot open over another dialog, and a key that asked nothing must stay free for later.
    if (!terminateCommand_ || isDialogShown())
        return;
    // Stays set while the question is open; `cbTerminateNG()` clears it, so that the key can ask
    // again.
    setHandlingBackKey(true);
    openTerminateDialog();
}

bool VnTitleSceneLayer::isBusy() const
{
    return !isRunning() || getView()->getLoadingLayer()->isVisible();
}

bool VnTitleSceneLayer::isDialogShown() const
{
    return getView()->getDialogLayer()->isVisible();
}

void VnTitleSceneLayer::registerTerminateCommand()
{
    if (terminateCommand_)
        return;
    terminateCommand_ = VnDialogCommand::create(
        this, [this] { cbTerminateOK(); }, [this] { cbTerminateNG(); });
    getView()->registerCommand(terminateCommand_.get());
}

void VnTitleSceneLayer::unregisterTerminateCommand()
{
    if (!terminateCommand_)
        return;
    // The command is shared by reference, so it is cut off from this screen before the screen lets
    // go of it.
    terminateCommand_->listener = nullptr;
    getView()->unregisterCommand(terminateCommand_.get());
    terminateCommand_ = nullptr;
}

bool VnTitleSceneLayer::openUnableTutorialDialog()
{
    const VnLayerDemo* story = getView()->getDemoLayer();
    if (!story || !story->isRunning())
        return false;
    getView()->getSystemLayer()->openDialog(message("GAME_WORD_CONFIRMATION"), message("TUTO_BACKKEY_MESSAGE"),
                                            message("GAME_WORD_CLOSE"));
    return true;
}

void VnTitleSceneLayer::openTerminateDialog()
{
    if (terminateCommand_ && !isDialogShown())
        getView()->openYesNoDialog(message("GAME_WORD_CONFIRMATION"), message("GAME_MESS_0156"),
                                   terminateCommand_.get());
}

void VnTitleSceneLayer::cbTerminateOK()
{
    VnGameManager::getInstance().shutdown();
}

} // namespace velorn
