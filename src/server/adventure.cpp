/*
 * Answers what the rest of the server asks about a player's adventure, and passes on what the
 * player did. The to-do list is built afresh at each call from the world's fixed data and the
 * player's state: events, then exchanges, then quests. The note functions turn an action into
 * progress on the quests with that goal.
 */
#include "server/adventure.h"

#include "server/adventure/progress.h"
#include "server/adventure/quests.h"
#include "server/adventure/rescues.h"
#include "server/adventure/treasures.h"
#include "server/core/context.h"

#include <algorithm>

namespace server {
namespace {

using Kind = Recommendation::Kind;

/// By the type of the event, from 1.
constexpr std::array kEventKinds{Kind::Event, Kind::GuerrillaDungeon, Kind::WeeklyDungeon};

} // namespace

std::vector<Recommendation> adventureRecommendations(Context& context)
{
    std::vector<Recommendation> entries;
    const World& world = context.world();
    for (const masters::Event& event : world.events) {
        // The first dungeon stands for the whole event, so an event must name at least one and the
        // world must hold it.
        const masters::Dungeon& dungeon = *world.dungeons.find(event.dungeons.front());
        // Type 1 takes index 0, Kind::Event; at() throws for a type outside 1 to 3.
        if (context.state<Progress>().isOpen(dungeon))
            entries.push_back(
                {kEventKinds.at(event.type - 1), event.id, dungeon.id, closingTime(dungeon, context.now())});
    }

    for (const masters::TreasureSeries& series : world.series) {
        if (series.type == masters::SeriesType::Article && canTrade(context, series))
            entries.push_back({Kind::RewardExchange, series.id, series.parts.front()});
    }

    // One entry of each kind leads to all of its quests.
    const auto addOnce = [&](Kind kind, int questId) {
        // The first quest found gives the entry its ids; later ones of that kind add nothing.
        if (std::ranges::count(entries, kind, &Recommendation::kind) == 0)
            entries.push_back({kind, questId, questId});
    };
    for (const auto& [id, state] : currentQuests(context).quests) {
        const masters::Quest* quest = world.quests.find(id);
        if (!quest || !state.isListed())
            continue;
        // The order of these tests matters: a daily quest that is achieved counts as a reward, and
        // an unread daily one as daily.
        if (state.status == QuestStatus::Achieved)
            addOnce(Kind::QuestReward, id);
        else if (quest->daily)
            addOnce(Kind::DailyQuest, id);
        else if (state.unread)
            addOnce(Kind::UnreadQuest, id);
    }
    return entries;
}

void noteDeckEdit(Context& context)
{
    advanceQuests(context, masters::QuestGoal::EditDeck);
}

void noteDraws(Context& context, int gachaId, int count)
{
    // The count goes ahead of the id here, the reverse of this function's own parameters; both are
    // int, so a swap would compile.
    advanceQuests(context, masters::QuestGoal::DrawGacha, count, gachaId);
}

void noteItemGain(Context& context, int itemId, int count)
{
    advanceQuests(context, masters::QuestGoal::CollectItem, count, itemId);
}

void stockAdventure(Context& context)
{
    // That opens every feature and the whole event map, and leaves dungeons still to clear.
    clearThrough(context, kRescueUnlock);
    Progress& progress = context.state<Progress>();
    for (const masters::Story& story : context.world().stories) {
        // Needs the clears made above. A story that has an item is left untold.
        if (story.item == 0 && progress.hasCleared(story.after))
            progress.toldStories.insert(story.id);
    }
}

} // namespace server
