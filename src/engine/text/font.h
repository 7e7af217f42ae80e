#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct FT_FaceRec_;

namespace engine {

/// A TrueType or OpenType font. Sizes are in points, which are pixels. Characters are set without kerning, so a text
/// is exactly as wide as its characters together. Those that the font lacks, such as stars and arrows, come from
/// "fonts/symbols.ttf" when there is such a file.
class Font {
public:
    /// How much each pixel of a character is covered, row by row from the top.
    struct Glyph {
        /// From the pen to the left edge, and from the baseline up to the top edge.
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> coverage;
    };

    static constexpr int kMaxSize = 512;

    /// Loaded once and kept. Reports a miss and answers none when the file is absent or damaged.
    static Font* load(std::string_view file);

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    /// The distance between two lines, and from the top of a line to its baseline.
    static int lineHeight(int size);
    static int baseline(int size);

    /// How far a character moves the pen, in whole points.
    float advance(char32_t character, int size);
    /// The width of a UTF-8 text set on one line.
    float measure(std::string_view text, int size);
    /// A character, thickened all round by `outline` points.
    const Glyph& glyph(char32_t character, int size, int outline = 0);

private:
    explicit Font(std::string bytes);

    /// The face that has the character, or else this font's own, which then shows its mark for a missing one.
    FT_FaceRec_* faceWith(char32_t character) const;
    /// The face with the character loaded into its slot; none when there is nothing to show.
    FT_FaceRec_* select(char32_t character, int size) const;
    Glyph render(char32_t character, int size, int outline) const;

    /// FreeType reads from these for as long as the face lives.
    std::string bytes_;
    FT_FaceRec_* face_ = nullptr;
    std::map<std::pair<char32_t, int>, float> advances_;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs_;
};

} // namespace engine
