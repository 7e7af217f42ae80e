#include "server/adventure.h"
#include "server/catalog.h"
#include "server/core/call.h"
#include "server/endpoints/endpoints.h"
#include "server/http/html.h"
#include "server/player/gacha_history.h"
#include "server/player/player.h"
#include "server/world.h"

// What the game tells a player of its own accord: news, banners and the to-do list.

namespace server {
namespace {

/// News items do not expire; this is how much longer they are said to run.
constexpr Seconds kNewsSpan = 30 * kDay;
constexpr int kRankingCategory = 9;

struct ToDoList {
    static constexpr std::string_view kKey = "to_do_list";

    // The kind and id of each entry in the latest answer. The sorted order of the set is needed by
    // the comparison in listRecommendations.
    std::set<std::pair<Recommendation::Kind, int>> told;

    void fields(auto field) { field("told", told); }
};

Json headline(const Call& call, const Catalog::News& news)
{
    const Seconds today = startOfDay(call.now());
    // Counts back from midday, so that a day made an hour shorter or longer by a clock change
    // cannot push the result onto a neighbouring date. For daysOld 2 this is midday two days ago,
    // taken back to the start of that day.
    const std::string start = dateText(startOfDay(today + kDay / 2 - news.daysOld * kDay));
    return {
        {"info_id", news.id},
        {"category_id", news.category},
        {"category_name", news.categoryName},
        {"title", news.title},
        {"start_at", start},
        {"create_at", start},
        {"end_at", dateText(today + kNewsSpan)},
    };
}

// Extends the headline, so that the list and the detail page show the same title and dates.
Json article(const Call& call, const Catalog::News& news)
{
    Json json = headline(call, news);
    json["body"] = news.body;
    return json;
}

Json listNews(Call& call)
{
    Json items = Json::array();
    for (const Catalog::News& news : call.catalog().news)
        items.push_back(headline(call, news));
    return items;
}

Json newsDetail(Call& call)
{
    return article(call, required(call.catalog().news.find(call.args.integer("info_id")), "no such news"));
}

Json rankingRewards(Call& call)
{
    const masters::Ranking& ranking = call.world().ranking;
    // Texts are escaped one by one as they are added; escaping the finished body would turn its
    // own tags into visible text.
    std::string body = html::escape(ranking.info);
    int best = 1;
    for (const masters::RankingPrize& prize : ranking.prizes) {
        // Each prize reaches from the rank after the previous one down to its own, so prizes must
        // be sorted by rank. Ranks 1, 3 and 10 give "No. 1", "No. 2 to 3" and "No. 4 to 10".
        const std::string ranks = std::to_string(best) + (prize.rank > best ? " to " + std::to_string(prize.rank) : "");
        body += "<br><br>" + html::element("strong", "No. " + ranks);
        for (const Reward& reward : prize.rewards)
            body += "<br>" + html::escape(describe(call.world(), reward));
        best = prize.rank + 1;
    }
    return article(call,
                   {.category = kRankingCategory, .categoryName = "Ranking", .title = ranking.title, .body = body});
}

Json listBanners(Call& call)
{
    Json banners = Json::array();
    for (const Catalog::Banner& banner : call.catalog().banners) {
        // A banner with a page of its own gets a full address made from the call's origin; the
        // others send their subject.
        const Json subject = banner.page.empty() ? Json(banner.subject) : Json(call.origin + banner.page);
        banners.push_back({{"type", banner.type}, {"mid", subject}, {"url", banner.picture}});
    }
    return {{"banners", banners}};
}

std::vector<Recommendation> allRecommendations(Call& call)
{
    using Kind = Recommendation::Kind;
    std::vector<Recommendation> entries = adventureRecommendations(call);
    // Keeps one entry per kind, and the first wins: of several gachas the player can afford, only
    // the earliest in the world's order is recommended.
    const auto addOnce = [&](const Recommendation& entry) {
        if (std::ranges::find(entries, entry.kind, &Recommendation::kind) == entries.end())
            entries.push_back(entry);
    };
    for (const masters::Gacha& gacha : call.world().gachas) {
        if (gacha.kind == masters::GachaKind::Points && gacha.price > 0 && call.player().gachaPoints >= gacha.price)
            addOnce({Kind::GachaPoints, gacha.id, gacha.id});
        // The entry runs out at the end of the current day.
        if (discountPrice(call, gacha) > 0)
            addOnce({Kind::DiscountGacha, gacha.id, gacha.id, startOfDay(call.now()) + kDay});
    }
    return entries;
}

Json listRecommendations(Call& call)
{
    auto& told = call.state<ToDoList>().told;
    // Takes the old set out for comparison and leaves the stored one empty, to be filled again by
    // the loop. Entries that no longer apply are forgotten this way and count as new if they
    // return.
    const auto toldBefore = std::exchange(told, {});
    Json entries = Json::array();
    for (const Recommendation& entry : allRecommendations(call)) {
        entries.push_back(
            {{"id", entry.id}, {"type", entry.kind}, {"mid", entry.masterId}, {"timelimit", entry.endsAt}});
        told.emplace(entry.kind, entry.id);
    }
    // True only if something was not told last time: going from A and B to A alone is no update,
    // going to A and C is one.
    return {{"recommends", entries}, {"updated", !std::ranges::includes(toldBefore, told)}};
}

} // namespace

// Paths are matched exactly by findEndpoint, so the spelling "infomation" is part of what a
// request has to send.
Endpoints newsEndpoints()
{
    return {
        {"infomation/list", listNews},
        {"infomation/detail", newsDetail},
        {"infomation/ranking_reward", rankingRewards},
        {"banner/list", listBanners},
        {"recommend/list", listRecommendations},
    };
}

} // namespace server
