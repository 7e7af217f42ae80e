#pragma once

#include "game/entity/social/vn_mail_entity.h"
#include "game/ui/hub/vn_hub_layer.h"

namespace engine {
class Label;
}

namespace engine::gui {
class ScrollPanel;
}

namespace velorn {

class VnFriendEntity;
class VnVictimEntity;

enum class VnMailTabId { Receive = 1, RescueLog = 2, Send = 3 };

/// The mail box: received mail in pages, the friends to write to, and the players who rescued the party.
///
/// A mail is opened, received, answered or deleted from one dialog; a friend request is accepted or declined in its
/// row. A rescuer who is not yet a friend can be asked to be one. Holding a unit icon shows that player's leader.
class VnBaseNetworkStationMessageListLayer : public VnHubLayer, public VnObserver {
public:
    enum class MULTI_BUTTON_TYPE { PrevButton = 1, NextButton, ReceiveButton, DeclineButton, AcceptButton };

    void multiButtonEvent(Widget* sender, gui::Event event) override;
    void backButtonEvent(Widget* sender, gui::Event event) override;
    void tabButtonEvent(Widget* sender, gui::Event event) override;
    void updateObserver(engine::Object* subject) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    using MailData = VnMailEntity::MailData;

    /// The tags of the three-button dialog's buttons.
    enum class Choice { Delete = 2, Close = 3, Receive = 4, Reply = 5 };

    VnMailEntity& mails() const;
    VnFriendEntity& friends() const;
    VnVictimEntity& victims() const;

    // The frame.
    void createEmptyLabels();
    void layOutLists();
    void changeListContents();
    void setupHeader();
    void changePage(int step);
    void onReply(VnAPI api);

    // Received mail.
    void setupMailList();
    Widget* createMailRow(const MailData& mail, int index);
    Widget* createRequestRow(const MailData& mail, int index);
    /// Makes the mail at that place the one to open, delete or receive, with its sender as the one to answer, and
    /// saves the choice. None, and nothing changed, outside the page.
    const MailData* takeMail(int index) const;
    void selectMail(int index);
    void markRead(int index);
    void makeupMultiButtonDialog();
    Widget* createThreeButtonsDialog(const MailData& mail, std::vector<Widget*>& buttons);
    /// Shows the whole text in the scroll view, with an upright slider beside it when it is too long.
    void createMessage(gui::ScrollPanel* scroll, std::string_view text);
    void openFriendQuestion(int index, bool accept);
    void receiveResult();
    void cbMulti_Select(engine::Object* chosen);
    void cbMailDelete_OK() const;
    void cbFriendAccept_OK() const;
    void cbFriendDecline_OK() const;
    void cbCondfirm() const {}

    // Writing to friends.
    void setupFriendList();
    void longTapButtonEvent(Widget* sender, gui::Event event);
    void onLongTap();
    void detailButtonEvent(Widget* sender, gui::Event event);
    void skillButtonEvent(Widget* sender, gui::Event event) const;
    void openMessageEditor(int uid, std::string_view name);
    void writeMessage(const std::string& text);
    void cbSendMessage_OK() const;
    void cbSendMessage_Cancell() const;

    // The rescue log.
    void setupRescueLogList();
    void onTouchDetail(int index);
    void cbFriendApply_OK(const VnDialogCommand& command);
    void showApplyResult();

    VnMailTabId tab_ = VnMailTabId::Receive;
    VnUILayer* root_ = nullptr;
    gui::ListView* mailList_ = nullptr;
    gui::ListView* sendList_ = nullptr;
    gui::ListView* rescueList_ = nullptr;
    std::array<engine::Label*, 3> emptyLabels_{};
    Widget* balloon_ = nullptr;

    engine::Ref<Widget> iconModel_;
    engine::Ref<Widget> friendRowModel_;
    engine::Ref<Widget> rescueRowModel_;

    bool longPress_ = false;

    VnDialogCommand* deleteCommand_ = nullptr;
    VnDialogCommand* acceptCommand_ = nullptr;
    VnDialogCommand* declineCommand_ = nullptr;
    VnDialogCommand* applyCommand_ = nullptr;
    VnDialogCommand* multiCommand_ = nullptr;
    VnDialogCommand* noticeCommand_ = nullptr;
    VnDialogCommand* sendCommand_ = nullptr;
};

} // namespace velorn
