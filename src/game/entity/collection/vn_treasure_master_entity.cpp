/*
 * Loads and saves the table of treasure series and finds a series by its id, by one of its parts
 * or by a reward. Nested field lists follow the shape of the data: a series holds conditions and
 * trades, and each trade holds rewards. The searches run through the table in order.
 */
#include "game/entity/collection/vn_treasure_master_entity.h"

#include "game/entity/fields.h"

#include <algorithm>

namespace velorn {
namespace {

using engine::Value;
using Series = VnTreasureMasterEntity::SeriesInfo;
using TradeInfo = VnTreasureMasterEntity::TradeInfo;
using TreasureReward = VnTreasureMasterEntity::TreasureReward;

// The file says "info_count" for three things: the parts of a series, the count of a trade, and a reward's amount.

constexpr auto kConditionList = listOf(fields(field("limit", &TradeInfo::limit), field("count", &TradeInfo::count)));

constexpr auto kRewardList =
    listOf(fields(field("id", &Reward::id), field("type", &Reward::type), field("info_count", &Reward::num)));

constexpr auto kTradeList = listOf(
    fields(field("info_count", &TreasureReward::infoCount), field("reward", &TreasureReward::rewards, kRewardList)));

/// Only texts count as part ids.
void readPartIds(std::vector<int>& partIds, const Value& array)
{
    // Cleared first, so that reading again replaces the ids instead of adding to them. The array
    // "12", 7, "30" gives 12 and 30.
    partIds.clear();
    for (const Value& partId : array.array()) {
        if (partId.ifString())
            partIds.push_back(VnEntity::toIntFromObject(partId));
    }
}

constexpr auto kSeriesFields = fields(
    field("id", &Series::id), field("type", &Series::type), field("rarity", &Series::rarity),
    field("name", &Series::name), field("trade_conditions", &Series::tradeConditions, unlessEmpty(kConditionList)),
    field("trade_rewards", &Series::tradeRewards, unlessEmpty(kTradeList)),
    field("info_count", &Series::partIds, unlessEmpty(form(readPartIds, IntListForm::write))));

// A value under "series" that is not an array never reaches the list reader.
constexpr auto kStoredFields =
    fields(field("series", &VnTreasureMasterEntity::series, onlyIf(Value::Kind::Array, listOf(kSeriesFields))));

} // namespace

std::optional<engine::Dictionary> VnTreasureMasterEntity::encodeToDictionary() const
{
    return kStoredFields.write(*this);
}

void VnTreasureMasterEntity::decodeDictionary(const engine::Dictionary& dictionary)
{
    kStoredFields.read(*this, dictionary);
}

const Series* VnTreasureMasterEntity::getSeriesInfo(int id) const
{
    // Like the other two searches, this points into the table, so the result is valid only until
    // the table is changed or loaded again.
    return findBy(series, &Series::id, id);
}

const Series* VnTreasureMasterEntity::getSeriesInfoByPartId(int partId) const
{
    for (const Series& one : series) {
        if (std::ranges::count(one.partIds, partId) > 0)
            return &one;
    }
    return nullptr;
}

const Series* VnTreasureMasterEntity::getSeriesInfoByReward(int rewardId) const
{
    for (const Series& one : series) {
        for (const TreasureReward& trade : one.tradeRewards) {
            // Only the id is compared, not the type of the reward, and the first series with a
            // match in any of its trades is taken.
            if (findBy(trade.rewards, &Reward::id, rewardId))
                return &one;
        }
    }
    return nullptr;
}

} // namespace velorn
