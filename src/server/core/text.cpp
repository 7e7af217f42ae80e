#include "server/core/text.h"

#include <array>
#include <utility>

namespace server {
namespace {

struct Span {
    char32_t first;
    char32_t last;

    bool holds(char32_t c) const { return c >= first && c <= last; }
};

constexpr std::array kHidden{
    Span{0x7F, 0x9F},       // delete and the second set of control characters, the next line among them
    Span{0xAD, 0xAD},       // soft hyphen
    Span{0x34F, 0x34F},     // combining grapheme joiner
    Span{0x61C, 0x61C},     // Arabic letter mark
    Span{0x115F, 0x1160},   // Hangul fillers
    Span{0x17B4, 0x17B5},   // Khmer inherent vowels
    Span{0x180B, 0x180F},   // Mongolian variation selectors and vowel separator
    Span{0x200B, 0x200F},   // zero-width space, non-joiner and joiner, direction marks
    Span{0x2028, 0x202E},   // line and paragraph separators, embeddings and overrides
    Span{0x2060, 0x206F},   // word joiner, invisible operators, isolates
    Span{0x3164, 0x3164},   // Hangul filler
    Span{0xFE00, 0xFE0F},   // variation selectors
    Span{0xFEFF, 0xFEFF},   // byte-order mark
    Span{0xFFA0, 0xFFA0},   // half-width Hangul filler
    Span{0xFFF9, 0xFFFB},   // annotation marks
    Span{0x1BCA0, 0x1BCA3}, // shorthand format controls
    Span{0x1D173, 0x1D17A}, // musical format controls
    Span{0xE0000, 0xE007F}, // tags
    Span{0xE0100, 0xE01EF}, // variation selectors
};

constexpr std::array kSpaces{
    Span{' ', ' '},       Span{0xA0, 0xA0},     Span{0x1680, 0x1680}, Span{0x2000, 0x200A},
    Span{0x202F, 0x202F}, Span{0x205F, 0x205F}, Span{0x2800, 0x2800}, Span{0x3000, 0x3000},
};

constexpr Span kCombiningAccents{0x300, 0x36F};
constexpr Span kWideAscii{0xFF01, 0xFF5E};
constexpr char32_t kWideOffset = 0xFF01 - '!';

/// Characters drawn like another, more common one.
constexpr std::pair<char32_t, char32_t> kLookAlikes[] = {
    // Capital I and small L are drawn alike by most fonts.
    {U'I', U'l'},
    // Greek
    {U'Α', U'A'},
    {U'Β', U'B'},
    {U'Ε', U'E'},
    {U'Ζ', U'Z'},
    {U'Η', U'H'},
    {U'Ι', U'l'},
    {U'Κ', U'K'},
    {U'Μ', U'M'},
    {U'Ν', U'N'},
    {U'Ο', U'O'},
    {U'Ρ', U'P'},
    {U'Τ', U'T'},
    {U'Υ', U'Y'},
    {U'Χ', U'X'},
    {U'ο', U'o'},
    {U'ν', U'v'},
    {U'ρ', U'p'},
    {U'ϲ', U'c'},
    {U'ϳ', U'j'},
    // Cyrillic
    {U'А', U'A'},
    {U'В', U'B'},
    {U'Е', U'E'},
    {U'К', U'K'},
    {U'М', U'M'},
    {U'Н', U'H'},
    {U'О', U'O'},
    {U'Р', U'P'},
    {U'С', U'C'},
    {U'Т', U'T'},
    {U'Х', U'X'},
    {U'У', U'Y'},
    {U'Ү', U'Y'},
    {U'Ѕ', U'S'},
    {U'І', U'l'},
    {U'Ӏ', U'l'},
    {U'Ј', U'J'},
    {U'Ԛ', U'Q'},
    {U'Ԝ', U'W'},
    {U'а', U'a'},
    {U'е', U'e'},
    {U'о', U'o'},
    {U'р', U'p'},
    {U'с', U'c'},
    {U'у', U'y'},
    {U'ү', U'y'},
    {U'х', U'x'},
    {U'ѕ', U's'},
    {U'і', U'i'},
    {U'ј', U'j'},
    {U'ԁ', U'd'},
    {U'ԛ', U'q'},
    {U'ԝ', U'w'},
    {U'һ', U'h'},
    {U'ӏ', U'l'},
    // Chinese characters drawn like a katakana
    {U'一', U'ー'},
    {U'力', U'カ'},
    {U'口', U'ロ'},
    {U'工', U'エ'},
    {U'二', U'ニ'},
    {U'八', U'ハ'},
    {U'夕', U'タ'},
    {U'卜', U'ト'},
};

/// Calls `visit` with each character. A broken sequence is taken byte by byte.
template <typename Visit>
void forEachCharacter(std::string_view text, Visit visit)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80         ? 1
                                   : lead >> 5 == 0x6  ? 2
                                   : lead >> 4 == 0xE  ? 3
                                   : lead >> 3 == 0x1E ? 4
                                                       : 1;
        if (at + length > text.size()) {
            visit(char32_t{lead});
            ++at;
            continue;
        }
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i)
            c = c << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        visit(c);
        at += length;
    }
}

bool isIn(const auto& spans, char32_t c)
{
    return std::ranges::any_of(spans, [c](const Span& span) { return span.holds(c); });
}

void append(std::string& text, char32_t c)
{
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | c >> 6);
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | c >> 12);
        text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | c >> 18);
        text += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

bool isBlank(std::string_view text)
{
    bool blank = true;
    forEachCharacter(text,
                     [&](char32_t c) { blank = blank && (isIn(kSpaces, c) || c == '\t' || c == '\r' || c == '\n'); });
    return blank;
}

bool hasHiddenCharacter(std::string_view text, std::string_view allowed)
{
    bool hidden = false;
    forEachCharacter(text, [&](char32_t c) {
        const bool control = c < ' ' && allowed.find(static_cast<char>(c)) == std::string_view::npos;
        hidden = hidden || control || isIn(kHidden, c);
    });
    return hidden;
}

bool hasCombiningAccent(std::string_view text)
{
    bool found = false;
    forEachCharacter(text, [&](char32_t c) { found = found || kCombiningAccents.holds(c); });
    return found;
}

std::string foldedName(std::string_view name)
{
    std::string folded;
    forEachCharacter(name, [&](char32_t c) {
        if (isIn(kSpaces, c))
            c = ' ';
        else if (kWideAscii.holds(c))
            c -= kWideOffset;
        const auto alike = std::ranges::find(kLookAlikes, c, &std::pair<char32_t, char32_t>::first);
        append(folded, alike != std::end(kLookAlikes) ? alike->second : c);
    });
    return folded;
}

} // namespace server
