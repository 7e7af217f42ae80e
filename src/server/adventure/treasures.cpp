/*
 * Trades complete series of treasures for rewards. The number of trades made with a series picks
 * the row of its table that applies, `canTrade` checks the parts against that row, and `makeTrade`
 * counts the trade and returns its rewards without giving them. `spendTreasureSeries` joins these
 * steps for a gacha group.
 */
#include "server/adventure/treasures.h"

#include "server/adventure.h"
#include "server/core/context.h"
#include "server/player/player.h"
#include "server/player/rewards.h"

#include <algorithm>

namespace server {

const masters::Trade* nextTrade(const std::vector<masters::Trade>& trades, int made)
{
    for (const masters::Trade& trade : trades) {
        if (trade.times == 0 || made < trade.times)
            return &trade;
        // With rows for 2, 3 and unlimited (0) trades, 4 made leave 4 - 2 = 2, which is below 3,
        // so the second row applies.
        made -= trade.times;
    }
    return nullptr;
}

int timesTraded(Context& context, const masters::TreasureSeries& series)
{
    const auto& counts = context.state<TradeCounts>().bySeries;
    const auto found = counts.find(series.id);
    return found == counts.end() ? 0 : found->second;
}

bool canTrade(Context& context, const masters::TreasureSeries& series)
{
    const masters::Trade* trade = nextTrade(series.trades, timesTraded(context, series));
    return trade && std::ranges::all_of(series.parts,
                                        [&](int part) { return context.player().itemCount(part) >= trade->required; });
}

bool paysForDraw(const masters::TreasureSeries& series)
{
    return series.trades.front().rewards.front().type == masters::RewardType::GachaDraw;
}

const masters::Rewards& makeTrade(Context& context, const masters::TreasureSeries& series)
{
    // `canTrade` must hold, as a used-up table gives null here. The count passed on is the one
    // before this trade.
    const masters::Trade& trade = *nextTrade(series.trades, context.state<TradeCounts>().bySeries[series.id]++);
    // Only series of this type lose their parts.
    if (series.type == masters::SeriesType::Article) {
        for (const int part : series.parts)
            require(spend(context.player(), {masters::RewardType::Item, part, trade.required}), "a part is missing");
    }
    return trade.rewards;
}

bool spendTreasureSeries(Context& context, int gachaGroupId)
{
    const masters::Gacha* gacha = context.world().gachas.find(gachaGroupId);
    const masters::TreasureSeries* series = gacha ? context.world().series.find(gacha->series) : nullptr;
    if (!series || !canTrade(context, *series))
        return false;
    makeTrade(context, *series);
    return true;
}

} // namespace server
