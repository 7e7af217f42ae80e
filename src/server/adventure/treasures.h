#pragma once

#include "server/core/record.h"
#include "server/world.h"

#include <map>

namespace server {

class Context;

/// How often a player has traded.
struct TradeCounts {
    static constexpr std::string_view kKey = "trades";

    std::map<int, int> bySeries;
    std::map<int, int> byEventItem;

    void fields(auto field)
    {
        field("by_series", bySeries);
        field("by_event_item", byEventItem);
    }
};

/// The trade that follows `made` earlier ones; null when all are used up.
const masters::Trade* nextTrade(const std::vector<masters::Trade>& trades, int made);

int timesTraded(Context& context, const masters::TreasureSeries& series);

/// Whether the acting player holds what the series' next trade takes.
bool canTrade(Context& context, const masters::TreasureSeries& series);

/// Whether the series pays for a gacha draw instead of giving rewards.
bool paysForDraw(const masters::TreasureSeries& series);

/// Makes a trade that `canTrade` allows and answers its rewards, which the caller grants. An article's parts are used
/// up; those of a lithograph or a vehicle stay, to be shown with it.
const masters::Rewards& makeTrade(Context& context, const masters::TreasureSeries& series);

} // namespace server
