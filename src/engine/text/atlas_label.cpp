/*
 * Lays out and draws one line of text from a grid of equal cells. A character's distance from the
 * first one gives its cell, and the same test against the cell count decides what is drawn and
 * what is reported. The atlas must be set before a layout can check characters.
 */
#include "engine/text/atlas_label.h"

#include "engine/base/diagnostics.h"
#include "engine/render/graphics.h"
#include "engine/render/texture_cache.h"

namespace engine {

AtlasLabel::AtlasLabel(std::string_view text, std::string_view pictureFile, Size cell, char firstCharacter)
{
    setAtlas(TextureCache::instance().load(pictureFile), cell, firstCharacter);
    setText(text);
}

void AtlasLabel::setAtlas(Texture* texture, Size cell, char firstCharacter)
{
    useTexture(texture);
    cell_ = cell;
    firstCharacter_ = firstCharacter;
    AtlasLabel::layOut();
}

void AtlasLabel::draw()
{
    if (!texture() || cell_.width < 1 || cell_.height < 1)
        return;
    // Rounds down, so a partial cell at the right edge does not count: a width of 100 with cells
    // of 32 gives 3 columns.
    const int columns = static_cast<int>(texture()->size().width / cell_.width);

    Rect place = Rect::of({}, cell_);
    for (const char character : text()) {
        // Compared as unsigned bytes, so that those above 127 do not turn negative where char is
        // signed.
        const int index = static_cast<unsigned char>(character) - static_cast<unsigned char>(firstCharacter_);
        if (index >= 0 && index < cellCount()) {
            // With 4 columns and '0' first, '7' has index 7 and lies in row 1, column 3.
            const int row = index / columns;
            const Point corner{static_cast<float>(index % columns) * cell_.width,
                               static_cast<float>(row) * cell_.height};
            Graphics::instance().drawQuad(material(), place, Rect::of(corner, cell_), shownColor());
        }
        // Moves on even when nothing was drawn, so the later characters keep their places.
        place.x += cell_.width;
    }
}

int AtlasLabel::cellCount() const
{
    if (!texture() || cell_.width < 1 || cell_.height < 1)
        return 0;
    return static_cast<int>(texture()->size().width / cell_.width) *
           static_cast<int>(texture()->size().height / cell_.height);
}

void AtlasLabel::layOut()
{
    setSize({static_cast<float>(text().size()) * cell_.width, cell_.height});
    // A strip that lacks a character would quietly show a gap where a digit or a unit should stand.
    if (cellCount() == 0)
        return;
    for (const char character : text()) {
        const int index = static_cast<unsigned char>(character) - static_cast<unsigned char>(firstCharacter_);
        if (character != ' ' && (index < 0 || index >= cellCount()))
            reportMiss("glyph", texture()->name() + " '" + std::string(1, character) + "'");
    }
}

} // namespace engine
