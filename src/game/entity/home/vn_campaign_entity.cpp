#include "game/entity/home/vn_campaign_entity.h"

#include "game/entity/item/reward_fields.h"
#include "game/net/vn_api.h"

namespace velorn {
namespace {

using Campaign = VnCampaignEntity::Campaign;

constexpr const char* kListKey = "my_campaign_list";

constexpr auto asCampaigns =
    listOf(fields(field("id", &Campaign::id), field("can_use", &Campaign::canUse),
                  field("start", &Campaign::start, asNumber), field("expire", &Campaign::expire, asNumber),
                  field("name", &Campaign::name), field("message", &Campaign::message)));

} // namespace

std::optional<engine::Dictionary> VnCampaignEntity::encodeToDictionary() const
{
    return engine::Dictionary{{kListKey, asCampaigns.write(campaigns_)}};
}

void VnCampaignEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    asCampaigns.read(campaigns_, dictionary[kListKey]);
}

std::optional<engine::Dictionary> VnCampaignEntity::fetchRequestBody(VnAPI api) const
{
    if (api == VnAPI::CampaignUse)
        return engine::Dictionary{{"campaign_id", asText.write(selectCampaignId_)}, {"code", inputCode_}};
    return emptyBodyIf(api == VnAPI::CampaignList);
}

void VnCampaignEntity::fetchResponseBody(const engine::Dictionary& response, VnAPI api)
{
    const engine::Value& body = response["body"];
    if (api == VnAPI::CampaignList) {
        asCampaigns.read(campaigns_, body);
        save();
    } else if (api == VnAPI::CampaignUse) {
        listOf(kRewardValueFields).read(rewards_, body["reward"]);
        errorCode_ = resultCode(body, "status");
    }
}

const Campaign* VnCampaignEntity::getCampaignFromMid(int id) const
{
    return findBy(campaigns_, &Campaign::id, id);
}

} // namespace velorn
