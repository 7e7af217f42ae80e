/*
 * Supplies the functions that expressions can call, kept by name in one table. callFunction()
 * checks the name and the least number of arguments, then wraps the texts and the scope in
 * Arguments, which converts an argument when a function asks for it. Colours are computed as four
 * channels from 0 to 255 and leave through fromColor() as text. Reading a colour goes through
 * resolvePaint(), which may evaluate further expressions and so come back here.
 */
#include "packer/art/functions.h"

#include "packer/art/expression.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace packer {
namespace {

using Rgba = std::array<double, 4>;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
// Highlights lean to lamplight and shadows to the mine's brown: pure white and black would look chalky and dirty.
constexpr Rgba kLight = {255, 250, 232, 255};
constexpr Rgba kShadow = {26, 12, 14, 255};

// Holds references only, so it lives no longer than the call. The accessors without a fallback do
// not check the index: `leastArguments` in the table must cover each argument that a function
// reads this way.
struct Arguments {
    const std::vector<std::string>& values;
    const Scope& scope;

    double number(std::size_t i) const { return toNumber(values[i]); }
    double number(std::size_t i, double otherwise) const { return i < values.size() ? number(i) : otherwise; }

    // "#F80" has one digit for each channel, and 17 stretches it to the full range: F is 15 * 17 =
    // 255 and 8 is 136. Without alpha digits the colour stays opaque. Gradients, "none" and "url("
    // are refused, having no single colour to compute with.
    Rgba color(std::size_t i) const
    {
        const std::string text = resolvePaint(values[i], scope);
        if (text[0] != '#')
            throw std::runtime_error("'" + values[i] + "' is not a plain colour");
        const std::size_t digits = text.size() <= 5 ? 1 : 2;
        Rgba color = {0, 0, 0, 255};
        for (std::size_t channel = 0; 1 + channel * digits < text.size(); ++channel)
            color[channel] = std::stoi(text.substr(1 + channel * digits, digits), nullptr, 16) * (digits == 1 ? 17 : 1);
        return color;
    }
};

// Clamps each channel, so callers may overshoot. All four are written, which means a final "FF" is
// the alpha: an opaque colour loses it and comes out as "#RRGGBB".
std::string fromColor(const Rgba& color)
{
    std::string text = "#";
    for (const double channel : color) {
        const long byte = std::lround(std::clamp(channel, 0.0, 255.0));
        text += {"0123456789ABCDEF"[byte >> 4], "0123456789ABCDEF"[byte & 0xF]};
    }
    return text.ends_with("FF") ? text.substr(0, 7) : text;
}

// Share 0 keeps `color` and 1 gives `other`. With three channels the alpha of `color` survives.
// dark('#FFFFFF') takes red 0.3 of the way from 255 to 26, which is 186.3, written BA.
std::string mix(Rgba color, const Rgba& other, double share, std::size_t channels)
{
    for (std::size_t i = 0; i < channels; ++i)
        color[i] = std::lerp(color[i], other[i], share);
    return fromColor(color);
}

// Multiplies the alpha already there, so fades add up: half of an opaque colour is 127.5, written
// 80, and half of that is 40.
std::string fade(const Arguments& a)
{
    Rgba color = a.color(0);
    color[3] *= a.number(1);
    return fromColor(color);
}

std::string grey(const Arguments& a)
{
    const Rgba color = a.color(0);
    // The weights sum to 1, so a colour that is grey already keeps its level.
    const double level = 0.3 * color[0] + 0.59 * color[1] + 0.11 * color[2];
    return mix(color, {level, level, level}, a.number(1, 1), 3);
}

// Hue is in degrees, saturation and lightness run from 0 to 1. For hsl(0, 1, 0.5) `reach` is 0.5;
// shift 0 gives sector 0, clamped to -1, so red is 255, while shifts 8 and 4 both clamp to 1, so
// green and blue are 0.
std::string hsl(const Arguments& a)
{
    const double lightness = a.number(2);
    const double reach = a.number(1) * std::min(lightness, 1 - lightness);
    const auto channel = [&](double shift) {
        // The second fmod() brings a negative hue into 0 to 12.
        const double sector = std::fmod(std::fmod(shift + a.number(0) / 30, 12) + 12, 12);
        return 255 * (lightness - reach * std::clamp(std::min(sector - 3, 9 - sector), -1.0, 1.0));
    };
    return fromColor({channel(0), channel(8), channel(4), 255});
}

std::string gradient(std::string kind, const Arguments& a)
{
    for (std::size_t i = 0; i < a.values.size(); ++i)
        kind += " " + fromColor(a.color(i));
    // A single colour runs out to its own transparent form: "down #FF0000 #FF000000". The
    // temporary list lasts until the end of this statement, as long as fade() refers to it.
    if (a.values.size() == 1)
        kind += " " + fade({{a.values[0], "0"}, a.scope});
    return kind;
}

/// From 0 up to 1, and always the same for the same arguments.
std::string scatter(const Arguments& a)
{
    std::uint64_t state = 0;
    for (const std::string& value : a.values) {
        // The comma marks where an argument ends, so (1, 23) and (12, 3) scatter differently.
        for (const unsigned char byte : value + ",") {
            state = (state + byte + 1) * 0x9E3779B97F4A7C15;
            state ^= state >> 29;
        }
    }
    // The largest result is 0.9999; four decimals survive the rounding in fromNumber().
    return fromNumber(static_cast<double>(state % 10000) / 10000);
}

// The index is floored and wraps at both ends. pick(-1, 'a', 'b', 'c') has count 3: -1 % 3 is -1,
// plus 3 is 2, so it returns 'c'. The table demands two arguments, which keeps count above zero.
std::string pick(const Arguments& a)
{
    const auto count = static_cast<long>(a.values.size()) - 1;
    return a.values[1 + (std::lround(std::floor(a.number(0))) % count + count) % count];
}

/// The outline of a star about the origin, with a point straight up.
std::string star(double points, double outer, double inner)
{
    std::string path;
    // `points` may be a fraction because "ngon" passes half its corners with equal radii: 3
    // corners arrive as 1.5, so i runs from 0 to 2 in steps of 120 degrees. The cap bounds the
    // path at 720 corners.
    for (int i = 0; i < 2 * std::min(points, 360.0); ++i) {
        const double angle = std::numbers::pi * i / points;
        const double radius = i % 2 == 0 ? outer : inner;
        path +=
            (i == 0 ? "M" : "L") + fromNumber(radius * std::sin(angle)) + "," + fromNumber(-radius * std::cos(angle));
    }
    return path + "Z";
}

struct Function {
    std::size_t leastArguments;
    std::string (*call)(const Arguments&);
};

using A = const Arguments&;

const std::map<std::string, Function> kFunctions = {
    {"sin", {1, [](A a) { return fromNumber(std::sin(a.number(0) * kRadiansPerDegree)); }}},
    {"cos", {1, [](A a) { return fromNumber(std::cos(a.number(0) * kRadiansPerDegree)); }}},
    {"abs", {1, [](A a) { return fromNumber(std::abs(a.number(0))); }}},
    {"sqrt", {1, [](A a) { return fromNumber(std::sqrt(a.number(0))); }}},
    {"floor", {1, [](A a) { return fromNumber(std::floor(a.number(0))); }}},
    {"min", {2, [](A a) { return fromNumber(std::min(a.number(0), a.number(1))); }}},
    {"max", {2, [](A a) { return fromNumber(std::max(a.number(0), a.number(1))); }}},
    {"rand", {1, scatter}},
    {"pick", {2, pick}},
    {"star", {3, [](A a) { return star(a.number(0), a.number(1), a.number(2)); }}},
    {"ngon", {2, [](A a) { return star(a.number(0) / 2, a.number(1), a.number(1)); }}},
    {"mix", {2, [](A a) { return mix(a.color(0), a.color(1), a.number(2, 0.5), 4); }}},
    {"light", {1, [](A a) { return mix(a.color(0), kLight, a.number(1, 0.35), 3); }}},
    {"dark", {1, [](A a) { return mix(a.color(0), kShadow, a.number(1, 0.3), 3); }}},
    {"fade", {2, fade}},
    {"grey", {1, grey}},
    {"hsl", {3, hsl}},
    {"down", {1, [](A a) { return gradient("down", a); }}},
    {"across", {1, [](A a) { return gradient("across", a); }}},
    {"slant", {1, [](A a) { return gradient("slant", a); }}},
    {"glow", {1, [](A a) { return gradient("glow", a); }}},
};

} // namespace

// Only too few arguments are an error; extra ones reach the function, which may ignore them.
std::string callFunction(const std::string& name, const std::vector<std::string>& arguments, const Scope& scope)
{
    const auto function = kFunctions.find(name);
    if (function == kFunctions.end())
        throw std::runtime_error("there is no function '" + name + "'");
    if (arguments.size() < function->second.leastArguments)
        throw std::runtime_error("too few arguments for '" + name + "'");
    return function->second.call({arguments, scope});
}

} // namespace packer
