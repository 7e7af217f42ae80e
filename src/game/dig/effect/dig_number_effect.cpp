/*
 * Builds a line of glyphs in setTarget, then only lifts it and draws it centred on its place.
 * setTarget appends to line_, so it must run just once for an effect.
 */
#include "game/dig/effect/dig_number_effect.h"

#include <algorithm>

namespace velorn {
namespace {

using engine::Point;

constexpr int kLifetime = 32;
constexpr float kRiseSpeed = 0.03f;
constexpr float kScale = 0.5f;

// The picture has a row for each style: ten digits, a sign, and the label.
constexpr float kRowHeight = 64;
constexpr float kDigitWidth = 56;
constexpr int kSignGlyph = 10;
constexpr float kSuffixWidth = 224;
constexpr float kLabelWidth = 400;
constexpr float kDigitAdvance = 42;
constexpr float kSignAdvance = 24;

} // namespace

void dig_number_effect::setTarget(Point target)
{
    const int style = std::clamp(static_cast<int>(target.y), count_style::kLife, count_style::kPowerUp);
    const float top = kRowHeight * static_cast<float>(style);
    const auto add = [&](int place, float width, float advance) {
        line_.push_back({{kDigitWidth * static_cast<float>(place), top, width, kRowHeight}, advance});
    };
    if (style == count_style::kPowerUp) {
        add(0, kLabelWidth, kLabelWidth);
        return;
    }

    // These two styles count in tenths: 15 is laid out as 1, sign, 5, and 5 is padded to 05 so
    // that a digit stands before the sign.
    const bool tenths = style == count_style::kAttackRate || style == count_style::kEnergyRate;
    // A negative number counts as 0, and a fraction is dropped.
    std::string digits = std::to_string(static_cast<long long>(std::max(target.x, 0.0f)));
    if (tenths && digits.size() == 1)
        digits.insert(digits.begin(), '0');

    if (style == count_style::kWeaken)
        add(kSignGlyph, kDigitWidth, kSignAdvance);
    for (std::size_t index = 0; index < digits.size(); ++index) {
        if (tenths && index + 1 == digits.size())
            add(kSignGlyph, kDigitWidth, kSignAdvance);
        add(digits[index] - '0', kDigitWidth, kDigitAdvance);
    }
    add(kSignGlyph + 1, kSuffixWidth, kSuffixWidth);
}

bool dig_number_effect::update()
{
    position_.y -= kRiseSpeed;
    return growOlder(kLifetime);
}

void dig_number_effect::render(float depth) const
{
    float width = 0;
    // The pen starts half the line's width to the left: 12 in a style without a sign is (42 + 42 +
    // 224) / 2 = 154 wide, so 77 back.
    for (const Glyph& glyph : line_)
        width += glyph.advance * kScale;
    Point pen = fieldPoint(position_, depth);
    pen.x -= width / 2;

    for (const Glyph& glyph : line_) {
        const float advance = glyph.advance * kScale;
        // Each glyph is centred on its advance; digits are 56 wide but advance by 42, so
        // neighbours overlap.
        draw({glyph.source, pen + Point{advance / 2, 0}, glyph.source.size() * kScale});
        pen.x += advance;
    }
}

} // namespace velorn
