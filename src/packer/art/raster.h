#pragma once

#include <string>
#include <vector>

namespace packer {

enum class ImageFormat { Png, Jpeg };

/// An SVG document and the rectangle of an image that it is scaled into.
struct PlacedSvg {
    std::string svg;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// The bytes of an image file with the documents drawn in order. Throws std::runtime_error when one cannot be drawn.
std::string rasterise(int width, int height, const std::vector<PlacedSvg>& layers, ImageFormat format);

} // namespace packer
