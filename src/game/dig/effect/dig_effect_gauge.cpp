/*
 * Shows a gauge that slides from one share to another and then stays there: setTarget turns
 * percentages into shares, and render derives the fill from age_ alone.
 */
#include "game/dig/effect/dig_effect_gauge.h"

#include <algorithm>

namespace velorn {
namespace {

using engine::Point;
using engine::Rect;

constexpr int kLifetime = 32;
constexpr float kRunStart = 6.4f;
constexpr float kRunSteps = 12;
constexpr Point kPlaceInCell{0.5f, 0.3f};

// The parts of the picture.
constexpr Rect kFrame{0, 0, 128, 22};
constexpr Rect kFill{4, 24, 120, 22};
constexpr Rect kMarker{0, 48, 22, 22};

} // namespace

void dig_effect_gauge::set(Point cell)
{
    dig_effect::set(cell);
    position_ = cell + kPlaceInCell;
    scale_ = param_.scale + randomShare() * param_.scaleRandom;
}

void dig_effect_gauge::setTarget(Point target)
{
    before_ = std::clamp(target.x / 100, 0.0f, 1.0f);
    after_ = std::clamp(target.y / 100, 0.0f, 1.0f);
}

bool dig_effect_gauge::update()
{
    return growOlder(kLifetime);
}

void dig_effect_gauge::render(float depth) const
{
    constexpr engine::Color color = engine::kWhite;
    const Point centre = fieldPoint(position_, depth);
    const Point left = centre - Point{kFill.width * scale_ / 2, 0};
    Rect fill = kFill;
    // Holds the old share until age 6.4 and reaches the new one at 18.4. From 0.8 to 0.5, age 12.4
    // gives 0.65, so 78 of the fill's 120 points of width are cut out and drawn.
    fill.width *= engine::mix(before_, after_, std::clamp((age_ - kRunStart) / kRunSteps, 0.0f, 1.0f));

    draw({kFrame, centre, kFrame.size() * scale_, 0, color});
    draw({fill, left, fill.size() * scale_, 0, color, {0, 0.5f}});
    draw({kMarker, left + Point{fill.width * scale_, 0}, kMarker.size() * scale_, 0, color});
}

} // namespace velorn
