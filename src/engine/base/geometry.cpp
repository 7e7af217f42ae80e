/*
 * Does the geometry that needs square roots, sines or a choice of extremes: lengths, common parts
 * of rectangles, and building, applying and inverting affine maps.
 */
#include "engine/base/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Point::length() const
{
    return std::hypot(x, y);
}

Rect Rect::intersection(Rect other) const
{
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // For rectangles apart, the difference is negative and is raised to 0: spans 0..10 and 20..30
    // give 10 - 20, so width 0.
    return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
            std::max(0.0f, std::min(top(), other.top()) - bottom)};
}

Transform Transform::of(Point position, float degrees, float scaleX, float scaleY)
{
    // Without a turn the scales are taken over exactly, and no sine or cosine is computed.
    if (degrees == 0)
        return {scaleX, 0, 0, scaleY, position.x, position.y};
    const float cosine = std::cos(radians(degrees));
    const float sine = std::sin(radians(degrees));
    // At 90 degrees and scale 1, (1, 0) lands on about (0, -1), which is clockwise with y up.
    return {cosine * scaleX, -sine * scaleX, sine * scaleY, cosine * scaleY, position.x, position.y};
}

Rect Transform::apply(Rect rect) const
{
    // After a turn or a mirroring any corner can be the outermost, so all four are mapped.
    const Point p = apply(rect.origin());
    const Point q = apply(Point{rect.right(), rect.y});
    const Point r = apply(Point{rect.x, rect.top()});
    const Point s = apply(Point{rect.right(), rect.top()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

Transform Transform::inverse() const
{
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        constexpr float kFarAway = 1e9f;
        return {0, 0, 0, 0, kFarAway, kFarAway};
    }
    const float k = 1 / determinant;
    // For scale 2 and tx 10, k is 1/4, giving scale 0.5 and tx -5: 10 goes back to 0.
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

} // namespace engine
