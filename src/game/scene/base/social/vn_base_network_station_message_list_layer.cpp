// The frame: header, tabs, pages, and what the answers change.

#include "game/scene/base/social/vn_base_network_station_message_list_layer.h"

#include "engine/gui/layout_reader.h"
#include "engine/gui/list_view.h"
#include "engine/text/label.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/social/vn_friend_entity.h"
#include "game/entity/social/vn_victim_entity.h"
#include "game/platform/text_editor.h"
#include "game/platform/vn_device.h"
#include "game/scene/base/vn_base_scene_model.h"
#include "game/scene/base/vn_base_scene_view.h"
#include "game/tools/messages.h"
#include "game/tools/text_format.h"
#include "game/ui/skill_balloon.h"
#include "game/ui/touch/vn_ui_layer.h"
#include "game/ui/vn_dialog_command.h"
#include "game/ui/widget/vn_slider.h"

#include <algorithm>

namespace velorn {
namespace {

using Screen = VnBaseNetworkStationMessageListLayer;
using Button = Screen::MULTI_BUTTON_TYPE;

// Pairs the names of the layout's buttons with their actions. The page buttons belong to the
// frame, the other three to the rows of received mail.
constexpr std::pair<std::string_view, Button> kButtons[] = {
    {"PrevButton", Button::PrevButton},       {"NextButton", Button::NextButton},
    {"receiveButton", Button::ReceiveButton}, {"declineButton", Button::DeclineButton},
    {"acceptButton", Button::AcceptButton},
};

// Indexed by the tab's number less one, so the order must follow VnMailTabId: Receive is 1 and
// takes entry 0, Send is 3 and takes entry 2.
constexpr std::string_view kTickers[] = {"SHORTCUT_MSG_MAIL", "SHORTCUT_MSG_MAIL_RESCUE", "SHORTCUT_MSG_MAIL_SEND"};

constexpr int kEmptyFontSize = 36;
constexpr float kEmptyTextWidth = 640;
constexpr int kEmptyOutline = 3;
constexpr engine::Color kParchment{0xF4, 0xE6, 0xC8};
constexpr engine::Color kInk{0x1E, 0x12, 0x0C};
/// The page buttons when they lead nowhere.
constexpr engine::Color kNoPageTint{166, 166, 166};
/// The mail list leaves the rest to the page buttons.
constexpr float kMailListShare = 0.88f;
constexpr int kRescueRowMargin = 6;

// The number serves as the list's tag, as the tab's tag and as the saved selection; less one, it
// is the index into kTickers and emptyLabels_.
constexpr int numberOf(VnMailTabId tab)
{
    return static_cast<int>(tab);
}

// Turns a saved or tagged number into a tab. Numbers outside 1 to 3, such as 0 or 4, become
// Receive, which keeps the array lookups by tab within their three entries.
VnMailTabId tabOf(int number)
{
    return number >= numberOf(VnMailTabId::Receive) && number <= numberOf(VnMailTabId::Send)
               ? static_cast<VnMailTabId>(number)
               : VnMailTabId::Receive;
}

} // namespace

VnMailEntity& Screen::mails() const
{
    return entity<VnMailEntity>();
}

VnFriendEntity& Screen::friends() const
{
    return entity<VnFriendEntity>();
}

VnVictimEntity& Screen::victims() const
{
    return entity<VnVictimEntity>();
}

// Asks for fresh data, then builds the screen from what the entities hold already; onReply refills
// the lists as the answers come. Without a model or a header layout the set-up stops early,
// leaving the later members null.
void Screen::onEnter()
{
    VnBaseSceneModel* requests = baseModel();
    if (!requests)
        return;
    // The page is kept in the entity, where changePage moves it, so it has to be put back before
    // the first request.
    mails().page = 1;
    requests->requestMailList();
    requests->requestFriendList();
    requests->requestVictimLogs();

    tab_ = tabOf(selections().selectedTabMail);
    root_ = addHeader(kPlainHeader, message("GAME_WORD_EMAIL"), "BaseLayout/mailTopLayout.qvs");
    if (!root_)
        return;
    deployAdjustContentPanel(root_->find("MailTop"), Place::Top);
    wireButtons(root_, {"PrevButton", "NextButton"});
    setupGeneralTab(root_->find("Panel_Tabs"), numberOf(tab_));
    // Needs root_, and creates the lists and row models that the rest of the screen works on.
    layOutLists();

    deleteCommand_ = makeCommand([this] { cbMailDelete_OK(); });
    acceptCommand_ = makeCommand([this] { cbFriendAccept_OK(); });
    declineCommand_ = makeCommand([this] { cbFriendDecline_OK(); });
    applyCommand_ = makeCommand();
    // Unlike the other handlers, this one needs the command itself, which cbFriendApply_OK takes
    // as its argument. The cast relies on the handler being given that same command.
    applyCommand_->okHandler = [this](engine::Object* command) {
        cbFriendApply_OK(*static_cast<VnDialogCommand*>(command));
    };
    multiCommand_ = makeCommand();
    multiCommand_->selectHandler = [this](engine::Object* chosen) { cbMulti_Select(chosen); };
    // Both ways of closing a notice lead to cbCondfirm, which does nothing: a notice only has to
    // be dismissed.
    noticeCommand_ = makeCommand([this] { cbCondfirm(); }, [this] { cbCondfirm(); });
    sendCommand_ = makeCommand([this] { cbSendMessage_OK(); }, [this] { cbSendMessage_Cancell(); });
    // Paired with the unregistering in onExit.
    registerUnitOverCommand();

    balloon_ = addSkillBalloon(root_, VnDevice::getVisibleSize().centre() - root_->position());
    // Comes after the lists were first filled, so setupMailList found no label then and set no
    // text. The text for an empty box therefore waits for the server's answer.
    createEmptyLabels();
    // Last, because it works on the lists, the slider and the labels together.
    changeListContents();
}

void Screen::onExit()
{
    unregisterUnitOverCommand();
    VnHubLayer::onExit();
}

// Makes one label per tab, all at the same central point and hidden at first. changeListContents
// shows the one of the open tab, so they do not overlap.
void Screen::createEmptyLabels()
{
    const engine::Label::Style style{.font = "fonts/game.ttf",
                                     .size = kEmptyFontSize,
                                     .area = {kEmptyTextWidth, 0},
                                     .alignment = engine::TextAlignment::Centre,
                                     .outlineWidth = kEmptyOutline,
                                     .outlineColor = kInk};
    // The reference to the pointer lets the loop fill the array itself.
    for (engine::Label*& label : emptyLabels_) {
        label = engine::make<engine::Label>("", style);
        label->setColor(kParchment);
        label->setPosition(VnDevice::getVisibleSize().centre());
        label->setVisible(false);
        addChild(label);
    }
}

// Stretches the list panel to the room on this screen, then creates the three lists in it, the row
// models and the first rows. Without one of the needed widgets it stops before any list exists,
// and setupMailList copes with the missing list.
void Screen::layOutLists()
{
    Widget* top = root_->find("MailTop");
    Widget* panel = gui::find(top, "Panel_List");
    Widget* ranker = gui::find(panel, "ListView_Ranker");
    const Widget* tabs = gui::find(top, "Panel_Tabs");
    if (!panel || !ranker || !tabs)
        return;
    // Up to the tabs, on a screen of any shape.
    const float scale = VnDevice::getScreenScaleWidthFit();
    // Kept because the panel is resized below, while its new position still depends on the old
    // height.
    const engine::Size old = panel->size();
    // The header offset is in screen units, so it is divided by the scale. With scale 1, an offset
    // of 1000, a top of 900, an old panel of 700 and tabs of 60, the height is 1000 - 200 - 60 =
    // 740.
    const float height =
        (getStatusHeaderOffset(true) - (top->size().height - old.height) * scale) / scale - scale * tabs->size().height;
    panel->setSize({old.width, height});
    // Position plus height stays at the old height, so the growth goes to the lower end: 700 - 740
    // puts the panel at -40.
    panel->setY(old.height - height);
    ranker->setSize(panel->size());
    // The layout's own list only lends its size, and is switched off in favour of the three
    // created here.
    disableWidget(ranker, {});

    const float listHeight = ranker->size().height;
    // The last argument is the tab's number, by which changeListContents picks the list to show.
    mailList_ = setupListView(listHeight * kMailListShare, engine::ScrollDirection::Vertical, gui::Gravity::Centre,
                              numberOf(VnMailTabId::Receive));
    sendList_ =
        setupListView(listHeight, engine::ScrollDirection::Vertical, gui::Gravity::Centre, numberOf(VnMailTabId::Send));
    rescueList_ = setupListView(listHeight, engine::ScrollDirection::Vertical, gui::Gravity::Centre,
                                numberOf(VnMailTabId::RescueLog));
    rescueList_->setItemMargin(kRescueRowMargin);
    for (gui::ListView* list : {mailList_, sendList_, rescueList_})
        panel->addChild(list);

    // The icon itself takes no touches, which leaves them to the panel around it, where
    // createMailRow attaches its handler.
    iconModel_ = gui::loadLayout("BaseLayout/unitIconBaseCell.qvs");
    setTouchable(iconModel_, {}, false);
    friendRowModel_ = gui::loadLayout("BaseLayout/friendListCell2.qvs");
    rescueRowModel_ = gui::loadLayout("BaseLayout/rescue_log_col.qvs");

    // The rows are built from the models above, so the filling has to come after the loading.
    setupHeader();
    setupMailList();
    setupFriendList();
    setupRescueLogList();
    setupSlider(panel);
}

// Brings the frame in line with tab_: slider, empty-list label, list, ticker and page buttons. It
// does not fill the lists, which is left to the setup methods.
void Screen::changeListContents()
{
    if (VnSlider* bar = slider())
        setPercent(bar, {}, 0);
    for (engine::Label* label : emptyLabels_) {
        if (label)
            label->setVisible(false);
    }
    setCurrentListView(numberOf(tab_));
    showTicker(kTickers[numberOf(tab_) - 1]);
    // Received mail is the one kind that comes in pages, so the page buttons go with that tab.
    enableWidget(root_, "pagePanel", tab_ == VnMailTabId::Receive);
    // Shown whether or not the list has rows. For received mail, setupMailList empties the text as
    // soon as there is a mail.
    if (engine::Label* label = emptyLabels_[numberOf(tab_) - 1])
        label->setVisible(true);
    changeInvisibleSlider();
}

// Switches to the tab whose number is the sender's tag, and saves it so that the next onEnter
// starts there.
void Screen::tabButtonEvent(Widget* sender, gui::Event event)
{
    if (event != gui::Event::Ended || !sender)
        return;
    VnHubLayer::tabButtonEvent(sender, event);
    tab_ = tabOf(sender->tag());
    selections().selectedTabMail = numberOf(tab_);
    selections().save();
    changeListContents();
}

// Shows the page numbers and decides which page buttons work. On page 1 of 3 only the next one
// does; on page 1 of 1 neither does.
void Screen::setupHeader()
{
    const VnMailEntity& box = mails();
    setText(root_, "CurrentPageLabel", formatText("%d", box.page));
    setText(root_, "MaxPageLabel", formatText("%d", box.maxPage));
    for (const auto& [name, usable] :
         {std::pair{"PrevButton", box.page > 1}, std::pair{"NextButton", box.page < box.maxPage}}) {
        // This is what keeps the page in range, since changePage checks no limits.
        setTouchable(root_, name, usable);
        setTint(root_, name, usable ? engine::kWhite : kNoPageTint);
    }
}

// Moves the page in the entity and asks for it. The header and the rows change when the MailList
// answer arrives, not here.
void Screen::changePage(int step)
{
    mails().page += step;
    baseModel()->requestMailList();
}

void Screen::multiButtonEvent(Widget* sender, gui::Event event)
{
    if (event != gui::Event::Ended || !sender)
        return;
    // The buttons in the rows carry their mail's index as their tag, which the cases below pass
    // on; the page buttons need none.
    const auto* found = std::ranges::find(kButtons, sender->name(), &std::pair<std::string_view, Button>::first);
    if (found == std::end(kButtons))
        return;
    switch (found->second) {
    case Button::PrevButton: changePage(-1); break;
    case Button::NextButton: changePage(1); break;
    case Button::ReceiveButton: selectMail(sender->tag()); break;
    case Button::DeclineButton: openFriendQuestion(sender->tag(), false); break;
    case Button::AcceptButton: openFriendQuestion(sender->tag(), true); break;
    }
}

void Screen::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event == gui::Event::Ended)
        openScreen(kVnBaseStatus::Home);
}

