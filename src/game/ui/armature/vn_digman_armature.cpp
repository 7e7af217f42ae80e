/*
 * Plays a digger's movements by kind, and follows a completed strike with its resting movement.
 */
#include "game/ui/armature/vn_digman_armature.h"

namespace velorn {
namespace {

std::string_view movementOf(VnDigmanArmature::AnimKind kind)
{
    // Indexed by the value of AnimKind, so both must keep the same order: Fall is 4 and gives
    // "fall".
    constexpr std::string_view kMovements[] = {"wait", "damage", "dig", "walk", "fall", "fall_dig", "die"};
    return kMovements[static_cast<int>(kind)];
}

} // namespace

void VnDigmanArmature::playAnimWithKind(AnimKind kind)
{
    playAnimation(movementOf(kind));
    kind_ = kind;
}

void VnDigmanArmature::cbMovementEvent(Event event, std::string_view movement)
{
    if (event != Event::Complete)
        return;
    if (movement == movementOf(AnimKind::Dig))
        playAnimWithKind(AnimKind::Wait);
    else if (movement == movementOf(AnimKind::FallDig))
        playAnimWithKind(AnimKind::Fall);
}

} // namespace velorn
