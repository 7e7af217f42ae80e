#pragma once

#include "game/scene/title/vn_title_scene_layer.h"
#include "game/ui/overlay/vn_web_scene_layer.h"
#include "game/ui/widgets.h"

namespace velorn {

/// Makes an account, completes one that lacks its name or inviter, or takes one over from another device.
class VnTitleAccountSceneLayer : public VnTitleSceneLayer, public VnObserver, public VnWebSceneLayerDelegate {
public:
    void updateObserver(engine::Object* subject) override;
    void onCloseWebSceneLayer() override;
    void keyBackClickedWebView() override;
    void keyBackClicked() override { keyBackToTerminate(true); }
    /// Opens the page for a transfer code as soon as the screen has faded in.
    void migrateOnceShown() { migrateOnceShown_ = true; }

protected:
    void onEnter() override;
    void onExit() override;
    void onArmed() override;

private:
    enum class Field { Name, InviteId };

    void buildForm();
    void showNewAccountForm();
    void showInvitationForm();
    void disableMigration();

    void cbNameEdit();
    void cbInviteIdEdit();
    void takeTypedText(const std::string& text);
    void cbSetName();
    void cbSetInvite();

    void cbNewAccount();
    void cbConfRegistDialogYes();
    void cbConfEndDialogYes();
    void cbErrorDialogYes();
    void cbMigration();

    void requestName();
    /// The last step: names the inviter when one was typed. False when there is none to name.
    bool requestInvitation();
    void onNameAnswer();
    void onInheritAnswer();
    void onInviteAnswer();
    void openEndDialog();
    void refuse(std::string_view label, std::string_view reasonKey);

    Widget* form_ = nullptr;
    Field editing_ = Field::Name;
    std::string typedName_;
    int typedInviteId_ = 0;
    bool underReview_ = false;
    bool migrateOnceShown_ = false;
};

} // namespace velorn
