/*
 * Breaks text into lines by the font's advances and draws them from the top down. Layout fills the
 * lines that drawing walks, and both treat a character without a glyph as having no width.
 */
#include "engine/text/bitmap_label.h"

#include "engine/render/graphics.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string_view text, std::string_view fontFile)
{
    setFont(BitmapFont::load(fontFile));
    setText(text);
}

void BitmapLabel::setFont(BitmapFont* font)
{
    font_ = font;
    useTexture(font ? font->texture() : nullptr);
    BitmapLabel::layOut();
}

void BitmapLabel::setMaxWidth(float width)
{
    maxWidth_ = width;
    layOut();
}

void BitmapLabel::draw()
{
    Point pen{0, size().height};
    for (const TextLine& line : lines_) {
        pen.x = alignedOffset(alignment_, size().width - line.width);
        for (const char32_t character : line.characters) {
            const BitmapFont::Glyph* glyph = font_->find(character);
            if (!glyph)
                continue;
            // The pen is at the line's top and y points up here: with the pen at 40, an offset of
            // 5 and a height of 20, the bottom edge is at 15.
            const Point corner{pen.x + glyph->offset.x, pen.y - glyph->offset.y - glyph->source.height};
            Graphics::instance().drawQuad(material(), Rect::of(corner, glyph->source.size()), glyph->source,
                                          shownColor());
            pen.x += glyph->advance;
        }
        pen.y -= font_->lineHeight();
    }
}

void BitmapLabel::layOut()
{
    if (!font_) {
        // Without lines, draw() never reaches for the missing font.
        lines_.clear();
        setSize({});
        return;
    }
    lines_ = breakLines(decodeUtf8(text()), maxWidth_, [this](char32_t character) {
        const BitmapFont::Glyph* glyph = font_->find(character);
        return glyph ? glyph->advance : 0;
    });
    setSize({widestLine(lines_), static_cast<float>(lines_.size()) * font_->lineHeight()});
}

} // namespace engine
