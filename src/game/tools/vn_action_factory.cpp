/*
 * Builds each fade as one sequence of steps; the flicker's times are fixed at 1 and 1.8 seconds,
 * those of the flashing come from the caller.
 */
#include "game/tools/vn_action_factory.h"

#include "engine/action/actions.h"

namespace velorn {

namespace action = engine::action;

engine::Ref<engine::Action> VnActionFactory::createFlicker()
{
    return action::sequence({action::fadeIn(1.0f), action::fadeOut(1.8f)});
}

engine::Ref<engine::Action> VnActionFactory::createFlashing(float delay, float fadeIn, float fadeOut)
{
    return action::sequence({action::delay(delay), action::fadeOut(fadeOut), action::fadeIn(fadeIn)});
}

} // namespace velorn
