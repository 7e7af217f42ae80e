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

/// The curves that content files name: "linear", "hold" (no change until the end), "in", "out", "inOut", "back"
/// (overshoots, then settles) and "bounce". None for another name.
using Curve = float (*)(float share);
Curve named(std::string_view name);

} // namespace ease
} // namespace engine
