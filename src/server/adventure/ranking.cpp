#include "server/adventure/ranking.h"

#include "server/adventure.h"
#include "server/adventure/progress.h"
#include "server/core/context.h"
#include "server/player/player.h"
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
    const Seconds perDay = player.level * kMetresPerLevel + Seconds{player.uid} * dayOf(ranking.start) % kPaceSpread;
    // They have a day's start, so that the list is never empty.
    const int metres = static_cast<int>(perDay * (std::max<Seconds>(time - ranking.start, 0) + kDay) / kDay);
    return {player.uid, metres, metres / kMetresPerMonster, metres / kMetresPerRescue};
}

void sendPrize(Context& context, const RankingScore& score)
{
    const masters::Ranking& master = context.world().ranking;
    const auto prize = std::ranges::find_if(master.prizes, [&](const auto& one) { return score.rank <= one.rank; });
    if (prize != master.prizes.end()) {
        sendPresent(context, score.uid, master.title + ": you finished at No. " + std::to_string(score.rank) + ".",
                    prize->rewards);
    }
}

void finish(Context& context, Ranking& ranking)
{
    Ranking next{context.now(), endOfWeek(context.now()), {}, {}, {}};
    if (ranking.end != 0)
        next.lastStandings = standings(context, ranking, std::min(ranking.end, context.now()));
    for (const RankingScore& score : next.lastStandings) {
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

std::vector<RankingScore> standings(Context& context, const Ranking& ranking, Seconds time)
{
    std::vector<RankingScore> rows;
    for (const auto& [uid, score] : ranking.scores)
        rows.push_back(score);
    for (const Player* player : context.allPlayers()) {
        if (player->simulated)
            rows.push_back(simulatedScore(*player, ranking, time));
    }
    std::ranges::stable_sort(rows, std::greater(), &RankingScore::metres);
    for (std::size_t row = 0; row < rows.size() && rows[row].metres > 0; ++row) {
        const bool tied = row > 0 && rows[row].metres == rows[row - 1].metres;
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
    finish(context, context.shared<Ranking>());
}

} // namespace server
