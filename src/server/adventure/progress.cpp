/*
 * Keeps each player's way through the dungeons as one count of cleared missions per dungeon, and
 * derives from it what is open, reached and playable. The links in `after` join the missions: the
 * one on a dungeon's first mission opens that dungeon, and `clearThrough` follows them backwards.
 */
#include "server/adventure/progress.h"

#include "server/adventure/quests.h"
#include "server/core/context.h"
#include "server/core/database.h"
#include "server/player/player.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kDaysInWeek = 7;
// Day 0 was a Thursday.
constexpr int kWeekdayOfDayZero = 3;

bool isMet(Context& context, const masters::PlayCondition& condition)
{
    switch (condition.type) {
    case masters::ConditionType::Rank: return context.player().level >= condition.num;
    case masters::ConditionType::Quest: return hasCompletedQuest(context, condition.id);
    case masters::ConditionType::Item: return context.player().itemCount(condition.id) >= condition.num;
    }
    return false;
}

/// Aims at noon, so that a change of the clocks in between does not matter.
Seconds midnightAfter(Seconds now, int days)
{
    return startOfDay(startOfDay(now) + days * kDay + kDay / 2);
}

} // namespace

void Progress::index(Database& database, int uid, const Progress& progress)
{
    for (const auto& [dungeon, state] : progress.dungeons) {
        if (state.bestDepth > 0)
            database.indexDepth(dungeon, {.uid = uid, .depth = state.bestDepth});
    }
}

DungeonProgress Progress::in(int dungeonId) const
{
    const auto found = dungeons.find(dungeonId);
    return found == dungeons.end() ? DungeonProgress{} : found->second;
}

bool Progress::hasCleared(masters::MissionRef mission) const
{
    // An index of 0 counts as cleared, since the count starts at 0, so a dungeon whose first
    // mission comes after index 0 is open from the start.
    return in(mission.dungeon).cleared >= mission.index;
}

int Progress::reachedMission(const masters::Dungeon& dungeon) const
{
    // With 2 of 5 missions cleared this gives 3; with all 5 cleared the minimum keeps it at 5.
    return isOpen(dungeon) ? std::min(in(dungeon.id).cleared + 1, static_cast<int>(dungeon.missions.size())) : 0;
}

void Progress::markCleared(masters::MissionRef mission)
{
    int& cleared = dungeons[mission.dungeon].cleared;
    cleared = std::max(cleared, mission.index);
}

bool isPlayable(Context& context, const masters::Dungeon& dungeon, const masters::Mission& mission)
{
    return mission.index <= context.state<Progress>().reachedMission(dungeon) &&
           std::ranges::all_of(mission.conditions, [&](const auto& condition) { return isMet(context, condition); });
}

Seconds closingTime(const masters::Dungeon& dungeon, Seconds now)
{
    if (dungeon.kind == masters::DungeonKind::Normal)
        return 0;
    return dungeon.chainsMissions() ? endOfWeek(now) : midnightAfter(now, 1);
}

Seconds endOfWeek(Seconds now)
{
    // The remainder is the number of days since Monday. Day 0, a Thursday, gives 7 - 3 = 4 days;
    // day 4, a Monday, gives 7 and not 0, so the end always lies ahead.
    return midnightAfter(now, kDaysInWeek - (dayOf(now) + kWeekdayOfDayZero) % kDaysInWeek);
}

void clearThrough(Context& context, masters::MissionRef mission)
{
    Progress& progress = context.state<Progress>();
    // Walks back until a link names no mission, so the links must not form a circle.
    while (const masters::Mission* row = context.world().mission(mission)) {
        progress.markCleared(mission);
        int& best = progress.dungeons[mission.dungeon].bestDepth;
        best = std::max(best, row->goalDepth);
        mission = row->after;
    }
}

} // namespace server
