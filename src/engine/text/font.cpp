/*
 * Loads scalable fonts through FreeType and turns characters into advances and coverage bitmaps,
 * each computed once per key and then kept. Both go through select(), which picks the face, sets
 * the size and loads the character into that face's glyph slot. The slot is shared, so its result
 * must be used before the next selection.
 */
#include "engine/text/font.h"

#include "engine/base/diagnostics.h"
#include "engine/io/files.h"
#include "engine/text/text_layout.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The font's own line spacing leaves room for stacked accents, which is far too airy for buttons and dialogs.
constexpr float kLineHeightPerPoint = 7.0f / 6;
constexpr float kBaselinePerPoint = 0.93f;

constexpr std::string_view kSymbolFont = "fonts/symbols.ttf";

/// FreeType counts in 64ths of a pixel.
constexpr int kUnitsPerPixel = 64;

FT_Library library()
{
    // Never closed, since fonts are freed as late as the process's exit.
    static FT_Library shared = [] {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        return opened;
    }();
    return shared;
}

void thicken(FT_Glyph& shape, int outline)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library(), &stroker) != 0)
        return;
    // The radius is in 64ths too: an outline of 2 becomes 128 and grows the shape by 2 pixels on
    // each side.
    FT_Stroker_Set(stroker, static_cast<FT_Fixed>(outline) * kUnitsPerPixel, FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps the outer border, which gives a grown shape rather than a hollow ring, and frees the
    // shape it replaces.
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Font::Glyph copyOf(const FT_BitmapGlyphRec& rendered)
{
    const FT_Bitmap& bitmap = rendered.bitmap;
    Font::Glyph glyph{rendered.left, rendered.top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    for (std::ptrdiff_t row = 0; row < glyph.height; ++row) {
        // Rows are copied one by one because the pitch may exceed the width; the copy has no
        // padding.
        const std::uint8_t* start = bitmap.buffer + row * bitmap.pitch;
        glyph.coverage.insert(glyph.coverage.end(), start, start + glyph.width);
    }
    return glyph;
}

} // namespace

Font* Font::load(std::string_view file)
{
    // Fonts stay here once loaded, so callers get a pointer they do not own. A failed load is not
    // remembered and is tried again next time.
    static std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts;
    if (const auto known = fonts.find(file); known != fonts.end())
        return known->second.get();

    auto bytes = Files::instance().read(file);
    if (!bytes)
        return nullptr;
    std::unique_ptr<Font> font(new Font(std::move(*bytes)));
    if (!font->face_ || !FT_IS_SCALABLE(font->face_)) {
        reportMiss("unreadable", file);
        return nullptr;
    }
    return fonts.emplace(file, std::move(font)).first->second.get();
}

Font::Font(std::string bytes) : bytes_(std::move(bytes))
{
    // FreeType reads from these bytes without copying them, so they must stay in place for as long
    // as the face is open.
    FT_New_Memory_Face(library(), reinterpret_cast<const FT_Byte*>(bytes_.data()), static_cast<FT_Long>(bytes_.size()),
                       0, &face_);
}

Font::~Font()
{
    if (face_)
        FT_Done_Face(face_);
}

int Font::lineHeight(int size)
{
    // Size 24 gives a line of 28 pixels with the baseline 22 below its top.
    return static_cast<int>(std::lround(static_cast<float>(size) * kLineHeightPerPoint));
}

int Font::baseline(int size)
{
    return static_cast<int>(std::lround(static_cast<float>(size) * kBaselinePerPoint));
}

float Font::advance(char32_t character, int size)
{
    // A character that cannot be loaded is stored as well, with an advance of 0, and is not tried
    // again.
    const auto [entry, isNew] = advances_.try_emplace({character, size});
    // Rounded to whole pixels: 870 units are 13.6 pixels and become 14.
    if (FT_Face face = isNew ? select(character, size) : nullptr)
        entry->second = std::round(static_cast<float>(face->glyph->advance.x) / kUnitsPerPixel);
    return entry->second;
}

float Font::measure(std::string_view text, int size)
{
    float width = 0;
    for (const char32_t character : decodeUtf8(text))
        width += advance(character, size);
    return width;
}

const Font::Glyph& Font::glyph(char32_t character, int size, int outline)
{
    const auto [entry, isNew] = glyphs_.try_emplace({character, size, outline});
    if (isNew)
        entry->second = render(character, size, outline);
    return entry->second;
}

FT_Face Font::faceWith(char32_t character) const
{
    // Index 0 means that the face lacks the character. The symbol font is asked only then, and if
    // it has no glyph either, the font's own face supplies its missing-character shape.
    if (FT_Get_Char_Index(face_, character) != 0 || Files::instance().fullPath(kSymbolFont).empty())
        return face_;
    const Font* symbols = load(kSymbolFont);
    return symbols && FT_Get_Char_Index(symbols->face_, character) != 0 ? symbols->face_ : face_;
}

FT_Face Font::select(char32_t character, int size) const
{
    // Control characters such as line breaks have no shape and take no width.
    if (character < U' ')
        return nullptr;
    FT_Face face = faceWith(character);
    const bool loaded = FT_Set_Pixel_Sizes(face, 0, std::clamp(size, 1, kMaxSize)) == 0 &&
                        FT_Load_Char(face, character, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) == 0;
    return loaded ? face : nullptr;
}

Font::Glyph Font::render(char32_t character, int size, int outline) const
{
    FT_Face face = select(character, size);
    FT_Glyph shape = nullptr;
    // FT_Get_Glyph makes a separate copy, so thickening it leaves the face's slot alone.
    if (!face || FT_Get_Glyph(face->glyph, &shape) != 0)
        return {};
    if (outline > 0)
        thicken(shape, outline);
    Glyph glyph;
    // On success the bitmap replaces the outline in the same variable and the outline is freed; on
    // failure the outline stays. Either way one release below is right.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        glyph = copyOf(*reinterpret_cast<FT_BitmapGlyph>(shape));
    FT_Done_Glyph(shape);
    return glyph;
}

} // namespace engine
