/*
 * Rewards each tutorial once per player, with the player's set of finished tutorials as the
 * record.
 */
#include "server/player/tutorials.h"

#include "server/core/context.h"
#include "server/player/player.h"
#include "server/world.h"

namespace server {

std::vector<Reward> finishTutorial(Context& context, int tutorialId)
{
    const masters::Tutorial& tutorial = required(context.world().tutorials.find(tutorialId), "no such tutorial");
    // The insertion fails for a tutorial already finished, so a repeat gets nothing.
    if (!context.player().finishedTutorials.insert(tutorialId).second)
        return {};
    grant(context, tutorial.rewards);
    return tutorial.rewards;
}

} // namespace server
