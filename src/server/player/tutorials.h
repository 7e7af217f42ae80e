#pragma once

#include "server/player/rewards.h"

namespace server {

/// Its first missions are the first tutorials, which end with the missions of the same number.
inline constexpr int kTutorialDungeon = 1;

/// Marks the acting player's tutorial as finished. The first time, grants its rewards and answers them.
std::vector<Reward> finishTutorial(Context& context, int tutorialId);

} // namespace server
