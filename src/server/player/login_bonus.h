#pragma once

#include "server/core/record.h"

namespace server {

class Context;

/// Grants the acting player today's bonuses, unless that is done or the tutorial still runs. Answers a body whose
/// "bonus", if there is one, lists those that the player has not been shown yet.
Json collectLoginBonuses(Context& context);

/// 1 is the daily bonus, 2 the commemoration bonus.
void markLoginBonusSeen(Context& context, int calendarId);

} // namespace server
