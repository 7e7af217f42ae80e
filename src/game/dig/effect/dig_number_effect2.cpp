/*
 * Lays out a number as places in a row of digits and draws them in a line, where each hop follows
 * from the effect's age alone.
 */
#include "game/dig/effect/dig_number_effect2.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

using engine::Point;

constexpr int kLifetime = 60;
constexpr engine::Rect kFirstGlyph{0, 64, 51, 64};
constexpr int kNoEffectGlyph = 10;
constexpr float kScale = 0.7f;
constexpr float kAdvance = 28;
constexpr float kRightLimit = 710;
constexpr float kHopDelay = 6;
constexpr float kHopSpeed = 0.25f;
/// A hop stops short of the half turn, which leaves the digit a little raised.
constexpr float kHopEnd = 2.8f;
constexpr float kHopHeight = 48;

} // namespace

void dig_number_effect2::setTarget(Point target)
{
    if (target.x < 0) {
        glyphs_ = {kNoEffectGlyph};
        return;
    }
    for (const char digit : std::to_string(static_cast<long long>(target.x)))
        glyphs_.push_back(digit - '0');
}

bool dig_number_effect2::update()
{
    return growOlder(kLifetime);
}

void dig_number_effect2::render(float depth) const
{
    const float width = kAdvance * static_cast<float>(glyphs_.size());
    Point pen = fieldPoint(position_, depth);
    // The line is centred on the effect until its right edge would pass kRightLimit: three digits
    // are 84 wide, so their left edge stops at 626.
    pen.x = std::min(pen.x - width / 2, kRightLimit - width) + kAdvance / 2;

    float time = age_;
    for (const int glyph : glyphs_) {
        engine::Rect source = kFirstGlyph;
        source.x = source.width * static_cast<float>(glyph);
        // Time is negative until a digit's turn, and the clamp holds it down: the third digit
        // starts 12 steps after the first, and each hop takes 11.2 steps.
        const float hop = std::sin(std::clamp(time * kHopSpeed, 0.0f, kHopEnd)) * kHopHeight;
        draw({source, pen + Point{0, hop}, source.size() * kScale});
        pen.x += kAdvance;
        time -= kHopDelay;
    }
}

} // namespace velorn
