/*
 * Sends the friend code of the player who invited this one, and keeps the rewards for inviting
 * others. invitationCode has to be set before an InviteAdd request; the answer then sets error
 * and, if it has a body, inviterUid. An InviteProgress answer rebuilds rewardList, which
 * completedCount() counts over and whose entries turn their rewards into texts.
 */
#include "game/entity/social/vn_friend_invite_master_entity.h"

#include "game/entity/item/reward_fields.h"
#include "game/entity/item/vn_item_master_entity.h"
#include "game/net/vn_api.h"

#include <algorithm>

namespace velorn {
namespace {

using engine::Dictionary;
using InviteReward = VnFriendInviteMasterEntity::InviteReward;

constexpr auto kProgressFields =
    fields(field("rewards", &InviteReward::rewards, listOf(kRewardFields)),
           field("completed", &InviteReward::completed, asBoolean), field("icon_id", &InviteReward::iconId));

/// One reward earned by inviting; completed only by a true boolean.
InviteReward fetchProgress(const engine::Dictionary& progress)
{
    InviteReward reward;
    kProgressFields.read(reward, progress);
    return reward;
}

} // namespace

std::vector<std::string> InviteReward::getRewardContentString(const VnItemMasterEntity& itemMaster,
                                                              const VnDigUnitMasterEntity& unitMaster) const
{
    std::vector<std::string> texts;
    texts.reserve(rewards.size());
    for (const Reward& reward : rewards)
        texts.push_back(itemMaster.getRewardContentString(reward, unitMaster));
    return texts;
}

std::optional<Dictionary> VnFriendInviteMasterEntity::fetchRequestBody(VnAPI api) const
{
    switch (api) {
    case VnAPI::InviteAdd: return Dictionary{{"friend_code", invitationCode}};
    // An empty body, which is not the same as the nullopt given for calls that this entity has no
    // part in.
    case VnAPI::InviteProgress: return Dictionary();
    default: return std::nullopt;
    }
}

void VnFriendInviteMasterEntity::fetchResponseBody(const Dictionary& response, VnAPI api)
{
    const engine::Value& body = response["body"];
    if (api == VnAPI::InviteAdd) {
        // Without a body inviterUid keeps its earlier value, while error is set either way, so
        // error has to be looked at first.
        if (body.ifDictionary())
            inviterUid = toIntFromObject(body["inviter_uid"]);
        error = resultCode(body, "error");
    } else if (api == VnAPI::InviteProgress && body.ifDictionary()) {
        // Cleared only once a body has arrived, so a failed request keeps the list already held.
        clearRewardList();
        for (const engine::Value& progress : body["progress"].array()) {
            if (const auto* object = progress.ifDictionary())
                rewardList.push_back(fetchProgress(*object));
        }
    }
}

int VnFriendInviteMasterEntity::completedCount() const
{
    return static_cast<int>(std::ranges::count_if(rewardList, &InviteReward::completed));
}

} // namespace velorn
