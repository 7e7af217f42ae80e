/*
 * Decodes UTF-8, breaks it into measured lines and works out how far aligned text is shifted.
 * breakLines() first splits at line feeds, then takes one line after another from each paragraph,
 * with firstLineLength() choosing the cut. Widths come from the caller's function, so nothing here
 * depends on a font.
 */
#include "engine/text/text_layout.h"

#include <utf8.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {
namespace {

/// From here on, scripts are written without spaces between words.
constexpr char32_t kFirstUnspaced = 0x2E80;
constexpr std::u32string_view kNeverStartALine = U"、。，．！？）」』】ー…ぁぃぅぇぉっゃゅょァィゥェォッャュョ";

bool mayBreakBetween(char32_t before, char32_t after)
{
    // A space stays with the word before it, and closing marks and small kana stay with the
    // character they follow.
    if (after == U' ' || kNeverStartALine.find(after) != std::u32string_view::npos)
        return false;
    return before == U' ' || before >= kFirstUnspaced || after >= kFirstUnspaced;
}

/// How many characters of a paragraph make its first line; at least one. Spaces may hang over the edge.
std::size_t firstLineLength(std::u32string_view paragraph, float maxWidth,
                            const std::function<float(char32_t)>& advanceOf)
{
    // With characters 10 wide and a limit of 35, "ab cd" passes the limit at "d" or before: "c"
    // sets lastBreak to 3 and brings the width to 40, so the line is "ab " and "cd" is left.
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i]))
            lastBreak = i;
        width += advanceOf(paragraph[i]);
        // Without an earlier break the word itself is cut. The test on i lets even a character
        // wider than the limit through, so that breakLines() always moves on.
        if (width > maxWidth && i > 0 && paragraph[i] != U' ')
            return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

} // namespace

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string characters;
    const char* next = text.data();
    const char* const end = next + text.size();
    while (next != end) {
        const char* const damaged = utf8::find_invalid(next, end);
        // The unchecked conversion is allowed because find_invalid() has just vouched for this
        // run.
        utf8::unchecked::utf8to32(next, damaged, std::back_inserter(characters));
        if (damaged == end)
            break;
        characters += U'\uFFFD';
        next = damaged + 1;
    }
    return characters;
}

std::vector<TextLine> breakLines(std::u32string_view text, float maxWidth,
                                 const std::function<float(char32_t)>& advanceOf)
{
    std::vector<TextLine> lines;
    // A start equal to the size still counts, so "a\n" gives two lines, the second one empty. An
    // empty text gives none.
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        std::u32string_view rest = text.substr(start, end - start);
        // Runs at least once, so that a blank paragraph keeps its line.
        do {
            std::u32string_view line = maxWidth > 0 ? rest.substr(0, firstLineLength(rest, maxWidth, advanceOf)) : rest;
            rest.remove_prefix(line.size());
            // Only a wrapped line loses its trailing spaces; the last line of a paragraph keeps
            // them in its width.
            while (!rest.empty() && line.ends_with(U' '))
                line.remove_suffix(1);

            float width = 0;
            for (const char32_t character : line)
                width += advanceOf(character);
            lines.push_back({std::u32string(line), width});
        } while (!rest.empty());
        start = end + 1;
    }
    return lines;
}

float widestLine(const std::vector<TextLine>& lines)
{
    // An empty list has no largest element to read.
    return lines.empty() ? 0 : std::ranges::max_element(lines, {}, &TextLine::width)->width;
}

float alignedOffset(TextAlignment alignment, float spare)
{
    // Rounded down to stay on whole pixels: a spare of 35 gives 17, and an overflow of 5, which is
    // a spare of -5, gives -3.
    return alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Centre ? std::floor(spare / 2) : spare;
}

float alignedOffset(VerticalAlignment alignment, float spare)
{
    return alignment == VerticalAlignment::Top      ? 0
           : alignment == VerticalAlignment::Middle ? std::floor(spare / 2)
                                                    : spare;
}

} // namespace engine
