#pragma once

#include "game/entity/item/reward.h"
#include "game/entity/vn_entity.h"

namespace velorn {

class VnDigUnitMasterEntity;
class VnItemMasterEntity;

/// Invitations: naming the player who invited this one, and the rewards for inviting others. Never saved.
class VnFriendInviteMasterEntity : public VnEntity {
public:
    static constexpr VnEntityId kId = VnEntityId::FriendInviteMaster;

    /// The errors of "invite/add" that have a text of their own.
    static constexpr int kErrorUserNotFound = 90002;
    static constexpr int kErrorAlreadyInvited = 220002;
    static constexpr int kErrorOwnCode = 220003;

    struct InviteReward {
        /// One text for each reward.
        std::vector<std::string> getRewardContentString(const VnItemMasterEntity& itemMaster,
                                                        const VnDigUnitMasterEntity& unitMaster) const;

        int iconId = 0;
        bool completed = false;
        std::vector<Reward> rewards;
    };

    VnFriendInviteMasterEntity() : VnEntity(kId) {}

    std::optional<engine::Dictionary> fetchRequestBody(VnAPI api) const override;
    void fetchResponseBody(const engine::Dictionary& response, VnAPI api) override;

    void clearRewardList() { rewardList.clear(); }
    int completedCount() const;

    std::vector<InviteReward> rewardList;
    /// The friend code to send, as it was typed.
    std::string invitationCode;
    int inviterUid = 0;
    /// Of the last "invite/add"; above 0 when it was refused.
    int error = 0;
};

} // namespace velorn
