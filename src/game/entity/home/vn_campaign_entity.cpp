/*
 * Keeps the campaigns in step with the server and the saved file, and redeems a code for rewards.
 * Both sources of campaigns go through readCampaigns(), so file and answer must share one object
 * layout. A list answer is saved at once, whereas a redemption's rewards and error code stay in
 * memory until the next redemption replaces them.
 */
#include "game/entity/home/vn_campaign_entity.h"

#include "game/entity/item/reward_fields.h"
#include "game/net/vn_api.h"

namespace velorn {
namespace {

using Campaign = VnCampaignEntity::Campaign;

// Shared by encoding and decoding. The server's list needs no such key, as its body is the array
// itself.
constexpr const char* kListKey = "my_campaign_list";

constexpr auto kCampaignFields = fields(
    field("id", &Campaign::id), field("can_use", &Campaign::canUse), field("start", &Campaign::start, asNumber),
    field("expire", &Campaign::expire, asNumber), field("name", &Campaign::name), field("message", &Campaign::message));

/// For the file and the answer alike.
void copyFromRepository(Campaign& campaign, const engine::Dictionary& object)
{
    kCampaignFields.read(campaign, object);
}

/// The campaign's rewards call the amount "value".
void copyFromReward(Reward& reward, const engine::Dictionary& object)
{
    kRewardValueFields.read(reward, object);
}

/// Each object of an array; anything else empties the list.
void readCampaigns(std::vector<Campaign>& campaigns, const engine::Value& list)
{
    campaigns.clear();
    for (const engine::Value& object : list.array()) {
        // Tested before emplace_back(), so an entry that is no object leaves no blank campaign.
        if (const auto* campaign = object.ifDictionary())
            copyFromRepository(campaigns.emplace_back(), *campaign);
    }
}

} // namespace

std::optional<engine::Dictionary> VnCampaignEntity::encodeToDictionary() const
{
    return engine::Dictionary{{kListKey, listOf(kCampaignFields).write(campaigns_)}};
}

void VnCampaignEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    readCampaigns(campaigns_, dictionary[kListKey]);
}

std::optional<engine::Dictionary> VnCampaignEntity::fetchRequestBody(VnAPI api) const
{
    // The id goes out as text, so campaign 12 is sent as "12".
    if (api == VnAPI::CampaignUse)
        return engine::Dictionary{{"campaign_id", asText.write(selectCampaignId_)}, {"code", inputCode_}};
    return emptyBodyIf(api == VnAPI::CampaignList);
}

void VnCampaignEntity::fetchResponseBody(const engine::Dictionary& response, VnAPI api)
{
    const engine::Value& body = response["body"];
    if (api == VnAPI::CampaignList) {
        readCampaigns(campaigns_, body);
        save();
    } else if (api == VnAPI::CampaignUse) {
        // Emptied whatever the answer says, so the rewards of an earlier redemption do not stand
        // beside a new error.
        rewards_.clear();
        for (const engine::Value& object : body["reward"].array()) {
            if (const auto* reward = object.ifDictionary())
                copyFromReward(rewards_.emplace_back(), *reward);
        }
        errorCode_ = resultCode(body, "status");
    }
}

const Campaign* VnCampaignEntity::getCampaignFromMid(int id) const
{
    return findBy(campaigns_, &Campaign::id, id);
}

} // namespace velorn
