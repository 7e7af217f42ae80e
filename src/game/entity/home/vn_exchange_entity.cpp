/*
 * Lists the exchange offers and carries out the one in selectId. The list answer fills exchanges
 * through the offer table, while the answer to an exchange sets status and reward instead.
 */
#include "game/entity/home/vn_exchange_entity.h"

#include "game/entity/item/reward_fields.h"
#include "game/net/vn_api.h"

namespace velorn {
namespace {

using Offer = VnExchangeEntity::Exchange;

// The product is one reward and the cost a list of them, both in the same reward layout.
constexpr auto kOfferFields =
    fields(field("id", &Offer::id), field("title", &Offer::title), field("product", &Offer::product, kRewardFields),
           field("start_date", &Offer::startDate), field("end_date", &Offer::endDate), field("is_once", &Offer::isOnce),
           field("is_done", &Offer::isDone), field("cost", &Offer::cost, listOf(kRewardFields)));

void copyFromRepository(Offer& offer, const engine::Value& object)
{
    kOfferFields.read(offer, object);
}

} // namespace

std::optional<engine::Dictionary> VnExchangeEntity::fetchRequestBody(VnAPI api) const
{
    if (api == VnAPI::ExchangeDo)
        return engine::Dictionary{{"id", selectId}};
    return emptyBodyIf(api == VnAPI::ExchangeList);
}

void VnExchangeEntity::fetchResponseBody(const engine::Dictionary& response, VnAPI api)
{
    const engine::Value& body = response["body"];
    // Without an array the old offers stay, but an empty array clears them.
    if (api == VnAPI::ExchangeList && body.ifArray()) {
        exchanges.clear();
        for (const engine::Value& object : body.array()) {
            if (object.ifDictionary())
                copyFromRepository(exchanges.emplace_back(), object);
        }
    } else if (api == VnAPI::ExchangeDo) {
        // The offers are left alone here, so isDone still tells what the last list said.
        status = static_cast<Status>(resultCode(body, "status"));
        kRewardFields.read(reward, body["reward"]);
    }
}

} // namespace velorn
