#pragma once

#include "server/core/calendar.h"

#include <vector>

// The catalog's players, who keep a lone player company. They are stored like anybody else. What they do is put down
// as an errand, and carried out with the first request that comes after it is due.

namespace server {

class Context;
struct Player;

/// How long they take to answer an application or a message.
inline constexpr Seconds kSimulatedAnswerDelay = kMinute;

/// Makes those who are not yet stored.
void createSimulatedPlayers(Context& context);

/// Those of them who are stored, by rising id.
std::vector<Player*> simulatedPlayers(Context& context);

/// Gives the acting player, who is new, their first friends and the requests to come.
void meetSimulatedPlayers(Context& context);

void applyToSimulatedPlayer(Context& context, int uid);
void writeToSimulatedPlayer(Context& context, int uid);

/// Carries out the errands that are due for the acting player.
void letSimulatedPlayersAct(Context& context);

/// Whether the acting player's application to `uid` is still waiting.
bool awaitsSimulatedPlayer(Context& context, int uid);

} // namespace server
