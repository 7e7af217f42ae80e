/*
 * Grows and draws a strip for the effects that follow their blows. A subclass keeps the length,
 * passes it through grown() as it updates, and hands it to drawStrip() when it renders.
 */
#include "game/dig/effect/dig_effect_beam.h"

#include <algorithm>

namespace velorn {
namespace {

constexpr float kGrowth = 0.5f;
constexpr int kStepsPerFrame = 4;

} // namespace

float dig_effect_beam::grown(float length, float wanted)
{
    // From 1 towards 3.5 the lengths are 1.5, 2, 2.5, 3 and 3.5; a wanted length of 0 changes
    // nothing.
    return std::max(length, std::min(length + kGrowth, wanted));
}

void dig_effect_beam::drawStrip(float depth, Direction direction, float length, int fadeSteps) const
{
    if (!picture_.texture)
        return;
    const engine::Size sheet = picture_.texture->size();
    const float side = sheet.width / 2;
    const int frames = std::max(1, static_cast<int>(sheet.height / side));
    const float top = side * static_cast<float>(static_cast<int>(age_) / kStepsPerFrame % frames);

    const float width = side * param_.scale;
    // A strip shorter than its width is all tip, so the shaft does not get a negative length.
    const float tip = std::min(width, length * kCellSize);
    const float shaft = length * kCellSize - tip;
    const engine::Point start = fieldPoint(position_, depth);
    const engine::Point way{stepOf(direction).point().x, -stepOf(direction).point().y};
    const auto rotation = static_cast<float>(90 * (static_cast<int>(direction) - static_cast<int>(Direction::Right)));
    const engine::Color color = fadingOut(param_.lifetime, fadeSteps);

    constexpr engine::Point kBase{0, 0.5f};
    draw({{0, top, side, side}, start, {shaft, width}, rotation, color, kBase});
    draw({{side, top, side, side}, start + way * shaft, {tip, width}, rotation, color, kBase});
}

} // namespace velorn
