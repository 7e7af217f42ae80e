#pragma once

#include "game/framework/vn_scene_layer.h"
#include "game/scene/title/vn_title_scene_view.h"
#include "game/ui/vn_dialog_command.h"

namespace velorn {

/// The base of the title screens. A screen is *armed* from the end of its entry fade until it is told to leave, and
/// acts on the player only in between, so that it leaves once. Unless a screen says otherwise, the back key starts the
/// title scene over.
class VnTitleSceneLayer : public VnSceneLayer {
public:
    /// Whether the game has been started more than once without reaching the login screen. Begins a new count.
    static bool checkBootLimitOver();
    static void restartTitle();

    void onExitLayerChanger() final;
    void disarm() { armed_ = false; }
    bool isArmed() const { return armed_; }

    void keyBackClicked() override;

protected:
    VnTitleSceneView& titleView() const { return *getView<VnTitleSceneView>(); }
    VnTitleSceneModel& titleModel() const { return titleView().titleModel(); }

    virtual void onArmed() {}
    /// An action for a button, which does nothing while the screen is not armed.
    std::function<void()> whenArmed(std::function<void()> action);
    void disableHomeButton();
    /// Puts the status bar behind the dialogs and, in the title scene, adds a shortcut bar. Neither can be used.
    void showHubBars();

    /// The quitting question of a screen that offers it, from its entry until it leaves.
    void registerTerminateCommand();
    void unregisterTerminateCommand();

    /// The back key of the screens that offer to quit. Unless `evenWhileBusy`, a screen that is leaving or waiting
    /// for the server ignores it.
    void keyBackToTerminate(bool evenWhileBusy = false);
    /// The back key of a screen that leads back to the title.
    void keyBackToTitle();

private:
    /// During the opening story, says that there is no way back and answers true.
    bool openUnableTutorialDialog();
    void openTerminateDialog();
    void cbTerminateOK();
    void cbTerminateNG() { setHandlingBackKey(false); }
    bool isBusy() const;
    bool isDialogShown() const;

    engine::Ref<VnDialogCommand> terminateCommand_;
    bool armed_ = false;
};

} // namespace velorn
