#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr int kOpaque = 255;

/// A colour whose channels are not multiplied by its alpha.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = kOpaque;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb)
    {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }

    /// From channels that may have left 0..255.
    static constexpr Color clamped(int red, int green, int blue, int alpha = kOpaque)
    {
        return {channel(red), channel(green), channel(blue), channel(alpha)};
    }

    constexpr Color withAlpha(int alpha) const { return {r, g, b, channel(alpha)}; }
    /// Tints one colour with the other, alpha included.
    constexpr Color operator*(Color other) const
    {
        return clamped(r * other.r / kOpaque, g * other.g / kOpaque, b * other.b / kOpaque, a * other.a / kOpaque);
    }
    bool operator==(const Color&) const = default;

private:
    static constexpr std::uint8_t channel(int value)
    {
        return static_cast<std::uint8_t>(value < 0 ? 0 : value > kOpaque ? kOpaque : value);
    }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kClear{0, 0, 0, 0};

/// The colour `share` of the way from one to the other.
inline Color mix(Color from, Color to, float share)
{
    const auto blend = [share](int a, int b) {
        return static_cast<int>(std::lround(static_cast<float>(a) + static_cast<float>(b - a) * share));
    };
    return Color::clamped(blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), blend(from.a, to.a));
}

} // namespace engine
