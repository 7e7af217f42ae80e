/*
 * Turns a line of text into SVG path data from the outlines of the font. letter() loads one glyph
 * at a time in font units, and FreeType walks its outline through the callbacks in kPenStrokes,
 * which append scaled commands to the Pen. The width gathered so far is where the next glyph
 * starts. One Typeface, opened by the first call, serves all later ones, and its glyph slot is
 * overwritten by each load.
 */
#include "packer/art/lettering.h"

#include "common/settings.h"
#include "packer/art/expression.h"

#include <ft2build.h>
#include <utf8cpp/utf8.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <stdexcept>

namespace packer {
namespace {

class Typeface {
public:
    // If this throws, the static in letter() stays uninitialised and the next call tries again.
    Typeface()
    {
        const std::string file(common::settings::kFontFile);
        if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, file.c_str(), 0, &face_) != 0)
            throw std::runtime_error("cannot open " + file);
    }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    // Releasing the library also releases the face opened from it. A copy would release both
    // twice, hence the deleted copies.
    ~Typeface() { FT_Done_FreeType(library_); }

    double unitsPerEm() const { return face_->units_per_EM; }

    /// In font units; valid until the next call.
    FT_GlyphSlot glyph(const std::string& character)
    {
        const FT_UInt index = FT_Get_Char_Index(face_, utf8::peek_next(character.begin(), character.end()));
        if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE) != 0)
            throw std::runtime_error("the font has no '" + character + "'");
        return face_->glyph;
    }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

struct Pen {
    Lettering result;
    double scale = 1;
    double baseline = 0;

    template <char kCommand, typename... Points>
    static int draw(void* self, Points... points)
    {
        Pen& pen = *static_cast<Pen*>(self);
        // FreeType does not report the end of a contour, so each new one closes the one before it,
        // across glyphs too. letter() closes the last.
        pen.result.path += kCommand == 'M' && !pen.result.path.empty() ? "ZM" : std::string(1, kCommand);
        for (const FT_Vector* point : {points...})
            pen.result.path += coordinate(pen.result.width + static_cast<double>(point->x) * pen.scale) +
                               coordinate(pen.baseline - static_cast<double>(point->y) * pen.scale);
        // Any other value would stop the walk through the outline.
        return 0;
    }

    // The trailing space separates the numbers of the path.
    static std::string coordinate(double value) { return fromNumber(std::round(value * 100) / 100) + ' '; }
};

using Point = const FT_Vector*;

constexpr FT_Outline_Funcs kPenStrokes = {
    [](Point to, void* pen) { return Pen::draw<'M'>(pen, to); },
    [](Point to, void* pen) { return Pen::draw<'L'>(pen, to); },
    [](Point via, Point to, void* pen) { return Pen::draw<'Q'>(pen, via, to); },
    [](Point first, Point second, Point to, void* pen) { return Pen::draw<'C'>(pen, first, second, to); },
};

} // namespace

Lettering letter(std::string_view text, double size)
{
    static Typeface typeface;
    Pen pen{.scale = size / typeface.unitsPerEm()};
    // Moves the baseline down by half a capital. With size 20, 1000 units to the em and an H 700
    // high, the scale is 0.02 and the baseline 7, so the H reaches from -7 to 7.
    pen.baseline = static_cast<double>(typeface.glyph("H")->metrics.height) * pen.scale / 2;
    for (const std::string& character : splitCharacters(text)) {
        FT_GlyphSlot glyph = typeface.glyph(character);
        FT_Outline_Decompose(&glyph->outline, &kPenStrokes, &pen);
        pen.result.width += static_cast<double>(glyph->metrics.horiAdvance) * pen.scale;
    }
    // A text of spaces has a width but no outline, and its path stays empty.
    if (!pen.result.path.empty())
        pen.result.path += 'Z';
    return pen.result;
}

std::vector<std::string> splitCharacters(std::string_view text)
{
    std::vector<std::string> characters;
    for (auto next = text.begin(); next != text.end();) {
        const auto start = next;
        // Steps over one whole character and throws on malformed UTF-8.
        utf8::next(next, text.end());
        characters.emplace_back(start, next);
    }
    return characters;
}

} // namespace packer
