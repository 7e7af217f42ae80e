/*
 * Lets the first completion only set a flag; the second starts the game and removes the banner.
 */
#include "game/ui/armature/vn_ready_go_armature.h"

namespace velorn {

void VnReadyGoArmature::cbMovementEvent(Event event, std::string_view /*movement*/)
{
    if (event != Event::Complete || !std::exchange(firstCompleted_, true))
        return;
    if (const auto startGame = std::exchange(startGame_, nullptr))
        startGame();
    removeFromParent();
}

} // namespace velorn
