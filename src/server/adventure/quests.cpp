/*
 * Brings the acting player's quest log up to date whenever it is asked for. `currentQuests` hands
 * out, renews and ends quests by the clock and the cleared missions, and `advanceQuests` goes
 * through it before counting. A quest runs until it is achieved or lapses, while
 * `hasCompletedQuest` reads the stored log as it stands.
 */
#include "server/adventure/quests.h"

#include "server/adventure/progress.h"
#include "server/core/context.h"
#include "server/player/player.h"

#include <algorithm>

namespace server {
namespace {

void advance(QuestState& state, const masters::Quest& quest, int amount)
{
    // Adds no more than is missing, so progress stops at the target, which the test for equality
    // needs: at 8 of 10, an amount of 5 adds 2.
    state.progress += std::min(amount, quest.target - state.progress);
    if (state.progress == quest.target)
        state.status = QuestStatus::Achieved;
}

/// A reward that is waiting is never taken away: such a daily quest comes back only once it is collected.
bool comesBack(const masters::Quest& quest, const QuestState& state, int today)
{
    // An unfinished daily quest starts afresh on a later day, while any other comes back only
    // after lapsing, the day after at the earliest.
    return state.day < today &&
           (quest.daily ? state.status != QuestStatus::Achieved : state.status == QuestStatus::Lapsed);
}

void noteOnce(std::vector<int>& ids, int id)
{
    if (std::ranges::count(ids, id) == 0)
        ids.push_back(id);
}

} // namespace

QuestLog& currentQuests(Context& context)
{
    QuestLog& log = context.state<QuestLog>();
    const Progress& progress = context.state<Progress>();
    for (const masters::Quest& quest : context.world().quests) {
        if (!progress.hasCleared(quest.after))
            continue;
        const auto [entry, isNew] = log.quests.try_emplace(quest.id);
        QuestState& state = entry->second;
        if (isNew || comesBack(quest, state, context.today())) {
            state = {.day = context.today(), .deadline = quest.hours > 0 ? context.now() + quest.hours * kHour : 0};
            noteOnce(log.newIds, quest.id);
        }
        if (state.status != QuestStatus::Running)
            continue;
        // Checked before the treasure, so that a quest out of time can no longer be achieved.
        if (state.deadline != 0 && state.deadline <= context.now()) {
            state.status = QuestStatus::Lapsed;
            state.day = context.today();
            noteOnce(log.lapsedIds, quest.id);
        } else if (quest.goal == masters::QuestGoal::OwnTreasure && context.player().itemCount(quest.subject) > 0) {
            advance(state, quest, quest.target);
        }
    }
    return log;
}

void advanceQuests(Context& context, masters::QuestGoal goal, int amount, int subject, int mission)
{
    QuestLog& log = currentQuests(context);
    for (const masters::Quest& quest : context.world().quests) {
        // A subject or mission of 0 is compared like any other value and does not stand for all.
        if (quest.goal != goal || quest.subject != subject || quest.mission != mission)
            continue;
        const auto entry = log.quests.find(quest.id);
        if (entry != log.quests.end() && entry->second.status == QuestStatus::Running)
            advance(entry->second, quest, amount);
    }
}

bool hasCompletedQuest(Context& context, int questId)
{
    const auto& quests = context.state<QuestLog>().quests;
    const auto entry = quests.find(questId);
    return entry != quests.end() && entry->second.status == QuestStatus::Completed;
}

} // namespace server
