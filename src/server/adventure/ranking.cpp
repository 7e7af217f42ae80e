/*
 * Runs a weekly ranking that all players share. Scores of real players are stored as they dig,
 * while those of simulated players are worked out from the time whenever standings are drawn up.
 * `currentRanking` first closes a week that is over: `finish` fixes the standings of every group,
 * mails the prizes and puts a fresh ranking in place.
 */
#include "server/adventure/ranking.h"

#include "server/adventure.h"
#include "server/adventure/progress.h"
#include "server/core/context.h"
#include "server/player/player.h"
#include "server/player/simulated_players.h"
#include "server/player/social.h"

#include <algorithm>

namespace server {
namespace {

constexpr masters::MissionRef kRankingUnlock{2, 3};
constexpr int kScoreLimit = 999'999'999;

/// A simulated player digs steadily, at a pace that follows their level and varies from week to week.
RankingScore simulatedScore(const Player& player, const Ranking& ranking, Seconds time)
{
    constexpr int kMetresPerLevel = 12;
    constexpr int kPaceSpread = 97;
    constexpr int kMetresPerMonster = 15;
    constexpr int kMetresPerRescue = 700;
    // For positive ids the second part adds 0 to 96 metres and stays the same all week. Level 10
    // and user 7 in a week starting on day 20000 give 120 + 29 = 149 a day, so 372 metres a day
    // and a half after the start.
    const Seconds perDay = player.level * kMetresPerLevel + Seconds{player.uid} * dayOf(ranking.start) % kPaceSpread;
    // They have a day's start, so that the list is never empty.
    const int metres = static_cast<int>(perDay * (std::max<Seconds>(time - ranking.start, 0) + kDay) / kDay);
    return {player.uid, metres, metres / kMetresPerMonster, metres / kMetresPerRescue};
}

void sendPrize(Context& context, const RankingScore& score)
{
    const masters::Ranking& master = context.world().ranking;
    // Takes the first prize whose rank is not passed, so the prizes must be sorted by rank: with
    // prizes for 1, 10 and 50, No. 7 gets the second and No. 51 none.
    const auto prize = std::ranges::find_if(master.prizes, [&](const auto& one) { return score.rank <= one.rank; });
    if (prize != master.prizes.end()) {
        sendPresent(context, score.uid, master.title + ": you finished at No. " + std::to_string(score.rank) + ".",
                    prize->rewards);
    }
}

std::size_t simulatedCount(Context& context)
{
    return simulatedPlayers(context).size();
}

/// Real players in each group, leaving room for the simulated ones.
std::size_t realPlacesInGroup(Context& context)
{
    // The minimum keeps the unsigned subtraction from wrapping, and the result is at least 1, so
    // it can be divided by: 20 simulated players leave 179 places.
    return std::max<std::size_t>(kRankingGroupLimit - std::min(simulatedCount(context), kRankingGroupLimit - 1), 1);
}

int groupCount(Context& context, const Ranking& ranking)
{
    const std::size_t places = realPlacesInGroup(context);
    return static_cast<int>(std::max<std::size_t>((ranking.scores.size() + places - 1) / places, 1));
}

void finish(Context& context, Ranking& ranking)
{
    Ranking next{context.now(), endOfWeek(context.now()), {}, {}, {}};
    if (ranking.end != 0) {
        for (int group = 1; group <= groupCount(context, ranking); ++group) {
            // A week may be closed late or early; simulated players stop digging at whichever time
            // comes first.
            const auto rows = standings(context, ranking, std::min(ranking.end, context.now()), group);
            next.lastStandings.insert(next.lastStandings.end(), rows.begin(), rows.end());
        }
    }
    for (const RankingScore& score : next.lastStandings) {
        // Simulated players stand in the rows of every group but not in `scores`, so they get no
        // prize.
        if (score.rank != 0 && ranking.scores.contains(score.uid)) {
            sendPrize(context, score);
            next.awaitingResult.insert(score.uid);
        }
    }
    ranking = std::move(next);
}

} // namespace

Ranking& currentRanking(Context& context)
{
    Ranking& ranking = context.shared<Ranking>();
    if (ranking.end <= context.now())
        finish(context, ranking);
    return ranking;
}

int rankingGroupOf(Context& context, const Ranking& ranking, int uid)
{
    const auto entry = ranking.scores.find(uid);
    if (entry == ranking.scores.end())
        return 0;
    const auto place = static_cast<std::size_t>(std::distance(ranking.scores.begin(), entry));
    return static_cast<int>(place / realPlacesInGroup(context)) + 1;
}

std::vector<RankingScore> standings(Context& context, const Ranking& ranking, Seconds time, int group)
{
    const std::size_t places = realPlacesInGroup(context);
    const std::size_t first = static_cast<std::size_t>(std::max(group - 1, 0)) * places;
    std::vector<RankingScore> rows;
    std::size_t place = 0;
    for (const auto& [uid, score] : ranking.scores) {
        if (place >= first && place < first + places)
            rows.push_back(score);
        ++place;
    }
    for (const Player* player : simulatedPlayers(context))
        rows.push_back(simulatedScore(*player, ranking, time));
    // Stable, so that real players, added first, stand above simulated ones with equal metres.
    std::ranges::stable_sort(rows, std::greater(), &RankingScore::metres);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row].group = group;
        if (rows[row].metres <= 0)
            continue;
        const bool tied = row > 0 && rows[row].metres == rows[row - 1].metres;
        // Metres of 500, 400, 400 and 300 rank as 1, 2, 2 and 4.
        rows[row].rank = tied ? rows[row - 1].rank : static_cast<int>(row) + 1;
    }
    return rows;
}

void addRankingScore(Context& context, int metres, int monsters, int rescues)
{
    if (!isRankingOpen(context))
        return;
    RankingScore& score = currentRanking(context).scores[context.uid()];
    score.uid = context.uid();
    score.metres = std::min(score.metres + metres, kScoreLimit);
    score.monsters = std::min(score.monsters + monsters, kScoreLimit);
    score.rescues += rescues;
}

bool isRankingOpen(Context& context)
{
    return context.state<Progress>().hasCleared(kRankingUnlock);
}

void endRanking(Context& context)
{
    // Takes the ranking directly: `currentRanking` could close an overdue week itself, and the
    // second closing would then replace its results with those of a week just begun.
    finish(context, context.shared<Ranking>());
}

} // namespace server
