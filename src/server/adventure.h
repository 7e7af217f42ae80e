#pragma once

#include "server/core/calendar.h"

#include <vector>

// What the rest of the server asks of a player's adventure: maps, quests, treasures and rankings.

namespace server {

class Context;

/// An entry of the to-do list.
struct Recommendation {
    enum class Kind {
        Event = 1,
        GuerrillaDungeon,
        RewardExchange,
        QuestReward,
        DailyQuest,
        WeeklyDungeon,
        GachaPoints,
        UnreadQuest,
        DiscountGacha,
    };

    Kind kind;
    int id = 0;
    int masterId = 0;
    Seconds endsAt = 0; ///< 0 when it does not end.
};

/// The acting player's entries of every kind but the two of the gacha.
std::vector<Recommendation> adventureRecommendations(Context& context);

/// Whether the title screens are to show the acting player a ranking or its result.
bool isRankingOpen(Context& context);

/// Takes one complete treasure series whose reward is a draw of that gacha group, or answers false and takes nothing.
[[nodiscard]] bool spendTreasureSeries(Context& context, int gachaGroupId);

// Things that the acting player has just done, and that quests may be waiting for.
void noteDeckEdit(Context& context);
void noteDraws(Context& context, int gachaId, int count);
void noteItemGain(Context& context, int itemId, int count);

/// For a stocked test account: clears dungeons 1 to 4. `clearThrough` (adventure/progress.h) goes further.
void stockAdventure(Context& context);

/// Ends the running ranking now, for everybody.
void endRanking(Context& context);

} // namespace server
