/*
 * Breaks a text into lines and draws them as one textured quad, with a second quad beneath for an
 * outline. A change of style or text leads to layOut(), which drops the old textures, breaks the
 * lines and sets the node's size. The next draw() then finds no texture and paints the glyphs
 * anew, so several changes in a row cost one painting. Without a font the list of lines stays
 * empty, which keeps draw() from ever reaching the null font.
 */
#include "engine/text/label.h"

#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/text/font.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kSmallestShrunkSize = 12;
constexpr int kWidestOutline = 32;

void stamp(Image& image, const Font::Glyph& glyph, int penX, int baseline)
{
    const int left = penX + glyph.left;
    const int top = baseline - glyph.top;
    // Both loops cover just the part of the glyph that lies inside the image: with left at -2, x
    // starts at 2.
    for (int y = std::max(0, -top); y < std::min(glyph.height, image.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(glyph.width, image.width - left); ++x) {
            std::uint8_t& alpha = image.at(left + x, top + y).a;
            // Neighbouring glyphs may overlap, so the larger coverage wins and a faint edge never
            // erases a solid stroke.
            alpha = std::max(alpha, glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x]);
        }
    }
}

/// Moves a place onto whole pixels when it is drawn at its own size: text between pixels is blurred.
Rect snapped(Rect place, const Transform& matrix)
{
    if (matrix.a != 1 || matrix.d != 1 || matrix.b != 0 || matrix.c != 0)
        return place;
    // A corner that lands at 10.4 moves the place by -0.4.
    const Point corner = matrix.apply(place.origin());
    return Rect::of(place.origin() + Point{std::round(corner.x), std::round(corner.y)} - corner, place.size());
}

} // namespace

Label::Label(std::string_view text, Style style)
{
    setStyle(std::move(style));
    setText(text);
}

void Label::setStyle(Style style)
{
    // Clamped before the comparison, so that an oversized request equal to the current style after
    // clamping costs no new layout.
    style.size = std::clamp(style.size, 1, Font::kMaxSize);
    style.outlineWidth = std::clamp(style.outlineWidth, 0, kWidestOutline);
    if (style == style_)
        return;
    if (style.font != style_.font)
        font_ = Font::load(style.font);
    style_ = std::move(style);
    Label::layOut();
}

void Label::setFontSize(int size)
{
    // The change is made to a copy, because setStyle() compares with style_ and would see no
    // difference if that were edited directly.
    Style style = style_;
    style.size = size;
    setStyle(std::move(style));
}

void Label::setAlignment(TextAlignment alignment, VerticalAlignment verticalAlignment)
{
    Style style = style_;
    style.alignment = alignment;
    style.verticalAlignment = verticalAlignment;
    setStyle(std::move(style));
}

void Label::setOutline(int width, Color color)
{
    Style style = style_;
    style.outlineWidth = width;
    style.outlineColor = color;
    setStyle(std::move(style));
}

Size Label::textSize() const
{
    return {widestLine(lines_), static_cast<float>(lines_.size()) * static_cast<float>(Font::lineHeight(shownSize_))};
}

void Label::draw()
{
    Graphics& graphics = Graphics::instance();
    if (lines_.empty() || !graphics.isRasterising())
        return;
    if (!texture())
        rasterise();

    const Size text = textSize();
    const Size area = size();
    const Rect picture = texture()->bounds();
    const auto border = static_cast<float>(margin());
    // The y axis points up, and the picture is larger than the text by the border on each side.
    // With an area of 200 by 100, a centred text of 120 by 30 and a border of 9, left is 40 - 9 =
    // 31 and top is 100 - 35 + 9 = 74.
    const float left = alignedOffset(style_.alignment, area.width - text.width) - border;
    const float top = area.height - alignedOffset(style_.verticalAlignment, area.height - text.height) + border;
    const Rect place = snapped(Rect::of({left, top - picture.height}, picture.size()), drawTransform());

    const Color color = shownColor();
    if (outline_) {
        Material outline = material();
        outline.texture = outline_;
        // Drawn first, so that the text covers its middle. The product scales only the outline's
        // alpha by the node's.
        graphics.drawQuad(outline, place, picture, style_.outlineColor * kWhite.withAlpha(color.a));
    }
    graphics.drawQuad(material(), place, picture, color);
}

void Label::layOut()
{
    useTexture(nullptr);
    outline_ = nullptr;

    const Size area = style_.area;
    breakAt(style_.size);
    // Each smaller size needs its own line breaks, since narrower characters may fit on fewer
    // lines. A style that starts at 12 or below is not shrunk.
    while (style_.shrinksToFit && area.height > 0 && shownSize_ > kSmallestShrunkSize &&
           textSize().height > area.height)
        breakAt(shownSize_ - 1);

    const Size text = textSize();
    setSize({area.width > 0 ? area.width : text.width, area.height > 0 ? area.height : text.height});
}

void Label::breakAt(int size)
{
    shownSize_ = size;
    lines_.clear();
    if (font_) {
        lines_ = breakLines(decodeUtf8(text()), style_.area.width,
                            [&](char32_t character) { return font_->advance(character, size); });
    }
}

// draw() subtracts the same border that rasterise() adds, so both must take it from here. Size 24
// with an outline of 2 gives 2 + 6 + 1 = 9.
int Label::margin() const
{
    // Accents and tails reach a little beyond their line.
    return style_.outlineWidth + shownSize_ / 4 + 1;
}

void Label::rasterise()
{
    const Size text = textSize();
    const auto side = [this](float length) {
        // Text beyond the largest image side is cut off by stamp().
        return static_cast<int>(std::min<float>(length + static_cast<float>(2 * margin()), Image::kMaxSide));
    };
    const auto paint = [&](int outlineWidth) {
        Image image = Image::filled(side(text.width), side(text.height), kWhite.withAlpha(0));
        int baseline = margin() + Font::baseline(shownSize_);
        for (const TextLine& line : lines_) {
            // Lines are aligned within the widest one here; draw() aligns the whole block within
            // the area.
            float pen = static_cast<float>(margin()) + alignedOffset(style_.alignment, text.width - line.width);
            for (const char32_t character : line.characters) {
                stamp(image, font_->glyph(character, shownSize_, outlineWidth), static_cast<int>(pen), baseline);
                pen += font_->advance(character, shownSize_);
            }
            baseline += Font::lineHeight(shownSize_);
        }
        return makeRef<Texture>(std::move(image));
    };

    // Both pictures have the same size, so draw() can use one place for the two.
    useTexture(paint(0));
    if (style_.outlineWidth > 0)
        outline_ = paint(style_.outlineWidth);
}

} // namespace engine
