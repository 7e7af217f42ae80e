#pragma once

#include "server/core/calendar.h"
#include "server/core/record.h"
#include "server/world.h"

#include <map>
#include <set>

namespace server {

class Context;
class Database;

struct DungeonProgress {
    int cleared = 0; ///< Missions are cleared in order, so this is also the index of the last one.
    int bestDepth = 0;

    void fields(auto field)
    {
        field("cleared", cleared);
        field("best_depth", bestDepth);
    }
};

/// How far a player has come.
struct Progress {
    static constexpr std::string_view kKey = "progress";

    std::map<int, DungeonProgress> dungeons;
    std::map<int, int> defeatedMonsters; ///< Count by monster id.
    std::set<int> toldStories;

    DungeonProgress in(int dungeonId) const;
    bool hasCleared(masters::MissionRef mission) const;
    bool isOpen(const masters::Dungeon& dungeon) const { return hasCleared(dungeon.missions.front().after); }
    /// The index of the dungeon's last open mission; 0 while the dungeon is closed.
    int reachedMission(const masters::Dungeon& dungeon) const;
    void markCleared(masters::MissionRef mission);

    static void index(Database& database, int uid, const Progress& progress);

    void fields(auto field)
    {
        field("dungeons", dungeons);
        field("defeated_monsters", defeatedMonsters);
        field("told_stories", toldStories);
    }
};

/// Whether the acting player has reached the mission and meets its conditions.
bool isPlayable(Context& context, const masters::Dungeon& dungeon, const masters::Mission& mission);

/// When the dungeon's current run of days ends; 0 for one that has none. The next run begins at once.
Seconds closingTime(const masters::Dungeon& dungeon, Seconds now);

/// The midnight between the next Sunday and Monday.
Seconds endOfWeek(Seconds now);

/// Clears the mission and all that lead up to it for the acting player, without their rewards.
void clearThrough(Context& context, masters::MissionRef mission);

} // namespace server
