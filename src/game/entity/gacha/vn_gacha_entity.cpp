/*
 * Turns the gacha list and draw answers into the entity's state, builds the bodies of those two
 * requests, and converts the saved file. Field tables tie each key to a member, and the gacha
 * table serves both the server's answer and the file. A list answer replaces the offer and saves
 * it, while a draw answer changes memory only. The caller sets the draw members before GachaDraw
 * asks for its body, then reads units, error and balances.
 */
#include "game/entity/gacha/vn_gacha_entity.h"

#include "game/entity/fields.h"
#include "game/net/vn_api.h"

#include <algorithm>

namespace velorn {
namespace {

using Entity = VnGachaEntity;
using Gacha = Entity::Gacha;
using Info = Entity::Info;
using Drawn = Entity::ResultUnits;
using Coins = Entity::OmbryCoins;

constexpr auto kInfoFields = fields(field("rarity", &Info::rarity), field("percentage", &Info::percentage),
                                    field("units", &Info::units, listOf(asText)));

// These keys sit in an object of their own, "available_num", yet land in flat members of Gacha.
// The nesting exists in the data only.
constexpr auto kAvailableFields =
    fields(field("ombry_coin", &Gacha::availableOmbryCoin), field("gacha_point", &Gacha::availablePoint),
           field("gacha_ticket", &Gacha::availableTicket), field("items", &Gacha::availableItems),
           field("treasureseries", &Gacha::availableTreasureSeries));

// The rates are read but left out when writing, so a gacha restored from the file has no infos
// until the next list answer.
constexpr auto kGachaFields =
    fields(field("id", &Gacha::id), field("gachagroup_id", &Gacha::gachaGroupId), field("type", &Gacha::type),
           field("price", &Gacha::price), field("discount_price", &Gacha::discountPrice),
           field("drawed_num", &Gacha::drawedNum), field("background_image", &Gacha::backgroundImage),
           field("name", &Gacha::name), group("available_num", kAvailableFields),
           readOnly(field("infos", &Gacha::infos, listOf(kInfoFields))));

/// For saved files and answers alike; anything but an object leaves an empty gacha.
void copyToGacha(Gacha& gacha, const engine::Value& object)
{
    kGachaFields.read(gacha, object);
}

constexpr auto kGachaForm = form(copyToGacha, [](const Gacha& gacha) { return kGachaFields.write(gacha); });

constexpr auto kDrawnFields = fields(field("id", &Drawn::unitId), field("um_id", &Drawn::unitMasterId));

constexpr auto kCoinFields = fields(field("free", &Coins::free), field("pay", &Coins::pay));

constexpr auto kFileFields = fields(field("my_gacha_list", &Entity::gachas, listOf(kGachaForm)),
                                    field("my_back_img_list", &Entity::downloadedBackgrounds, listOf(asText)),
                                    field("new_gacha", &Entity::newGacha));

} // namespace

std::optional<engine::Dictionary> VnGachaEntity::encodeToDictionary() const
{
    return kFileFields.write(*this);
}

void VnGachaEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kFileFields.read(*this, dictionary);
}

std::optional<engine::Dictionary> VnGachaEntity::fetchRequestBody(VnAPI api) const
{
    if (api == VnAPI::GachaDraw) {
        return engine::Dictionary{{"gg_id", gachaGroupId},
                                  {"ggm_id", gachaGroupMasterId},
                                  {"pay_type", static_cast<int>(payType)},
                                  {"draw_num", drawCount}};
    }
    return emptyBodyIf(api == VnAPI::GachaList);
}

void VnGachaEntity::fetchResponseBody(const engine::Dictionary& response, VnAPI api)
{
    const engine::Value& body = response["body"];
    if (api == VnAPI::GachaList) {
        readBalances(body);
        std::vector<Gacha> offer;
        listOf(kGachaForm).read(offer, body["gachas"]);
        // The comparison needs the old offer, so it comes before the move. With ids 1 and 2
        // before, an offer of 2 and 3 sets the flag and one of just 1 clears it. Any gacha after
        // an empty list counts as new.
        newGacha = isNewGachaList(gachas, offer);
        gachas = std::move(offer);
        // Comes last, once the flag and the offer belong together, since both go into the file.
        save();
    } else if (api == VnAPI::GachaDraw) {
        readBalances(body);
        drawError_ = resultCode(body, "error");
        listOf(kDrawnFields).read(drawResults, body["new_units"]);
    }
}

void VnGachaEntity::readBalances(const engine::Value& body)
{
    fields(field("ombry_coins", &Entity::ombryCoins_, kCoinFields), field("gacha_point", &Entity::gachaPoints_),
           field("gacha_ticket", &Entity::tickets_))
        .read(*this, body);
}

const Gacha* VnGachaEntity::getGacha(int index) const
{
    return elementAt(gachas, index);
}

const Drawn* VnGachaEntity::getMasterIdFromResult(int index) const
{
    return elementAt(drawResults, index);
}

bool VnGachaEntity::isExistGachaGroupId(int groupId) const
{
    // Searches the offer by each gacha's own group id. The entity's member of the same name is the
    // one sent with a draw.
    return findBy(gachas, &Gacha::gachaGroupId, groupId) != nullptr;
}

bool VnGachaEntity::isNewGachaList(const std::vector<Gacha>& before, const std::vector<Gacha>& now)
{
    return std::ranges::any_of(now, [&](const Gacha& gacha) { return !findBy(before, &Gacha::id, gacha.id); });
}

std::vector<int> VnGachaEntity::sortGachaListByPickUp(std::vector<int> ids, const std::vector<int>& pickup)
{
    // The order within pickup has no effect: ids 5, 3, 8, 1 with pickup 8, 5 give 5, 8, 3, 1. A
    // plain partition could shuffle either half.
    std::ranges::stable_partition(ids, [&](int id) { return std::ranges::find(pickup, id) != pickup.end(); });
    return ids;
}

} // namespace velorn
