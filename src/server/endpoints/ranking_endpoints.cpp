#include "server/adventure.h"
#include "server/adventure/ranking.h"
#include "server/core/call.h"
#include "server/endpoints/endpoints.h"
#include "server/player/player.h"
#include "server/world.h"

#include <algorithm>

namespace server {
namespace {

enum class Status { Running = 1, NotOpen = 2 };

constexpr int kMetresDug = 1;
// The player's own row is sent as well, wherever it stands.
constexpr std::size_t kRowsSent = 100;

struct Honour {
    const char* caption;
    int RankingScore::*tally;
};

constexpr std::array<Honour, 2> kHonours{
    {{"Monster Hunter", &RankingScore::monsters}, {"Lifesaver", &RankingScore::rescues}}};

Json honoursJson(const std::vector<RankingScore>& rows)
{
    Json honours = Json::array();
    int icon = 0;
    for (const Honour& honour : kHonours) {
        ++icon;
        const auto best = std::ranges::max_element(rows, {}, honour.tally);
        if (best != rows.end() && (*best).*honour.tally > 0)
            honours.push_back({{"uid", best->uid}, {"caption", honour.caption}, {"icon", icon}});
    }
    return honours;
}

/// Both answers describe the running ranking beside their body, whichever rows they list.
Json answer(Call& call, Status status, const std::vector<RankingScore>& rows, int group)
{
    const Ranking& ranking = currentRanking(call);
    const masters::Ranking& master = call.world().ranking;
    call.beside["now_event_overview"] = {{"start_date", std::to_string(ranking.start)},
                                         {"end_date", std::to_string(ranking.end)},
                                         {"title", master.title},
                                         {"info", master.info},
                                         {"score_type", kMetresDug}};
    Json orders = Json::array();
    for (const RankingScore& row : rows) {
        if (orders.size() >= kRowsSent && row.uid != call.uid())
            continue;
        const Player& player = *call.findPlayer(row.uid);
        orders.push_back({{"uid", row.uid},
                          {"rank", row.rank},
                          {"score", std::to_string(row.metres)},
                          {"user", {{"name", player.name}}},
                          {"unit", {{"master_id", player.leader().masterId}}}});
    }
    return {{"status", status},
            {"group_no", group},
            {"all_member_count", rows.size()},
            {"sub", honoursJson(rows)},
            {"main",
             {{"type", kMetresDug},
              {"rest_time", ranking.end - call.now()},
              {"caption", master.caption},
              {"title", master.title},
              {"ranking", orders}}}};
}

Json list(Call& call)
{
    // A player who may not take part yet is told only that: no week's title and no time left, which the game would
    // show behind its word that no ranking is being held.
    if (!isRankingOpen(call))
        return {{"status", Status::NotOpen}, {"group_no", 0}, {"all_member_count", 0}, {"sub", Json::array()}};
    // A player who has not dug yet is listed too, without a rank.
    addRankingScore(call, 0, 0, 0);
    const Ranking& ranking = currentRanking(call);
    const int group = rankingGroupOf(call, ranking, call.uid());
    return answer(call, Status::Running, standings(call, ranking, call.now(), group), group);
}

// An empty list tells the title that there is no result to show. The result is that of the player's own group.
Json result(Call& call)
{
    const Ranking& ranking = currentRanking(call);
    if (!ranking.awaitingResult.contains(call.uid()))
        return answer(call, Status::Running, {}, 0);
    const auto own = std::ranges::find(ranking.lastStandings, call.uid(), &RankingScore::uid);
    const int group = own == ranking.lastStandings.end() ? 0 : own->group;
    std::vector<RankingScore> rows;
    std::ranges::copy_if(ranking.lastStandings, std::back_inserter(rows),
                         [&](const RankingScore& row) { return row.group == group; });
    return answer(call, Status::Running, rows, group);
}

Json doneResult(Call& call)
{
    currentRanking(call).awaitingResult.erase(call.uid());
    return emptyBody();
}

} // namespace

Endpoints rankingEndpoints()
{
    return {{"ranking/list", list}, {"ranking/result", result}, {"ranking/done_result", doneResult}};
}

} // namespace server
