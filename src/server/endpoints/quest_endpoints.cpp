/*
 * Answers the quest requests from the player's quest log, which currentQuests hands out by
 * reference and the handlers change in place. Listing reports the listed quests and empties the
 * log's two id lists, completing turns an achieved quest into its rewards, and reading clears the
 * unread mark. Listing and completing both report the badge bits that notice works out.
 */
#include "server/adventure/quests.h"
#include "server/core/call.h"
#include "server/endpoints/endpoints.h"
#include "server/player/rewards.h"

#include <utility>

namespace server {
namespace {

// The bits of "notice".
constexpr int kUnreadQuest = 1;
constexpr int kWaitingReward = 2;

// An achieved quest counts even when it has been read, a running one only while unread. One of
// each gives 2 | 1 = 3, and an empty log gives 0.
int notice(const QuestLog& log)
{
    int bits = 0;
    for (const auto& [id, state] : log.quests) {
        if (state.status == QuestStatus::Achieved)
            bits |= kWaitingReward;
        else if (state.status == QuestStatus::Running && state.unread)
            bits |= kUnreadQuest;
    }
    return bits;
}

// The result refers into the log's own map, so assigning through it changes the stored state.
QuestState& namedQuest(Call& call)
{
    QuestLog& log = currentQuests(call);
    const auto entry = log.quests.find(call.args.integer("qm_id"));
    require(entry != log.quests.end(), "no such quest");
    return entry->second;
}

Json list(Call& call)
{
    QuestLog& log = currentQuests(call);
    Json received = Json::array();
    for (const masters::Quest& quest : call.world().quests) {
        const auto entry = log.quests.find(quest.id);
        if (entry == log.quests.end() || !entry->second.isListed())
            continue;
        const QuestState& state = entry->second;
        received.push_back({{"id", quest.id},
                            {"kind", quest.daily ? 1 : 0},
                            {"status", state.status},
                            {"unread", state.unread},
                            {"progresses", Json::array({Json{{"now", state.progress}, {"max", quest.target}}})}});
        // A deadline of 0 stands for none, and such a quest is sent without "timeleft".
        if (state.deadline != 0 && state.status == QuestStatus::Running)
            received.back()["timeleft"] = state.deadline - call.now();
    }
    // The exchanges leave both id lists empty, so the next listing does not repeat them.
    return {{"received", received},
            {"new_received_ids", std::exchange(log.newIds, {})},
            {"timeout_ids", std::exchange(log.lapsedIds, {})},
            {"notice", notice(log)}};
}

Json complete(Call& call)
{
    QuestState& state = namedQuest(call);
    const masters::Quest& quest = required(call.world().quests.find(call.args.integer("qm_id")), "no such quest");
    require(state.status == QuestStatus::Achieved, "the quest is not achieved");
    // Set before the rewards are granted; a repeated request then fails the check above.
    state.status = QuestStatus::Completed;
    grant(call, quest.rewards);
    // Runs before notice, so that a quest achieved by this very completion already shows in the
    // answer.
    advanceQuests(call, quest.daily ? masters::QuestGoal::CompleteDailyQuests : masters::QuestGoal::CompleteQuests);
    return {{"notice", notice(currentQuests(call))}};
}

Json read(Call& call)
{
    namedQuest(call).unread = false;
    return emptyBody();
}

} // namespace

Endpoints questEndpoints()
{
    return {{"quest/list", list}, {"quest/complete", complete}, {"quest/read", read}};
}

} // namespace server
