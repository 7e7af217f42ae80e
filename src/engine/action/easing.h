#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Maps the share of the time that has passed to the share of the way that is done; 0 to 0 and 1 to 1.
using Easing = std::function<float(float share)>;

namespace ease {

/// share ^ rate
Easing in(float rate);
/// share ^ (1 / rate)
Easing out(float rate);
/// `in` over the first half, and its mirror image over the second.
Easing inOut(float rate);

float bounceOut(float share);

/// The curves that content files name: "linear", "step" (no change until the end), "in", "out", "inOut", "backIn" and
/// "backOut" (which overshoot) and "bounceOut". None for another name.
using Curve = float (*)(float share);
Curve named(std::string_view name);

} // namespace ease
} // namespace engine
