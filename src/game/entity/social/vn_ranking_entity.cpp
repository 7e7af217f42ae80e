/*
 * Reads the ranking of the player's group and works out how the player's own rank has moved. An
 * answer passes from fetchResponseBody() to fetchMainRanking() and then, row by row, to
 * fetchRankData(), which hands each row its titles and recognises the player's row by user id.
 * That row moves the old rank to previousRank before the new one is stored, and it alone causes a
 * save. RankingDoneResult is requested here too, but its answer changes nothing in this entity.
 */
#include "game/entity/social/vn_ranking_entity.h"

#include "game/app/vn_game_manager.h"
#include "game/entity/fields.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/net/vn_api.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace velorn {
namespace {

using engine::Dictionary;
using engine::Value;
using Honor = VnRankingEntity::Honor;
using Order = VnRankingEntity::Order;
using Overview = VnRankingEntity::EventOverview;
using Ranking = VnRankingEntity;

constexpr auto kHonorList =
    listOf(fields(field("uid", &Honor::uid), field("caption", &Honor::caption), field("icon", &Honor::icon)));

// The unit and user objects nested in a row are flattened into the members of one Order.
constexpr auto kOrderFields =
    fields(field("score", &Order::score), field("rank", &Order::rank), field("uid", &Order::uid),
           group("unit", fields(field("master_id", &Order::unitMasterId))),
           group("user", fields(field("name", &Order::name))));

constexpr auto kBodyFields =
    fields(field("status", &Ranking::status), field("sub", &Ranking::honors, onlyIf(Value::Kind::Array, kHonorList)),
           field("group_no", &Ranking::groupNo), field("all_member_count", &Ranking::allMemberCount));

constexpr auto kMainFields =
    fields(field("type", &Ranking::type), field("caption", &Ranking::caption), field("title", &Ranking::title));

constexpr auto kTimeText = onlyIf(Value::Kind::String, asText);

constexpr auto kOverviewFields =
    fields(field("start_date", &Overview::start, kTimeText), field("end_date", &Overview::end, kTimeText),
           field("title", &Overview::title), field("info", &Overview::info), field("score_type", &Overview::scoreType));

// With no rank in the file, myRank stays as it is, which is kNoRank in a new entity.
constexpr auto kStoredFields = fields(field("rank", &Ranking::myRank, ifPresent(asText)));

} // namespace

std::optional<engine::Dictionary> VnRankingEntity::encodeToDictionary() const
{
    return kStoredFields.write(*this);
}

void VnRankingEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kStoredFields.read(*this, dictionary);
}

std::optional<Dictionary> VnRankingEntity::fetchRequestBody(VnAPI api) const
{
    if (api == VnAPI::RankingList || api == VnAPI::RankingResult || api == VnAPI::RankingDoneResult)
        return Dictionary();
    return std::nullopt;
}

void VnRankingEntity::fetchResponseBody(const Dictionary& response, VnAPI api)
{
    // Done before the body is checked, so a result without the player's row, or without a body,
    // shows no earlier rank. A RankingList answer keeps the one held.
    if (api == VnAPI::RankingResult)
        previousRank = kNoRank;
    else if (api != VnAPI::RankingList)
        return;

    const Value& body = response["body"];
    if (!body.ifDictionary())
        return;
    // Has to come before the main ranking, whose rows take their titles from the honors read here.
    kBodyFields.read(*this, body);
    // A row wears the titles of this answer only; those kept from an earlier one may name someone else by now.
    static const std::vector<Honor> kNoHonors;
    if (body["main"].ifDictionary())
        fetchMainRanking(body["main"], body["sub"].ifArray() ? honors : kNoHonors);
    // Beside the body, not in it.
    kOverviewFields.read(event, response["now_event_overview"]);
}

void VnRankingEntity::fetchMainRanking(const Value& main, const std::vector<Honor>& answeredHonors)
{
    kMainFields.read(*this, main);
    // One second is added in 64 bits, so 59 becomes 60, and 2147483647 is clamped instead of
    // overflowing an int.
    restTime = clampToInt(toIntFromObject(main["rest_time"]) + std::int64_t{1});
    orders.clear();
    int position = 0;
    for (const Value& row : main["ranking"].array())
        fetchRankData(row, position++, answeredHonors);
}

void VnRankingEntity::fetchRankData(const Value& row, int position, const std::vector<Honor>& answeredHonors)
{
    if (!row.ifDictionary())
        return;
    Order& order = orders.emplace_back();
    kOrderFields.read(order, row);
    // A row takes every title with its uid, so it can end up with none or several.
    std::ranges::copy_if(answeredHonors, std::back_inserter(order.honors),
                         [&](const Honor& honor) { return honor.uid == order.uid; });

    if (order.uid == VnGameManager::getInstance().getUserEntity().getUserId()) {
        myPosition = position;
        // The order matters: with a held rank of 12 and a new one of 9, previousRank becomes 12
        // and myRank 9. The other way round both would be 9 and no rise could be shown.
        previousRank = myRank;
        myRank = order.rank;
        save();
    }
}

const Order* VnRankingEntity::getOrderData(int index) const
{
    return elementAt(orders, index);
}

long long VnRankingEntity::Order::scoreValue() const
{
    // Reads the leading digits, so "120" gives 120, while an empty text or one without a number
    // gives 0. Values beyond the range stop at its limits.
    return std::strtoll(score.c_str(), nullptr, 10);
}

} // namespace velorn
