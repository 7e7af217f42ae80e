/*
 * Draws the gradient as two triangles whose corner colours the GPU interpolates.
 */
#include "engine/render/gradient_layer.h"

#include "engine/render/graphics.h"

#include <array>
#include <cmath>

namespace engine {

GradientLayer::GradientLayer(Color start, Color end, Point direction) : ColorLayer(kWhite)
{
    setGradient(start, end, direction);
}

void GradientLayer::setGradient(Color start, Color end, Point direction)
{
    start_ = start;
    end_ = end;
    // draw() divides by the direction's length, so a zero direction must not be stored.
    direction_ = direction == Point{} ? kDownwards : direction;
}

void GradientLayer::draw()
{
    // Scaled so that the first and the last corner along the direction get the pure colours.
    const Point slope = direction_ / (std::abs(direction_.x) + std::abs(direction_.y));
    const auto corner = [&](float x, float y) {
        // Downwards, the slope is (0, -1): the top corners get 0.5 - 0.5 = 0, the start colour,
        // and the bottom ones 0.5 + 0.5 = 1, the end colour.
        const float share = 0.5f + (x - 0.5f) * slope.x + (y - 0.5f) * slope.y;
        return Vertex{{x * size().width, y * size().height}, mix(start_, end_, share) * shownColor()};
    };
    const std::array vertices{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)};
    Graphics::instance().drawTriangles({.blend = blend()}, vertices);
}

} // namespace engine
