/*
 * Draws one PNG sheet of the pictures whose path or source file contains one of the wanted texts.
 * They are placed in rows from left to right, each with its caption, while an SVG backdrop is
 * gathered alongside. The backdrop is finished last, since the height of the sheet is known only
 * then.
 */
#include "packer/art/expression.h"
#include "packer/art/lettering.h"
#include "packer/art/pictures.h"
#include "packer/art/raster.h"

#include <algorithm>

namespace packer {
namespace {

constexpr double kSheetWidth = 1600;
constexpr double kGap = 14;
constexpr double kCaptionSize = 12;
constexpr double kCaptionHeight = 20;
/// Larger pictures are shown reduced.
constexpr double kLargestWidth = kSheetWidth - 2 * kGap;
constexpr double kLargestHeight = 640;

// Turns "ui/coin.png" into "coin". Without a slash, rfind gives npos, and adding 1 wraps to 0,
// which keeps the whole name.
std::string captionOf(const Picture& picture)
{
    const std::string name = picture.path.substr(picture.path.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

} // namespace

std::string drawContactSheet(const std::vector<Picture>& pictures, const std::vector<std::string>& wanted)
{
    std::vector<PlacedSvg> layers(1);
    std::string backdrop;
    double x = kGap;
    double y = kGap;
    double bottom = 0;
    for (const Picture& picture : pictures) {
        // Cut to start at the last "art/", so that folders above it cannot match.
        const std::string file = picture.origin.file.substr(picture.origin.file.rfind("/art/") + 1);
        if (std::ranges::none_of(wanted, [&](const std::string& text) {
                return picture.path.find(text) != std::string::npos || file.find(text) != std::string::npos;
            }))
            continue;

        // Never enlarges: a picture 3144 wide and 400 high gets min(1, 0.5, 1.6) = 0.5.
        const double scale = std::min({1.0, kLargestWidth / picture.width, kLargestHeight / picture.height});
        const double width = picture.width * scale;
        const double height = picture.height * scale;
        const Lettering caption = letter(captionOf(picture), kCaptionSize);
        const double span = static_cast<int>(std::max(width, caption.width)) + kGap;
        // The second test keeps an item at the start of a row even if it is too wide, since a new
        // row would give it no more room.
        if (x + span > kSheetWidth && x > kGap) {
            x = kGap;
            y = bottom;
        }
        layers.push_back({picture.svg, x, y, width, height});
        backdrop += "<g transform='translate(" + fromNumber(x) + ' ' + fromNumber(y) +
                    ")'><rect fill='#5C4A3E' width='" + fromNumber(width) + "' height='" + fromNumber(height) +
                    "'/><path fill='#D8CBB4' d='" + caption.path + "' transform='translate(0 " +
                    fromNumber(height + kCaptionHeight / 2) + ")'/></g>";
        x += span;
        // A row is as deep as its tallest picture: at y = 14, one 100 high gives 14 + 100 + 20 + 7
        // = 141, where the next row begins.
        bottom = std::max(bottom, y + static_cast<int>(height) + kCaptionHeight + kGap / 2);
    }
    // Only the backdrop's place is there, so nothing matched; an empty `wanted` ends here too.
    if (layers.size() == 1)
        throw std::runtime_error("no picture has such a name");

    const std::string size = fromNumber(kSheetWidth) + ' ' + fromNumber(bottom);
    layers.front() = {"<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + size +
                          "'><rect width='100%' height='100%' fill='#524136'/>" + backdrop + "</svg>",
                      0, 0, kSheetWidth, bottom};
    return rasterise(static_cast<int>(kSheetWidth), static_cast<int>(bottom), layers, ImageFormat::Png);
}

} // namespace packer
