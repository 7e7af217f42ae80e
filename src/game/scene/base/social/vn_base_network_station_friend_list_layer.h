#pragma once

#include "game/scene/base/social/vn_friend_tab_id.h"
#include "game/ui/hub/vn_hub_layer.h"

namespace engine {
class Label;
}

namespace velorn {

/// The friend screen: the sorted friend list, and a tab to search by friend code, to share the player's own, to name
/// who invited the player and to see the rewards for inviting others. While the store reviews the game, the invitations
/// are left out.
///
/// Typed and pasted codes live only as long as the screen; the tab and the order survive in VnFllowEntity.
class VnBaseNetworkStationFriendListLayer : public VnHubLayer, public VnObserver {
public:
    enum class MULTI_BUTTON_TYPE { Copy = 1, Search = 2, Invite = 3 };

    void multiButtonEvent(Widget* sender, gui::Event event) override;
    void backButtonEvent(Widget* sender, gui::Event event) override;
    void tabButtonEvent(Widget* sender, gui::Event event) override;
    void updateObserver(engine::Object* subject) override;

protected:
    void onEnter() override;

private:
    /// Which code the text editor is editing.
    enum class CodeTarget { None = 0, Search = 2, Invite = 3 };

    // The friend list.
    void setupTabs();
    void resizeListPanel(Widget* top, Widget* listPanel, const Widget* tabs) const;
    void setupFriendList();
    void sortButtonEvent();
    void changeListContents(VnFriendTabId tab);
    void detailButtonEvent(int uid);
    void longPressButtonEvent(Widget* sender, gui::Event event);
    void onLongPress();
    void skillButtonEvent(Widget* sender, gui::Event event);

    // The search and the invitations.
    void setupSearchInvite();
    void setupRewardList(Widget* inviteMenu);
    void onSelectReward(const Widget* sender);
    void onEnterSeekField();
    void onEnterInviteField();
    void takeTypedCode(const std::string& text);
    void onPasteFriendSearch() { pasteCode(CodeTarget::Search); }
    void onPasteFriendInvite() { pasteCode(CodeTarget::Invite); }
    void pasteCode(CodeTarget target);
    void refreshCodeLabelLater(CodeTarget target);
    void showCode(CodeTarget target);
    int& codeOf(CodeTarget target);
    void copyOwnCode();
    void searchByCode();
    void registerInviter();
    void onSearchAnswer();
    void onInviteAnswer();
    void onConfirmSuccessInvite();
    void lockInviteArea();

    VnUILayer* root_ = nullptr;
    gui::ListView* friendList_ = nullptr;
    gui::ListView* searchList_ = nullptr;
    engine::Label* noFriendsLabel_ = nullptr;
    Widget* balloon_ = nullptr;

    Widget* searchCodeLabel_ = nullptr;
    Widget* inviteCodeLabel_ = nullptr;
    Widget* inviteArea_ = nullptr;
    Widget* inviteButton_ = nullptr;
    Widget* invitePasteButton_ = nullptr;
    /// 0 for none.
    int searchCode_ = 0;
    int inviteCode_ = 0;
    CodeTarget editing_ = CodeTarget::None;

    bool underReview_ = false;
    bool longPressed_ = false;
    /// Between an accepted invitation and the account data that follows it.
    bool awaitsInviteUserData_ = false;
    VnDialogCommand* inviteSuccessCommand_ = nullptr;
};

} // namespace velorn
