// The friends to write to, the unit icons that can be held, and the letter itself.

#include "engine/gui/layout_reader.h"
#include "engine/gui/list_view.h"
#include "engine/text/label.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/social/vn_friend_entity.h"
#include "game/entity/unit/vn_dig_skill_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/framework/vn_scene_view.h"
#include "game/platform/text_editor.h"
#include "game/scene/base/social/vn_base_network_station_message_list_layer.h"
#include "game/scene/base/vn_base_scene_model.h"
#include "game/tools/messages.h"
#include "game/tools/vn_emoji_check_tool.h"
#include "game/tools/vn_ng_word_check_tool.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"
#include "game/ui/skill_balloon.h"

namespace velorn {
namespace {

using Screen = VnBaseNetworkStationMessageListLayer;
using SortType = VnFriendEntity::SortType;

// The timer is started and cancelled by this name, so both calls must use the same one.
constexpr std::string_view kHoldTimer = "mailIconHold";
constexpr float kHoldSeconds = 0.5f;
constexpr int kMessageLength = 256;

} // namespace

// Fills the list in play-time order; the sort value in the row model is a separate setting handed
// to the row factory. Each row's tag holds the friend's uid, which detailButtonEvent needs to find
// the record again.
void Screen::setupFriendList()
{
    if (!sendList_)
        return;
    sendList_->removeAllItems();
    const VnWidgetFactory::FriendRowModel model{
        .cell = friendRowModel_,
        .icon = iconModel_,
        .sort = SortType::UnitLv,
        .onSkill = [this](Widget* sender, gui::Event event) { skillButtonEvent(sender, event); },
        .onIcon = [this](Widget* sender, gui::Event event) { longTapButtonEvent(sender, event); },
    };
    const std::vector<VnFriendEntity::Friend> list = friends().getFriendListWithSortType(SortType::PlayTime);
    for (const VnFriendEntity::Friend& record : list) {
        Widget* row = VnWidgetFactory::createFriendListCell2(record, entity<VnDigSkillEntity>(), model);
        if (!row)
            break;
        row->setTag(record.user.uid);
        onTouch(row, {}, [this](Widget* sender, gui::Event event) { detailButtonEvent(sender, event); });
        // skillButtonEvent reads the skill to explain from its sender's tag, so each of the two
        // skill images gets its own skill id.
        for (const auto& [name, skillId] :
             {std::pair{"skillImageA", record.unit.skillIds[0]}, std::pair{"skillImageB", record.unit.skillIds[1]}}) {
            if (Widget* image = row->find(name))
                image->setTag(skillId);
        }
        sendList_->addItem(row);
    }
    if (engine::Label* label = emptyLabels_[static_cast<int>(VnMailTabId::Send) - 1])
        label->setText(list.empty() ? message("GAME_MESS_0078") : "");
}

// Tells a tap from a hold on a unit icon. Began starts a half-second timer; if it fires, onLongTap
// sets longPress_ and the release is ignored. If the touch ends sooner, the timer is cancelled and
// the tap acts by tab: it opens the mail when receiving and the editor when sending.
void Screen::longTapButtonEvent(Widget* sender, gui::Event event)
{
    if (!sender)
        return;
    switch (event) {
    case gui::Event::Began:
        // Left set from an earlier hold, the flag would make the next short tap do nothing.
        longPress_ = false;
        // The held player is recorded in both entities here, before the timer can fire, because
        // onLongTap sends its request without naming anyone.
        selections().selectFriendId = sender->tag();
        VnGameManager::getInstance().getUserEntity().setOtherUDID(sender->tag());
        selections().save();
        // The administration is no player, and has no digger to show.
        if (sender->tag() >= 1)
            scheduleOnce(kHoldTimer, kHoldSeconds, [this] { onLongTap(); });
        break;
    case gui::Event::Moved:
        if (hasLeft(*sender))
            unschedule(kHoldTimer);
        break;
    case gui::Event::Ended:
    case gui::Event::Cancelled:
        // Cancelled before the flag is read, so the timer cannot fire once the finger is up.
        unschedule(kHoldTimer);
        if (longPress_)
            break;
        if (tab_ == VnMailTabId::Receive) {
            // The icon's tag already holds the player's id, so the mail is identified by the
            // action tag instead.
            selectMail(sender->actionTag());
        } else if (tab_ == VnMailTabId::Send) {
            const VnFriendEntity::Friend record = friends().getFriendFromUid(sender->tag());
            openMessageEditor(record.user.uid, record.user.name);
        }
        break;
    case gui::Event::Scrolling: break;
    }
}

void Screen::onLongTap()
{
    longPress_ = true;
    model()->sendHttpRequest(VnEntityId::User, VnAPI::UserSimpleData);
}

void Screen::detailButtonEvent(Widget* sender, gui::Event event)
{
    if (event != gui::Event::Ended || !sender)
        return;
    const VnFriendEntity::Friend record = friends().getFriendFromUid(sender->tag());
    // A record with uid 0 stands for no friend, and no editor opens for it.
    if (record.user.uid != 0)
        openMessageEditor(record.user.uid, record.user.name);
}

void Screen::skillButtonEvent(Widget* sender, gui::Event event) const
{
    if (sender)
        followSkillTouch(balloon_, event, entity<VnDigSkillEntity>(), sender->tag());
}

// First step of sending: the addressee is saved before the editor opens, as the later steps handle
// just the text. writeMessage checks and stores that text, and cbSendMessage_OK sends the mail
// without passing either value.
void Screen::openMessageEditor(int uid, std::string_view name)
{
    if (uid < 1)
        return;
    mails().friendUid = uid;
    mails().save();
    ted::openTextEditController(name, this, kMessageLength, false, false);
}

// Takes the finished text and asks for confirmation. Empty text is dropped silently, while an
// emoji or a forbidden word brings up a notice and ends the attempt. The message is stored after
// the confirmation panel has been found, so a failed layout leaves the previous one untouched.
void Screen::writeMessage(const std::string& text)
{
    if (text.empty())
        return;
    if (VnEmojiCheckTool::checkContainEmoji(text) ||
        VnNgWordCheckTool::checkContainNgWord(text, VnNgWordCheckTool::CheckType::Message)) {
        getView()->openAttentionDialog(message("GAME_MESS_0070"), noticeCommand_);
        return;
    }
    VnSceneDialogLayer* dialogs = getView()->getDialogLayer();
    Widget* dialog = dialogs ? gui::loadLayout("BaseLayout/mailConfirmDialog.qvs") : nullptr;
    Widget* panel = gui::find(dialog, "yesNoDialog/backPanel");
    if (!panel)
        return;
    // Clears what the dialog layer still holds before the new dialog is handed over.
    dialogs->cleanupDialog();
    createMessage(gui::find<gui::ScrollPanel>(panel, "messagePanel/ScrollView"), text);
    // Saved before the dialog opens, because answering yes sends at once and passes no text.
    mails().message = text;
    mails().save();
    getView()->openDialogWithWidget(sendCommand_, dialog, gui::find(panel, "blank_btn_left/yesButton"),
                                    gui::find(panel, "blank_btn_right/noButton"));
}

void Screen::cbSendMessage_OK() const
{
    baseModel()->requestSendMail();
}

// Closes the dialog and sends nothing. The addressee and the text stay in the mail entity until
// the next letter overwrites them.
void Screen::cbSendMessage_Cancell() const
{
    if (VnSceneDialogLayer* dialogs = getView()->getDialogLayer()) {
        dialogs->cleanupDialog();
        dialogs->closeUILayer(true);
    }
}

} // namespace velorn
