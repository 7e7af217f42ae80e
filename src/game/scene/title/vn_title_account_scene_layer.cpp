/*
 * Takes a new player through registration, name and invitation code, or through moving an existing
 * account here. onEnter() picks a form or a request from the state of the user entity. Typed text
 * and server answers both arrive in updateObserver(), which starts the next request: registration
 * or login leads to the scramble, then to the name or, for a migrated player, the tutorial list.
 * The name is followed by the optional code. A refusal lets the player press the start button
 * again, and cbConfRegistDialogYes() resumes at the step still open.
 */
#include "game/scene/title/vn_title_account_scene_layer.h"

#include "game/app/vn_game_manager.h"
#include "game/entity/social/vn_friend_invite_master_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/platform/calvero_portal_controller.h"
#include "game/platform/text_editor.h"
#include "game/scene/title/vn_title_scene_model.h"
#include "game/tools/messages.h"
#include "game/tools/vn_emoji_check_tool.h"
#include "game/tools/vn_ng_word_check_tool.h"
#include "game/tools/vn_snap_tool.h"
#include "game/tools/vn_string_tool.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <cstdlib>

namespace velorn {
namespace {

using NameError = VnUserEntity::NameError;
using InheritStatus = VnUserEntity::InheritStatus;

// The tint tells the state of a field: grey for typed but unconfirmed, white for accepted, red for
// refused. Grey also marks the migration button as disabled.
constexpr engine::Color kPending{166, 166, 166};
constexpr engine::Color kAccepted = engine::kWhite;
constexpr engine::Color kRefused{255, 0, 0};

constexpr int kNameLength = 10;
constexpr int kInviteIdLength = 9;
constexpr float kLabelDelay = 0.1f;
/// Where a field goes when it is the only one.
constexpr float kLoneFieldY = 200;

// An error without a text of its own gives an empty key, which refuse() turns into an empty
// message.
std::string_view reasonFor(NameError error)
{
    switch (error) {
    case NameError::BadLength: return "GAME_MESS_0152";
    case NameError::BadCharacter: return "GAME_MESS_0153";
    case NameError::Taken: return "GAME_MESS_0154";
    default: return {};
    }
}

std::string_view reasonFor(int inviteError)
{
    switch (inviteError) {
    case VnFriendInviteMasterEntity::kErrorAlreadyInvited: return "ALREADY_SET_INVITE_CODE_ERROR";
    case VnFriendInviteMasterEntity::kErrorOwnCode: return "CANT_USE_MINE_INVITE_CODE_ERROR";
    case VnFriendInviteMasterEntity::kErrorUserNotFound: return "NOT_FOUND_USER_ERROR";
    default: return {};
    }
}

/// The field moves up into the place of the other, and the help above it says what this one is for.
void keepOnlyField(Widget* form, std::string_view kept, std::string_view dropped, std::string_view helpKey)
{
    disableWidget(form, dropped);
    if (Widget* field = gui::find(form, kept))
        field->setY(kLoneFieldY);
    disableWidget(form, "Label_Help");
    showWidget(setText(form, "Label_LoneHelp", message(helpKey)), {}, true);
}

} // namespace

// Without an account, a player with no Varnex id gets the form, and one who has an id asks for the
// linked account first. A nameless account gets the form again. A named one is offered the
// invitation field if it has no inviter, has not begun the tutorial and is not under review;
// otherwise no form is built.
void VnTitleAccountSceneLayer::onEnter()
{
    registerTerminateCommand();
    const auto& user = entity<VnUserEntity>();
    underReview_ = VnGameManager::getInstance().isUnderReview();
    getView()->getWebLayer()->setListener(this);

    if (!VnGameManager::getInstance().isValidUser()) {
        if (user.getVarnexUUID().empty())
            showNewAccountForm();
        else
            titleModel().requestVarnexAccount();
    } else if (user.getisNoName()) {
        showNewAccountForm();
    } else if (user.getInviteUid() < 1 && entity<VnTutorialEntity>().tutorialScript() < 1 && !underReview_) {
        showInvitationForm();
    }
}

void VnTitleAccountSceneLayer::onExit()
{
    unregisterTerminateCommand();
    getView()->getWebLayer()->removeListener(this);
}

// Opens the migration page by itself at most once: the flag is cleared at the first arming, even
// if there is no form.
void VnTitleAccountSceneLayer::onArmed()
{
    if (migrateOnceShown_ && form_)
        cbMigration();
    migrateOnceShown_ = false;
}

void VnTitleAccountSceneLayer::buildForm()
{
    VnUILayer* root = VnUILayer::createIn(*this);
    root->addLayout("title/NEW_ACCOUNT_MIGRATION.qvs");
    form_ = VnSnapTool::snap(root->find("Panel_AccountMigration"), VnSnapTool::PLACE::Centre);
    getView()->getDialogLayer()->addDialogBehind(form_);
    onRelease(form_, "Button_Start", whenArmed([this] { cbNewAccount(); }));
    onRelease(form_, "Label_Name", whenArmed([this] { cbNameEdit(); }));
    onRelease(form_, "Label_Invite", whenArmed([this] { cbInviteIdEdit(); }));
    onRelease(form_, "Button_DataLoad", whenArmed([this] { cbMigration(); }));
    // A user who already has a device id can't migrate on this form, so it is relabelled as plain
    // name registration.
    if (!entity<VnUserEntity>().getUDID().empty()) {
        disableMigration();
        setText(form_, "Label_27", message("GAME_WORD_NAME_REGISTRATION"));
    }
}

void VnTitleAccountSceneLayer::showNewAccountForm()
{
    buildForm();
    if (const std::string& name = entity<VnUserEntity>().getName(); !name.empty()) {
        // Copied so that cbNewAccount() finds a name, since cbNameEdit() won't open the editor for
        // a name already stored.
        typedName_ = name;
        setTint(setText(form_, "Label_Name", name), {}, kAccepted);
    }
    if (underReview_)
        keepOnlyField(form_, "Panel_Name", "Panel_Invite", "TITLE_NAME_HELP");
}

void VnTitleAccountSceneLayer::showInvitationForm()
{
    // The name field is dropped from this form, yet cbNewAccount() still demands a typed name, so
    // the stored one stands in.
    typedName_ = entity<VnUserEntity>().getName();
    buildForm();
    keepOnlyField(form_, "Panel_Invite", "Panel_Name", "TITLE_INVITE_HELP");
}

void VnTitleAccountSceneLayer::disableMigration()
{
    setTint(setTouchable(form_, "Button_DataLoad", false), {}, kPending);
}

// A stored name can't be edited. onNameAnswer() clears a refused one, which opens the field again.
void VnTitleAccountSceneLayer::cbNameEdit()
{
    if (!entity<VnUserEntity>().getName().empty())
        return;
    // Both fields share one editor callback, and takeTypedText() tells them apart by this value,
    // so it is set before the editor opens.
    editing_ = Field::Name;
    ted::openTextEditController(message("GAME_WORD_NAME_INPUT"), this, kNameLength, true, false);
}

void VnTitleAccountSceneLayer::cbInviteIdEdit()
{
    editing_ = Field::InviteId;
    ted::openTextEditController(message("GAME_WORD_INPUT_INVITATION_ID"), this, kInviteIdLength, true, true);
}

// Text with an emoji or a forbidden word is dropped with a notice, and the value typed before
// stays.
void VnTitleAccountSceneLayer::takeTypedText(const std::string& text)
{
    if (VnEmojiCheckTool::checkContainEmoji(text) ||
        VnNgWordCheckTool::checkContainNgWord(text, VnNgWordCheckTool::CheckType::Name)) {
        getView()->openAttentionDialog(message("GAME_MESS_0070"), nullptr);
    } else if (editing_ == Field::InviteId) {
        // Text that doesn't start with a number gives 0, which counts as no code. Leading zeros
        // are lost here: "012345678" becomes 12345678, and cbSetInvite() formats the number again
        // for the label.
        typedInviteId_ = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
        scheduleOnce("invite", kLabelDelay, [this] { cbSetInvite(); });
    } else {
        typedName_ = text;
        scheduleOnce("name", kLabelDelay, [this] { cbSetName(); });
    }
}

void VnTitleAccountSceneLayer::cbSetName()
{
    setTint(setText(form_, "Label_Name", typedName_), {}, kPending);
}

void VnTitleAccountSceneLayer::cbSetInvite()
{
    const std::string digits = typedInviteId_ < 1 ? "" : VnStringTool::make9DigitString(typedInviteId_);
    setTint(setText(form_, "Label_Invite", digits), {}, kPending);
}

// A name is required, but the invitation code is optional: leaving it out just asks for
// confirmation. Under review the code isn't asked for, so that question is skipped.
void VnTitleAccountSceneLayer::cbNewAccount()
{
    if (typedName_.empty())
        getView()->openAttentionDialog(message("GAME_MESS_0131"), nullptr);
    else if (!underReview_ && typedInviteId_ < 1)
        getView()->openYesNoDialog("", message("GAME_MESS_0132"), makeCommand([this] { cbConfRegistDialogYes(); }));
    else
        cbConfRegistDialogYes();
}

void VnTitleAccountSceneLayer::cbConfRegistDialogYes()
{
    // Blocks a second press while requests are running; cbErrorDialogYes() makes the button
    // touchable again after a refusal.
    setTouchable(form_, "Button_Start", false);
    // A registration that the player gave up on leaves a device id, but no account.
    if (!VnGameManager::getInstance().isValidUser())
        titleModel().requestRegisterUser();
    else if (entity<VnUserEntity>().getName().empty())
        requestName();
    else if (!requestInvitation())
        cbConfEndDialogYes();
}

void VnTitleAccountSceneLayer::cbConfEndDialogYes()
{
    // Disarmed before leaving, so that the form's buttons, wrapped in whenArmed(), no longer
    // react.
    disarm();
    titleView().goUpdateOrDailyBonus();
}

void VnTitleAccountSceneLayer::cbErrorDialogYes()
{
    setTouchable(form_, "Button_Start", true);
}

// An existing Varnex id is kept; a new one is made and saved before the page opens. With that id
// but no account, onEnter() asks for the linked account instead of showing the form.
void VnTitleAccountSceneLayer::cbMigration()
{
    if (auto& user = entity<VnUserEntity>(); user.getVarnexUUID().empty()) {
        user.makeNewVarnexUUID();
        user.save();
    }
    getView()->getWebLayer()->setListener(this);
    getView()->getWebLayer()->loadURL(CalveroPortalController::getUpdateURL());
}

void VnTitleAccountSceneLayer::onCloseWebSceneLayer()
{
    titleModel().requestVarnexAccount();
}

void VnTitleAccountSceneLayer::keyBackClickedWebView()
{
    getView()->getWebLayer()->onClose();
}

// The name is held as a temporary one until the server answers; onNameAnswer() makes it the user's
// name or discards it.
void VnTitleAccountSceneLayer::requestName()
{
    entity<VnUserEntity>().settmpName(typedName_);
    titleModel().requestNameUser();
}

// Returns whether a request was sent. On false no InviteAdd answer will come, so the caller has to
// finish the flow itself.
bool VnTitleAccountSceneLayer::requestInvitation()
{
    if (underReview_ || typedInviteId_ < 1)
        return false;
    titleModel().requestInputInviteCode(std::to_string(typedInviteId_));
    return true;
}

void VnTitleAccountSceneLayer::updateObserver(engine::Object* subject)
{
    // The subject may be the text editor or a server answer, so both are tried.
    if (const std::string* typed = ted::textOf(subject))
        takeTypedText(*typed);

    switch (answeredApi(subject)) {
    // A fresh registration rules out migration from then on, then continues just as a login does.
    case VnAPI::UserRegist: disableMigration(); [[fallthrough]];
    case VnAPI::UserLogin: titleModel().requestShuffleScramble(); break;
    case VnAPI::UserScramble:
        // A migrated player already has a name, so the name request is skipped.
        if (entity<VnUserEntity>().inheritStatus() == InheritStatus::Migrated)
            titleModel().requestTutorialList();
        else
            requestName();
        break;
    // Only now is it known whether a migrated player is past the opening story.
    case VnAPI::TutorialList: cbConfEndDialogYes(); break;
    case VnAPI::UserChangeName: onNameAnswer(); break;
    case VnAPI::UserInherit: onInheritAnswer(); break;
    case VnAPI::InviteAdd: onInviteAnswer(); break;
    default: break;
    }
}

void VnTitleAccountSceneLayer::onNameAnswer()
{
    auto& user = entity<VnUserEntity>();
    if (user.getNameError() != NameError::None) {
        // Emptying the stored name reopens the field and sends the next press of the start button
        // back to the name request. typedName_ stays, so the same name would be sent again unless
        // it is changed.
        user.setName({});
        user.settmpName({});
        refuse("Label_Name", reasonFor(user.getNameError()));
        return;
    }
    setTint(form_, "Label_Name", kAccepted);
    user.setName(user.gettmpName());
    if (!requestInvitation())
        openEndDialog();
}

void VnTitleAccountSceneLayer::onInheritAnswer()
{
    switch (auto& user = entity<VnUserEntity>(); user.inheritStatus()) {
    // The login answer passes through the scramble to the tutorial list, because the status is
    // still Migrated there.
    case InheritStatus::Migrated: titleModel().requestLogin(); break;
    case InheritStatus::RestartTitle: restartTitle(); break;
    default:
        user.resetID();
        // No form exists if the account was requested from onEnter(); after the migration button
        // the old one is still up.
        if (!form_)
            showNewAccountForm();
    }
}

void VnTitleAccountSceneLayer::onInviteAnswer()
{
    const auto& invitation = entity<VnFriendInviteMasterEntity>();
    // The account and name stand even if the code is refused, so the next press of the start
    // button repeats just the invitation.
    if (invitation.error != 0) {
        refuse("Label_Invite", reasonFor(invitation.error));
        return;
    }
    // With an inviter stored, onEnter() no longer offers the invitation form.
    entity<VnUserEntity>().setInviteUid(invitation.inviterUid);
    entity<VnUserEntity>().save();
    setTint(form_, "Label_Invite", kAccepted);
    openEndDialog();
}

void VnTitleAccountSceneLayer::openEndDialog()
{
    getView()->openAttentionDialog(message("GAME_MESS_0130"), makeCommand([this] { cbConfEndDialogYes(); }), nullptr,
                                   message("GAME_WORD_OK"));
}

// The dialog gets the same callback for both of its outcomes, so either one gives the start button
// back. Without that the player would be stuck on the form.
void VnTitleAccountSceneLayer::refuse(std::string_view label, std::string_view reasonKey)
{
    setTint(form_, label, kRefused);
    const auto back = [this] { cbErrorDialogYes(); };
    getView()->openAttentionDialog(reasonKey.empty() ? "" : message(reasonKey), makeCommand(back, back));
}

} // namespace velorn
