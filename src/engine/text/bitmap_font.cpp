/*
 * Builds a font from a sheet's description and looks up its glyphs by character.
 */
#include "engine/text/bitmap_font.h"

#include "engine/render/sheet_file.h"
#include "engine/text/text_layout.h"

namespace engine {

Ref<BitmapFont> BitmapFont::load(std::string_view file)
{
    const auto sheet = SheetFile::load(file);
    if (!sheet)
        return nullptr;

    auto font = makeRef<BitmapFont>();
    font->texture_ = sheet->texture;
    font->lineHeight_ = sheet->description["line_height"].number();
    for (const auto& [name, numbers] : sheet->description["glyphs"].dictionary()) {
        // The first four numbers are the source rectangle, the next two the offset and the seventh
        // the advance.
        const Glyph glyph{rectFrom(numbers), {numbers.at(4).number(), numbers.at(5).number()}, numbers.at(6).number()};
        // A name that does not decode to exactly one character is skipped.
        if (const std::u32string characters = decodeUtf8(name); characters.size() == 1)
            font->glyphs_[characters.front()] = glyph;
    }
    return font;
}

const BitmapFont::Glyph* BitmapFont::find(char32_t character) const
{
    const auto found = glyphs_.find(character);
    return found == glyphs_.end() ? nullptr : &found->second;
}

} // namespace engine
