#pragma once

#include "server/player/rewards.h"

namespace server {

/// Marks the acting player's tutorial as finished. The first time, grants its rewards and answers them.
std::vector<Reward> finishTutorial(Context& context, int tutorialId);

} // namespace server
