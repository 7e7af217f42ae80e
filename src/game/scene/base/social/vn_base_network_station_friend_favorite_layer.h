#pragma once

#include "game/entity/social/vn_friend_entity.h"
#include "game/ui/hub/vn_hub_layer.h"

namespace velorn {

/// The profile of another player: one of the player's friends, who can be made a favourite or be removed, or the one
/// that a search by code found, who can be asked to be a friend. Either way the leader's icon leads to the unit's
/// detail.
///
/// Its mode is the status that it opened with; coming back from the unit's detail, it is the one that it had then.
class VnBaseNetworkStationFriendFavoriteLayer : public VnHubLayer, public VnObserver {
public:
    /// The two buttons and the leader's icon.
    void multiButtonEvent(Widget* sender, gui::Event event) override;
    void backButtonEvent(Widget* sender, gui::Event event) override;
    void updateObserver(engine::Object* subject) override;

protected:
    void onEnter() override;

private:
    using Friend = VnFriendEntity::Friend;

    bool showsSearchResult() const { return mode_ == kVnBaseStatus::FriendSearchDetail; }
    Friend shownFriend() const;
    void showProfile(const Friend& player);
    void showSkill(std::string_view name, int skillId);
    void setButtonStatus();

    void openDeleteDialog();
    void toggleFavorite();
    void openUnitDetail();
    void applyForFriend();
    void cbFriendDelete_OK();
    void cbFriendDelete_Cancell() {}
    void cbFriendConfirm_OK();

    kVnBaseStatus mode_ = kVnBaseStatus::FriendDetail;
    Widget* layout_ = nullptr;
    Widget* balloon_ = nullptr;
    VnDialogCommand* deleteCommand_ = nullptr;
    VnDialogCommand* confirmCommand_ = nullptr;
};

} // namespace velorn
