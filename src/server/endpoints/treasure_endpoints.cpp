/*
 * Lists the treasure series that a player has come across, and trades complete series and event
 * points for rewards. For a series, timesTraded and nextTrade choose the trade to show, and
 * makeTrade carries it out. Event items keep their own count in TradeCounts, and one request goes
 * on trading until the points or the prizes run out.
 */
#include "server/adventure/progress.h"
#include "server/adventure/treasures.h"
#include "server/core/call.h"
#include "server/endpoints/endpoints.h"
#include "server/player/player.h"
#include "server/player/rewards.h"

#include <algorithm>

namespace server {
namespace {

// Stories are tied to an item by its id; one that is not yet in toldStories makes the item's entry
// unread.
bool hasUntoldStory(Call& call, int itemId)
{
    return std::ranges::any_of(call.world().stories, [&](const masters::Story& story) {
        return story.item == itemId && !call.state<Progress>().toldStories.contains(story.id);
    });
}

Json seriesJson(Call& call, const masters::TreasureSeries& series)
{
    const int traded = timesTraded(call, series);
    const masters::Trade* next = nextTrade(series.trades, traded);
    // Once no trade is left, the last one is shown again, so the entry still has a number and
    // rewards. This needs a series with at least one trade.
    const masters::Trade& shown = next ? *next : series.trades.back();
    // Of a lithograph or a vehicle, "tradable" means that it has been put together.
    const bool isArticle = series.type == masters::SeriesType::Article;
    const bool assembled = !isArticle && traded > 0;

    Json parts = Json::array();
    for (const int part : series.parts)
        parts.push_back({{"id", part}, {"num", call.player().itemCount(part)}});
    // The story is looked up by the first reward of the trade shown, and only for an assembled
    // series, so that trade must have a reward.
    return {{"id", series.id},
            {"is_tradable", isArticle ? canTrade(call, series) : assembled},
            {"require_num", shown.required},
            {"traded_num", traded},
            {"unread", assembled && hasUntoldStory(call, shown.rewards.front().id)},
            {"end_date", 0},
            {"rewards", shown.rewards},
            {"treasures", parts}};
}

// A series is listed once one of its parts has been found.
Json list(Call& call)
{
    const auto type = static_cast<masters::SeriesType>(call.args.integer("type"));
    // Asks what has ever been known, not what is held, so a series does not vanish merely because
    // its parts were spent.
    const auto isKnown = [&](int part) { return call.player().knownItems.contains(part); };
    Json entries = Json::array();
    for (const masters::TreasureSeries& series : call.world().series) {
        if (series.type == type && std::ranges::any_of(series.parts, isKnown))
            entries.push_back(seriesJson(call, series));
    }
    return {{"treasureseries", entries}};
}

Json tradeSeries(Call& call)
{
    const masters::TreasureSeries& series =
        required(call.world().series.find(call.args.integer("tsm_id")), "no such series");
    // Lithographs and vehicles are turned away here, as are series that pay for a draw.
    require(series.type == masters::SeriesType::Article && !paysForDraw(series), "that series is not for trade");
    require(canTrade(call, series), "the series is not complete");
    const masters::Rewards& rewards = makeTrade(call, series);
    grant(call, rewards);
    return {{"rewards", rewards}};
}

/// Spends event points on every prize that they reach.
Json tradeEventPoints(Call& call)
{
    Json logs = Json::array();
    for (const masters::Item& item : call.world().items) {
        if (item.trades.empty())
            continue;
        // A reference into the stored counts: raising it below both records the trade and moves
        // nextTrade on to the following prize.
        int& made = call.state<TradeCounts>().byEventItem[item.id];
        Json log = Json::array();
        // With 25 points and trades that require 10 and then 20, the first is paid, the second
        // fails on the remaining 15, and those 15 stay with the player.
        while (const masters::Trade* trade = nextTrade(item.trades, made)) {
            if (!spend(call.player(), {masters::RewardType::Item, item.id, trade->required}))
                break;
            grant(call, trade->rewards);
            log.push_back({{"required_num", trade->required},
                           {"traded_num", ++made},
                           {"owened_num", call.player().itemCount(item.id)},
                           {"rewards", trade->rewards}});
        }
        // Items for which nothing could be traded are left out of the answer.
        if (!log.empty())
            logs.push_back({{"id", item.id}, {"tradelog", log}});
    }
    return {{"tradelogs", logs}};
}

} // namespace

Endpoints treasureEndpoints()
{
    return {{"treasure/list", list}, {"treasure/trade", tradeSeries}, {"item/trade", tradeEventPoints}};
}

} // namespace server
