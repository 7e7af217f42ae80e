/*
 * Shows the terms of use panel and waits for an answer. One button opens the terms in the web
 * layer, accepting leads to the account screen, and refusing opens a notice and leaves the player
 * here. The buttons respond while the screen is armed.
 */
#include "game/scene/title/vn_title_accept_policy_scene_layer.h"

#include "game/entity/user/vn_user_entity.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"
#include "game/ui/touch/vn_ui_layer.h"
#include "game/ui/widgets.h"

namespace velorn {

void VnTitleAcceptPolicySceneLayer::onEnter()
{
    disableHomeButton();
    VnUILayer* root = VnUILayer::createIn(*this);
    root->addLayout("title/ACCEPT_POLICY.qvs");
    Widget* panel = VnSnapTool::snap(setTouchable(root, "Panel_AcceptPolicy", false), VnSnapTool::PLACE::Centre);
    getView()->getDialogLayer()->addDialogBehind(panel);
    onRelease(root, "Button", whenArmed([this] { openPolicy(); }));
    onRelease(root, "yesButton", whenArmed([this] { next(); }));
    onRelease(root, "noButton", whenArmed([this] { openDialog(); }));
}

void VnTitleAcceptPolicySceneLayer::onExit()
{
    // Keeps the web layer from holding a pointer to this screen after it has gone.
    getView()->getWebLayer()->removeListener(this);
}

void VnTitleAcceptPolicySceneLayer::openPolicy()
{
    getView()->getWebLayer()->loadLocalURL("html/terms_of_use.html");
    getView()->getWebLayer()->setListener(this);
}

void VnTitleAcceptPolicySceneLayer::keyBackClickedWebView()
{
    getView()->getWebLayer()->onClose();
}

void VnTitleAcceptPolicySceneLayer::next()
{
    // The account screen chooses what to show from the user entity as it enters, so the reset has
    // to come first.
    entity<VnUserEntity>().resetID();
    titleView().goAccount();
}

void VnTitleAcceptPolicySceneLayer::openDialog()
{
    getView()->openAttentionDialog(message("GAME_MESS_0129"), nullptr);
}

} // namespace velorn
