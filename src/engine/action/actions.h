#pragma once

#include "engine/action/action.h"
#include "engine/action/easing.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"

#include <functional>
#include <vector>

/// The actions, to be put together and given to Node::runAction:
///
///     using namespace engine::action;
///     badge->runAction(forever(sequence({fadeIn(0.25f), delay(0.75f), fadeOut(0.25f)})));
namespace engine::action {

// Changes over time. Those that go *by* an amount add up with whatever else moves the node meanwhile.

Ref<Action> moveTo(float seconds, Point position);
Ref<Action> moveBy(float seconds, Point offset);
Ref<Action> jumpTo(float seconds, Point position, float height, int jumps = 1);
Ref<Action> jumpBy(float seconds, Point offset, float height, int jumps = 1);
Ref<Action> scaleTo(float seconds, float scale);
Ref<Action> scaleTo(float seconds, float x, float y);
Ref<Action> scaleBy(float seconds, float factor);
/// Takes the shorter way round.
Ref<Action> rotateTo(float seconds, float degrees);
Ref<Action> rotateBy(float seconds, float degrees);
Ref<Action> fadeTo(float seconds, int opacity);
/// From clear to opaque and the reverse, whatever the opacity was before.
Ref<Action> fadeIn(float seconds);
Ref<Action> fadeOut(float seconds);
Ref<Action> tintTo(float seconds, Color color);
/// Takes the camera round the node's upright axis, which turns a card over.
Ref<Action> orbit(float seconds, float fromDegrees, float byDegrees);
/// Any other change: `apply` gets the share of the way, from 0 to 1.
Ref<Action> tween(float seconds, std::function<void(Node& node, float share)> apply);
Ref<Action> delay(float seconds);

// Steps that take no time.

Ref<Action> call(std::function<void()> callback);
Ref<Action> call(std::function<void(Node& node)> callback);
Ref<Action> show();
Ref<Action> hide();
Ref<Action> removeSelf();

// Combinations.

Ref<Action> sequence(std::vector<Ref<Action>> steps);
/// All at once, for as long as the longest takes.
Ref<Action> together(std::vector<Ref<Action>> parts);
Ref<Action> repeat(int times, const Ref<Action>& action);
Ref<Action> forever(Ref<Action> action);
Ref<Action> eased(Easing easing, Ref<Action> action);

} // namespace engine::action
