/*
 * Lists the tutorials with their read marks and finishes one by its id. Completing answers with
 * the same list plus the rewards, and builds it after finishTutorial has run, so the marks come
 * from the state which that leaves.
 */
#include "server/core/call.h"
#include "server/endpoints/endpoints.h"
#include "server/player/player.h"
#include "server/player/tutorials.h"
#include "server/world.h"

namespace server {
namespace {

Json list(Call& call)
{
    Json tutorials = Json::array();
    for (const masters::Tutorial& tutorial : call.world().tutorials)
        tutorials.push_back({{"id", tutorial.id}, {"is_read", call.player().finishedTutorials.contains(tutorial.id)}});
    return {{"tutorials", tutorials}};
}

Json complete(Call& call)
{
    const std::vector<Reward> rewards = finishTutorial(call, call.args.integer("tm_id"));
    Json body = list(call);
    body["reward"] = rewards;
    return body;
}

} // namespace

Endpoints tutorialEndpoints()
{
    return {{"tutorial/list", list}, {"tutorial/complete", complete}};
}

} // namespace server
