#pragma once

#include "server/core/calendar.h"
#include "server/core/record.h"

#include <map>
#include <set>

namespace server {

class Context;

struct RankingScore {
    int uid = 0;
    int metres = 0;
    int monsters = 0;
    int rescues = 0;
    int rank = 0;  ///< Set by `standings`. Equal metres share a rank; 0 for none.
    int group = 1; ///< Set by `standings`.

    void fields(auto field)
    {
        field("uid", uid);
        field("metres", metres);
        field("monsters", monsters);
        field("rescues", rescues);
        field("rank", rank);
        field("group", group);
    }
};

/// The week's ranking of everybody by metres dug, and what came of the week before.
struct Ranking {
    static constexpr std::string_view kKey = "ranking";

    Seconds start = 0;
    Seconds end = 0;
    std::map<int, RankingScore> scores; ///< Of the real players, by user id.
    std::vector<RankingScore> lastStandings;
    std::set<int> awaitingResult; ///< Those who took part and have not yet seen `lastStandings`.

    void fields(auto field)
    {
        field("start", start);
        field("end", end);
        field("scores", scores);
        field("last_standings", lastStandings);
        field("awaiting_result", awaitingResult);
    }
};

/// The running ranking. One whose time is up is ended first, and its prizes are mailed.
Ranking& currentRanking(Context& context);

/// A group holds fewer than this many, so that every rank has two digits or three beginning with 1.
inline constexpr std::size_t kRankingGroupLimit = 199;

/// The real players are put into groups in the order that they entered, and the simulated ones into every group.
/// 0 for a player who has not entered.
int rankingGroupOf(Context& context, const Ranking& ranking, int uid);

/// The players of a group as they stand at `time`, the best first.
std::vector<RankingScore> standings(Context& context, const Ranking& ranking, Seconds time, int group);

/// Adds to the acting player's score, if the ranking is open to them.
void addRankingScore(Context& context, int metres, int monsters, int rescues);

} // namespace server
