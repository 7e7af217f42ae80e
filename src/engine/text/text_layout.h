#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextAlignment { Left, Centre, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

/// The characters of a UTF-8 text; each damaged sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

struct TextLine {
    std::u32string characters;
    float width = 0;
};

/// Splits a text at its line feeds and, unless `maxWidth` is 0, wherever a line would grow wider than that: at a space
/// or between two Japanese characters, and within a word only when it does not fit a line alone.
std::vector<TextLine> breakLines(std::u32string_view text, float maxWidth,
                                 const std::function<float(char32_t)>& advanceOf);

float widestLine(const std::vector<TextLine>& lines);

/// How much of the spare room goes before the text.
float alignedOffset(TextAlignment alignment, float spare);
float alignedOffset(VerticalAlignment alignment, float spare);

} // namespace engine
