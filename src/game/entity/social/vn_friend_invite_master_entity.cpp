#include "game/entity/social/vn_friend_invite_master_entity.h"

#include "game/entity/item/reward_fields.h"
#include "game/entity/item/vn_item_master_entity.h"
#include "game/net/vn_api.h"

#include <algorithm>

namespace velorn {
namespace {

using engine::Dictionary;
using InviteReward = VnFriendInviteMasterEntity::InviteReward;

constexpr auto kProgressList =
    listOf(fields(field("rewards", &InviteReward::rewards, listOf(kRewardFields)),
                  field("completed", &InviteReward::completed, asBoolean), field("icon_id", &InviteReward::iconId)));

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
    case VnAPI::InviteProgress: return Dictionary();
    default: return std::nullopt;
    }
}

void VnFriendInviteMasterEntity::fetchResponseBody(const Dictionary& response, VnAPI api)
{
    const engine::Value& body = response["body"];
    if (api == VnAPI::InviteAdd) {
        inviterUid = toIntFromObject(body["inviter_uid"]);
        error = resultCode(body, "error");
    } else if (api == VnAPI::InviteProgress && body.ifDictionary()) {
        kProgressList.read(rewardList, body["progress"]);
    }
}

int VnFriendInviteMasterEntity::completedCount() const
{
    return static_cast<int>(std::ranges::count_if(rewardList, &InviteReward::completed));
}

} // namespace velorn
