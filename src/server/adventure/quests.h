#pragma once

#include "server/core/calendar.h"
#include "server/core/record.h"
#include "server/world.h"

#include <map>

namespace server {

class Context;

/// The first three are the game's own numbers.
enum class QuestStatus { Running = 1, Achieved = 2, Completed = 3, Lapsed = 4 };

struct QuestState {
    QuestStatus status = QuestStatus::Running;
    int progress = 0;
    bool unread = true;
    int day = 0;          ///< On which it was handed out, or lapsed.
    Seconds deadline = 0; ///< 0 for none.

    bool isListed() const { return status == QuestStatus::Running || status == QuestStatus::Achieved; }

    void fields(auto field)
    {
        field("status", status);
        field("progress", progress);
        field("unread", unread);
        field("day", day);
        field("deadline", deadline);
    }
};

struct QuestLog {
    static constexpr std::string_view kKey = "quests";

    std::map<int, QuestState> quests;
    /// What has happened since the player last saw the list.
    std::vector<int> newIds, lapsedIds;

    void fields(auto field)
    {
        field("quests", quests);
        field("new_ids", newIds);
        field("lapsed_ids", lapsedIds);
    }
};

/// The acting player's quests, after handing out those that are due and ending those whose time is up.
QuestLog& currentQuests(Context& context);

/// Counts `amount` towards every running quest with that goal, subject and mission.
void advanceQuests(Context& context, masters::QuestGoal goal, int amount = 1, int subject = 0, int mission = 0);

bool hasCompletedQuest(Context& context, int questId);

} // namespace server