// A typed text is a message to a friend; whatever else arrives is treated as an answer from the
// server.
void Screen::updateObserver(engine::Object* subject)
{
    if (const std::string* typed = ted::textOf(subject))
        writeMessage(*typed);
    else
        onReply(answeredApi(subject));
}

// Carries out the next step after an answer. Several steps form chains: an accepted friend request
// goes from FriendAdd to deleting its mail, from MailDelete to asking for the page, and from
// MailList to new rows.
void Screen::onReply(VnAPI api)
{
    // Tells whether the answer concerns the list in view. The other lists are refilled without
    // touching the frame, so the player's place in the open list is not reset.
    const bool shown = [&] {
        switch (api) {
        case VnAPI::VictimLogs: return tab_ == VnMailTabId::RescueLog;
        case VnAPI::FriendList: return tab_ == VnMailTabId::Send;
        case VnAPI::MailList: return tab_ == VnMailTabId::Receive;
        default: return false;
        }
    }();
    switch (api) {
    case VnAPI::UserSimpleData: openScreen(kVnBaseStatus::DetailFromMail); break;
    case VnAPI::VictimLogs: setupRescueLogList(); break;
    case VnAPI::FriendList: setupFriendList(); break;
    case VnAPI::FriendAdd:
        // The request mail has done its work once the friend is added. The friend list is fetched
        // too, so that the new friend appears among those to write to.
        baseModel()->requestDeleteMail();
        baseModel()->requestFriendList();
        break;
    case VnAPI::FriendApply: showApplyResult(); break;
    case VnAPI::MailSendToFriend:
        if (mails().sendStatus > 0)
            getView()->openAttentionDialog(message("GAME_MESS_0070"), noticeCommand_);
        else
            getView()->openAttentionDialog(message("GAME_MESS_0071"), noticeCommand_, nullptr, message("GAME_WORD_OK"));
        break;
    case VnAPI::MailList:
        setupHeader();
        setupMailList();
        break;
    // The position was stored by takeMail before the mail was opened; markRead then goes on to
    // open the dialog.
    case VnAPI::MailOpen: markRead(mails().selectedPosition); break;
    // The page is fetched again instead of dropping one row, so that rows, tags and page numbers
    // are all rebuilt together.
    case VnAPI::MailDelete: baseModel()->requestMailList(); break;
    case VnAPI::MailReceive: receiveResult(); break;
    default: break;
    }
    // Follows the switch, so that the slider is set for the list as refilled.
    if (shown)
        changeListContents();
}

} // namespace velorn
