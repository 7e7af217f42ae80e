#include "engine/action/easing.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine::ease {
namespace {

float backOut(float share)
{
    constexpr float kOvershoot = 1.7f;
    const float rest = share - 1;
    return 1 + rest * rest * ((kOvershoot + 1) * rest + kOvershoot);
}

} // namespace

Easing in(float rate)
{
    return [rate](float share) { return std::pow(share, rate); };
}

Easing out(float rate)
{
    return in(1 / rate);
}

Easing inOut(float rate)
{
    return [rate](float share) {
        return share < 0.5f ? std::pow(2 * share, rate) / 2 : 1 - std::pow(2 - 2 * share, rate) / 2;
    };
}

float bounceOut(float share)
{
    // A fall of one unit of time, then three hops, each lasting half as long as the one before.
    constexpr float kTotalTime = 2.75f;
    float time = share * kTotalTime;
    if (time < 1)
        return time * time;
    time -= 1;
    for (const float hop : {1.0f, 0.5f, 0.25f}) {
        if (time < hop)
            return 1 - time * (hop - time);
        time -= hop;
    }
    return 1;
}

Curve named(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, Curve>, 8> kCurves{{
        {"linear", [](float t) { return t; }},
        {"step", [](float t) { return t < 1 ? 0.0f : 1.0f; }},
        {"in", [](float t) { return t * t; }},
        {"out", [](float t) { return t * (2 - t); }},
        {"inOut", [](float t) { return t * t * (3 - 2 * t); }},
        {"backIn", [](float t) { return 1 - backOut(1 - t); }},
        {"backOut", backOut},
        {"bounceOut", bounceOut},
    }};
    for (const auto& [curveName, curve] : kCurves) {
        if (curveName == name)
            return curve;
    }
    return nullptr;
}

} // namespace engine::ease
