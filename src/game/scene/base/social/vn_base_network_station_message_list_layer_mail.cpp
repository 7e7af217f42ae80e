// Received mail: its rows, its dialog, and what receiving brings.

#include "engine/gui/label.h"
#include "engine/gui/layout_reader.h"
#include "engine/gui/list_view.h"
#include "engine/text/label.h"
#include "game/entity/item/vn_item_master_entity.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/social/vn_friend_entity.h"
#include "game/framework/vn_scene_view.h"
#include "game/scene/base/social/mail_rows.h"
#include "game/scene/base/social/vn_base_network_station_message_list_layer.h"
#include "game/scene/base/vn_base_scene_model.h"
#include "game/tools/messages.h"
#include "game/tools/vn_date_tool.h"
#include "game/tools/vn_snap_tool.h"
#include "game/tools/vn_string_tool.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"
#include "game/ui/scroll/list_slider.h"
#include "game/ui/widget/vn_slider.h"

#include <algorithm>

namespace velorn {
namespace {

using Screen = VnBaseNetworkStationMessageListLayer;
using MailType = VnMailEntity::MailType;

// Used both for rows built from a mail already read and for a row that markRead changes in place.
constexpr std::string_view kReadBackground = "BaseLayout/texture/mail_base_panel_gray.qvp";
/// The third button when it has nothing to offer.
constexpr engine::Color kUnofferedTint{166, 166, 166};
constexpr int kMessageFontSize = 30;
// The height reckoned for one line of the message, from which createMessage works out the label's
// height.
constexpr float kMessageLineHeight = 35;
constexpr float kMessageInset = 5;

/// Up to its first line break, leaving out those that it starts with.
std::string firstLine(std::string_view text)
{
    // For a text of two line breaks, "Hello", a line break and "Bye", this finds the H, and the
    // result is "Hello".
    const std::size_t start = text.find_first_not_of("\r\n");
    // An empty text, or one of line breaks alone, has no first line.
    if (start == std::string_view::npos)
        return {};
    text.remove_prefix(start);
    // With no further break the search gives npos, and substr then returns all the rest.
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

// Tells the two types that open in the three-button dialog from friend requests, which are
// answered in their row.
bool isLetter(const VnMailEntity::MailData& mail)
{
    return mail.type == MailType::Administration || mail.type == MailType::FriendMessage;
}

} // namespace

// Rebuilds the rows from the entity's current page. It runs once while the lists are laid out and
// again for each MailList answer, so the old rows are removed first.
void Screen::setupMailList()
{
    if (!mailList_)
        return;
    mailList_->removeAllItems();
    const std::vector<MailData>& page = mails().mails;
    for (int index = 0; index < std::ssize(page); ++index) {
        const MailData& mail = page[index];
        // A mail of another type gets no row but keeps its index, so the tags in the list may have
        // gaps.
        Widget* row = mail.type == MailType::FriendRequest ? createRequestRow(mail, index)
                      : isLetter(mail)                     ? createMailRow(mail, index)
                                                           : nullptr;
        if (row) {
            // The tag is the mail's place on the page and not the row's place in the list;
            // markRead finds the row by it.
            row->setTag(index);
            mailList_->addItem(row);
        }
    }
    // Sets the text and leaves the visibility to changeListContents, which knows the open tab.
    if (engine::Label* label = emptyLabels_[static_cast<int>(VnMailTabId::Receive) - 1])
        label->setText(page.empty() ? message("GAME_MESS_0077") : "");
}

// Builds the row of a letter from the administration or a friend. The administration has a fixed
// icon and name, a friend the unit icon and name of the sender.
Widget* Screen::createMailRow(const MailData& mail, int index)
{
    Widget* row = gui::loadLayout("BaseLayout/mailReceiveListCell.qvs");
    if (!row)
        return nullptr;
    Widget* holder = gui::find(row, "imagePanel");
    if (mail.type == MailType::Administration) {
        if (holder)
            holder->addChild(VnWidgetFactory::createAdminIcon(holder));
        setText(row, "nameLabel", message("GAME_WORD_THAN_ADMINISTRATION"));
    } else {
        addMailIcon(holder, iconModel_, mail.sender);
        setText(row, "nameLabel", mail.sender.user.name);
    }
    // The holder carries two numbers for the long tap: the sender's uid as its tag and the mail's
    // index as its action tag.
    if (onTouch(holder, {}, [this](Widget* sender, gui::Event event) { longTapButtonEvent(sender, event); })) {
        holder->setTag(mail.senderUid);
        holder->setActionTag(index);
    }
    // The row has the first line only; the whole text is shown by createMessage in the dialog.
    setText(row, "messageLabel", firstLine(mail.message));
    setText(row, "lastPlayTimeLabel", mailAge(mail));
    // multiButtonEvent reads the tag of the pressed button, not that of the row, so the index is
    // set here as well.
    if (Widget* button = gui::find(row, "receiveButton"))
        button->setTag(index);
    wireButtons(row, {"receiveButton"});
    showWidget(row, "readIcon", mail.readFlg);
    if (mail.readFlg)
        setPicture(row, "background", kReadBackground);
    return row;
}

// Builds the row of a friend request, which has no message and no read mark. Both buttons carry
// the mail's index, and openFriendQuestion receives it with the chosen answer.
Widget* Screen::createRequestRow(const MailData& mail, int index)
{
    Widget* row = gui::loadLayout("BaseLayout/mailFriendListCell.qvs");
    if (!row)
        return nullptr;
    addMailIcon(gui::find(row, "imagePanel"), iconModel_, mail.sender);
    setText(row, "nameLabel", mail.sender.user.name);
    setText(row, "levelLabel", message("GAME_PARAM_LV_INT", mail.sender.user.lv));
    setText(row, "lastPlayTimeLabel", mailAge(mail));
    for (const char* name : {"acceptButton", "declineButton"}) {
        if (Widget* button = gui::find(row, name))
            button->setTag(index);
    }
    wireButtons(row, {"acceptButton", "declineButton"});
    return row;
}

// Comes before the requests to open, delete or receive, which take no argument and rely on the
// choice stored here. The method is const because it changes the entity and not the layer.
const Screen::MailData* Screen::takeMail(int index) const
{
    VnMailEntity& box = mails();
    // The index refers to the page the entity holds now, so the mail is looked up at the press and
    // may turn out to be gone.
    const MailData* mail = box.getMailByTag(index);
    if (!mail)
        return nullptr;
    box.selectedPosition = index;
    box.mailId = mail->id.id;
    box.friendUid = mail->senderUid;
    box.save();
    return mail;
}

// A mail already read opens its dialog directly. An unread one is first reported to the server,
// and its dialog opens from markRead when the MailOpen answer comes.
void Screen::selectMail(int index)
{
    const MailData* mail = takeMail(index);
    if (!mail)
        return;
    if (mail->readFlg)
        makeupMultiButtonDialog();
    else
        baseModel()->requestOpenMail();
}

// Marks the mail in the entity and restyles its row in place, so the list is not rebuilt and keeps
// its position. The dialog follows even if the row cannot be found.
void Screen::markRead(int index)
{
    MailData* mail = mails().getMailByTag(index);
    // A mail whose type has the value zero is passed over.
    if (!mail || mail->type == MailType{})
        return;
    mail->readFlg = true;
    if (Widget* row = mailList_ ? mailList_->widgetByTag(index) : nullptr) {
        showWidget(row, "readIcon");
        setPicture(row, "background", kReadBackground);
    }
    makeupMultiButtonDialog();
}

// Opens the dialog for the mail at selectedPosition, so takeMail must have run before. Only
// letters qualify; for a friend request it does nothing.
void Screen::makeupMultiButtonDialog()
{
    const MailData* mail = mails().getMailByTag(mails().selectedPosition);
    VnSceneDialogLayer* dialogs = getView()->getDialogLayer();
    if (!mail || !isLetter(*mail) || !dialogs)
        return;
    std::vector<Widget*> buttons;
    Widget* dialog = createThreeButtonsDialog(*mail, buttons);
    if (!dialog)
        return;
    // The fitting comes before the centring, so that the position is worked out from the adjusted
    // dialog.
    VnSnapTool::adjustScreen(dialog);
    dialog->setPosition(VnSnapTool::fitWithinScreen(dialog, VnSnapTool::PLACE::Centre));
    dialogs->openMultiDialogWithWidget(multiCommand_, dialog, buttons);
}

// Builds the dialog and collects in buttons those that may be pressed. If the layout lacks its
// panel, the result is null and buttons stays as it was.
Widget* Screen::createThreeButtonsDialog(const MailData& mail, std::vector<Widget*>& buttons)
{
    Widget* dialog = gui::loadLayout("BaseLayout/threeButtonsDialog.qvs");
    Widget* panel = gui::find(dialog, "Panel/backPanel");
    if (!panel)
        return nullptr;
    const bool administration = mail.type == MailType::Administration;
    const struct {
        const char* name;
        std::string_view text;
        Choice choice;
    } choices[] = {
        {"oneButton", "GAME_WORD_DELETION", Choice::Delete},
        {"twoButton", "GAME_WORD_OK", Choice::Close},
        {"threeButton", administration ? "GAME_WORD_RECEIPT" : "GAME_WORD_REPLY",
         administration ? Choice::Receive : Choice::Reply},
    };
    // A present once, and a reply only to a friend: the server says so through the same flag.
    const bool offersThird = mail.contents && !mail.receivedFlg;
    for (const auto& [name, text, choice] : choices) {
        Widget* button = gui::find(panel, name);
        if (!button)
            continue;
        // cbMulti_Select recognises the choice by this tag.
        button->setTag(static_cast<int>(choice));
        VnWidgetFactory::setDialogButtonText(button, message(text));
        // Deleting and closing are offered for every letter, the third choice only under the flag
        // above. Otherwise that button stays visible but grey, untouchable and out of the list
        // given to the dialog.
        if (choice == Choice::Delete || choice == Choice::Close || offersThird) {
            buttons.push_back(button);
        } else {
            setTouchable(button, {}, false);
            setTint(button, {}, kUnofferedTint);
        }
    }
    createMessage(gui::find<gui::ScrollPanel>(panel, "messagePanel/ScrollView"), mail.message);
    // A mail without a sender's name is headed as coming from the administration.
    const std::string& name = mail.sender.user.name;
    setText(panel, "titleLabel", name.empty() ? message("GAME_WORD_THAN_ADMINISTRATION") : name);
    showWidget(panel, "alreadyGetLabel", mail.receivedFlg);
    return dialog;
}

void Screen::createMessage(gui::ScrollPanel* scroll, std::string_view text)
{
    // The slider goes into the scroll view's parent, since inside the view it would move with the
    // text.
    Widget* parent = scroll ? scroll->parentWidget() : nullptr;
    if (!parent)
        return;
    const engine::Size size = scroll->size();
    const std::string wrapped = VnStringTool::createMailString(text, static_cast<int>(size.width));
    // The wrapped text has one line more than it has line breaks: 4 breaks make 5 lines, and a
    // label 5 x 35 = 175 high.
    const auto feeds = static_cast<float>(std::ranges::count(wrapped, '\n'));

    auto* label = engine::make<gui::Label>(wrapped, static_cast<float>(kMessageFontSize));
    label->setAnchor({0, 0});
    label->setAlignment(gui::Align::Start, gui::Align::Start);
    label->setSize({size.width, kMessageLineHeight * feeds + kMessageLineHeight});
    const float height = label->size().height;
    // The label hangs from its lower left corner. A short text is raised to start at the top: 175
    // high in a view of 300, it sits at 125. A longer one starts at 0 and fills the scrolled area.
    label->setPosition({kMessageInset, height > size.height ? 0 : size.height - height});
    scroll->removeAllWidgets();
    scroll->addChild(label);
    scroll->setInnerSize(label->size());
    // Follows the new inner size, on which the top position depends.
    scroll->jumpToTop();

    VnSlider* bar = createListSlider(size.height);
    bar->setPosition(scroll->position() + engine::Point{size.width + bar->getSizeReverce().width, size.height / 2});
    // A text that just fits needs no slider. The bar is still created and linked then, but stays
    // hidden.
    bar->setVisible(height > size.height);
    linkListAndSlider(*scroll, *bar);
    parent->addChild(bar);
}

// Acts on the button pressed in the three-button dialog. The mail is looked up again by its
// position, so no pointer to it has to be kept while the dialog is open.
void Screen::cbMulti_Select(engine::Object* chosen)
{
    const auto* button = dynamic_cast<const Widget*>(chosen);
    const MailData* mail = mails().getMailByTag(mails().selectedPosition);
    if (!button || !mail)
        return;
    switch (static_cast<Choice>(button->tag())) {
    case Choice::Receive: baseModel()->requestReceiveMail(); break;
    // To the sender, under the sender's name.
    case Choice::Reply: openMessageEditor(mail->senderUid, mail->sender.user.name); break;
    // Deleting asks once more, and the request is sent from cbMailDelete_OK.
    case Choice::Delete: getView()->openYesNoDialog(message("GAME_MESS_0076"), deleteCommand_); break;
    case Choice::Close: break;
    }
}

// Deletes the mail that takeMail stored. When the answer comes, onReply fetches the page again.
void Screen::cbMailDelete_OK() const
{
    baseModel()->requestDeleteMail();
}

// Asks the player to confirm accepting or declining a friend request, with a card of the sender.
// takeMail runs first, because either answer ends in deleting this mail.
void Screen::openFriendQuestion(int index, bool accept)
{
    const MailData* mail = takeMail(index);
    if (!mail)
        return;
    // The new friend's uid is stored only for accepting; declining needs nothing but the mail.
    if (accept) {
        friends().selectedUid = mail->senderUid;
        friends().save();
    }

    const VnMailEntity::Sender& sender = mail->sender;
    // The card is put together from the mail itself, except for the highest level, which comes
    // from the unit's master data.
    const VnWidgetFactory::FriendCard card{
        .masterId = sender.unit.masterId,
        .name = sender.user.name,
        .lastPlay = message("GAME_MESS_0061", mailAge(*mail)),
        .rank = sender.user.lv,
        .unitLevel = sender.unit.level,
        .unitLevelMax = VnDigUnitEntity::getUnitMasterFromId(sender.unit.masterId).lvMax,
    };
    using Question = VnWidgetFactory::FriendQuestion;
    Widget* dialog = VnWidgetFactory::createFriendDetailWidget(card, accept ? Question::Accept : Question::Decline);
    Widget* panel = gui::find(dialog, "backPanel");
    if (!panel)
        return;
    // The same card layout serves both questions; the command passed here decides what a yes does.
    getView()->openDialogWithWidget(accept ? acceptCommand_ : declineCommand_, dialog,
                                    gui::find(panel, "blank_btn_left/yesButton"),
                                    gui::find(panel, "blank_btn_right/noButton"));
}

// Only adds the friend. The request mail is deleted by onReply once the FriendAdd answer has come.
void Screen::cbFriendAccept_OK() const
{
    baseModel()->requestFriendAdd();
}

// Declining has no request of its own: the friend request ends when its mail is deleted.
void Screen::cbFriendDecline_OK() const
{
    baseModel()->requestDeleteMail();
}

// Announces what receiving a mail brought, or why it failed. The contents are listed one to a
// line, and they are shown only on success.
void Screen::receiveResult()
{
    const VnMailEntity& box = mails();
    std::string contents;
    for (const VnMailEntity::Accessories& accessory : box.accessories)
        contents +=
            entity<VnItemMasterEntity>().getRewardContentString(accessory, entity<VnDigUnitMasterEntity>()) + '\n';
    // Asked for whatever the outcome, so that the rows and the received flags match the server
    // again.
    baseModel()->requestMailList();

    switch (box.receiveError) {
    case 0: {
        getView()->openAttentionDialog(message("GAME_MESS_0027"), contents, noticeCommand_, nullptr,
                                       message("GAME_WORD_OK"));
        // What was received changes the player's own data, so these are fetched as well.
        baseModel()->requestUserData();
        const auto isUnit = [](const VnMailEntity::Accessories& accessory) {
            return accessory.type == REWARD_TYPE::Unit;
        };
        // One unit among the contents is enough to mark the unit list as out of date; items alone
        // leave it as it is.
        if (std::ranges::any_of(box.accessories, isUnit)) {
            selections().setNeedUpdate(NeedUpdateKind::UnitList);
            selections().save();
        }
        break;
    }
    // A full unit box has its own dialog in place of a notice; its command was registered in
    // onEnter.
    case VnMailEntity::kErrorUnitBoxFull: createUnitOverDialog(); break;
    case VnMailEntity::kErrorItemsFull:
        getView()->openAttentionDialog(message("GAME_MESS_0072"), message("GAME_MESS_0073"), noticeCommand_, nullptr,
                                       message("GAME_WORD_OK"));
        break;
    // Nothing was received, so nothing is announced.
    default: getView()->openAttentionDialog(message("GAME_MESS_0128", box.receiveError), noticeCommand_); break;
    }
}

} // namespace velorn
