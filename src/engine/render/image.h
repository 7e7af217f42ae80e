#pragma once

#include "engine/base/color.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory, row by row from the top.
struct Image {
    /// The longest side that every graphics driver we run on accepts.
    static constexpr int kMaxSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    static Image filled(int width, int height, Color color);
    /// Reads PNG or JPEG; none when the bytes are damaged or the picture is too large.
    static std::optional<Image> decode(std::string_view bytes);

    Color& at(int x, int y) { return pixels[indexOf(x, y)]; }
    Color at(int x, int y) const { return pixels[indexOf(x, y)]; }
    bool savePng(const std::string& path) const;

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

/// The colour with its channels multiplied by its alpha, as textures hold it.
constexpr Color premultiplied(Color color)
{
    return color * Color{color.a, color.a, color.a, kOpaque};
}

} // namespace engine
