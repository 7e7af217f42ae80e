/*
 * Tells which stories are due at a given moment and pays a story's rewards when it is first read
 * after being earned. Both requests rest on isEarned and on the toldStories set: check only looks
 * into the set, while read adds to it and so takes the story off later checks.
 */
#include "server/adventure/progress.h"
#include "server/core/call.h"
#include "server/endpoints/endpoints.h"
#include "server/player/player.h"
#include "server/player/rewards.h"

namespace server {
namespace {

// A story whose item is 0 needs no item.
bool isEarned(Call& call, const masters::Story& story)
{
    return call.state<Progress>().hasCleared(story.after) &&
           (story.item == 0 || call.player().itemCount(story.item) > 0);
}

Json check(Call& call)
{
    const auto moment = static_cast<masters::StoryMoment>(call.args.integer("condition_type"));
    Json due = Json::array();
    for (const masters::Story& story : call.world().stories) {
        if (story.moment == moment && isEarned(call, story) && !call.state<Progress>().toldStories.contains(story.id))
            due.push_back(story.id);
    }
    return {{"scenariomaster_ids", due}};
}

// A story may be watched again, but pays only once.
Json read(Call& call)
{
    const masters::Story& story = required(call.world().stories.find(call.args.integer("sm_id")), "no such story");
    // The insertion runs only for an earned story, so one read too early is not marked as told and
    // can still pay later.
    const bool pays = isEarned(call, story) && call.state<Progress>().toldStories.insert(story.id).second;
    if (pays)
        grant(call, story.rewards);
    return {{"rewards", pays ? story.rewards : masters::Rewards{}}};
}

} // namespace

Endpoints scenarioEndpoints()
{
    return {{"scenario/check", check}, {"scenario/read", read}};
}

} // namespace server
