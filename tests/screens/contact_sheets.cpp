/*
 * Photographs scene nodes and lays captioned pictures out on contact sheets. Photographing draws a
 * node with the shared graphics instance, reads the whole frame back and cuts the wanted area from
 * it; captions are made the same way, from labels. Sheets are planned first, with tiles placed
 * from left to right in rows, and painted only once the size of each is known. Both jobs copy
 * pixels with the same clipped paste.
 */
#include "contact_sheets.h"

#include "engine/gui/label.h"
#include "engine/render/gl_context.h"
#include "engine/render/graphics.h"

#include <algorithm>

namespace screens {

using namespace engine;

namespace {

constexpr int kSheetWidth = 2240;
constexpr int kGap = 12;
constexpr int kCaptionHeight = 26;
constexpr float kCaptionFontSize = 18;
constexpr int kNarrowestTile = 260;
constexpr Color kSheetColor = Color::hex(0x15171A);

void paste(Image& sheet, const Image& piece, int left, int top)
{
    // The loops are clipped to both images, so a negative offset cuts from the piece: with top =
    // -100, row 100 of the piece lands on row 0.
    for (int y = std::max(0, -top); y < std::min(piece.height, sheet.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(piece.width, sheet.width - left); ++x)
            sheet.at(left + x, top + y) = piece.at(x, y).withAlpha(kOpaque);
    }
}

Image reduced(const Image& image, int factor)
{
    // The division drops rows and columns left over: 101 pixels by factor 2 give 50.
    Image small = Image::filled(image.width / factor, image.height / factor, kBlack);
    const int count = factor * factor;
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            int red = 0;
            int green = 0;
            int blue = 0;
            for (int i = 0; i < count; ++i) {
                const Color pixel = image.at(x * factor + i % factor, y * factor + i / factor);
                red += pixel.r;
                green += pixel.g;
                blue += pixel.b;
            }
            small.at(x, y) = Color::clamped(red / count, green / count, blue / count);
        }
    }
    return small;
}

Image captionOf(const std::string& text, int width)
{
    const Size box{static_cast<float>(width), kCaptionHeight};
    gui::Label label(text, kCaptionFontSize);
    label.setAlignment(gui::Align::Start);
    label.setSize({box.width, 0});
    label.setPosition(box.centre());
    return photograph(label, Rect::of({}, box), kSheetColor);
}

} // namespace

Image photograph(Node& node, Rect area, Color ground)
{
    Graphics& graphics = Graphics::instance();
    graphics.beginFrame(Rect::of({}, GlContext::kFrameSize));
    graphics.clear(ground);
    node.visit();

    const Image frame = graphics.readFrame();
    Image part = Image::filled(static_cast<int>(area.width), static_cast<int>(area.height), ground);
    // The scene counts y upwards, while images count rows downwards. In a frame 600 high, an area
    // with its top at 500 starts at row 100, so the offset is 500 - 600 = -100.
    paste(part, frame, -static_cast<int>(area.x), static_cast<int>(area.top()) - frame.height);
    return part;
}

std::vector<Image> makeSheets(const std::vector<Tile>& tiles, int reduction, int tallest)
{
    struct Placed {
        Image image;
        int left = 0;
        int top = 0;
    };
    struct Sheet {
        std::vector<Placed> pieces;
        int width = 0;
        int height = 0;
    };

    std::vector<Sheet> plans;
    int left = 0;
    int top = 0;
    for (const Tile& tile : tiles) {
        Image image = reduced(tile.image, reduction);
        const int width = std::max(image.width, kNarrowestTile);
        const int height = kCaptionHeight + image.height + kGap;
        // The next row starts below the lowest tile so far, which is what the height of the plan
        // holds.
        if (!plans.empty() && left + width + kGap > kSheetWidth) {
            left = kGap;
            top = plans.back().height;
        }
        // The tile is not measured again on the new sheet, so one taller than `tallest` is placed
        // there all the same.
        if (plans.empty() || top + height > tallest) {
            plans.emplace_back();
            left = top = kGap;
        }

        Sheet& plan = plans.back();
        plan.pieces.push_back({captionOf(tile.caption, width), left, top});
        plan.pieces.push_back({std::move(image), left, top + kCaptionHeight});
        left += width + kGap;
        plan.width = std::max(plan.width, left);
        plan.height = std::max(plan.height, top + height);
    }

    std::vector<Image> sheets;
    for (const Sheet& plan : plans) {
        Image& sheet = sheets.emplace_back(Image::filled(plan.width, plan.height, kSheetColor));
        for (const Placed& piece : plan.pieces)
            paste(sheet, piece.image, piece.left, piece.top);
    }
    return sheets;
}

} // namespace screens
