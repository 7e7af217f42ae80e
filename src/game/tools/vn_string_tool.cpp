#include "game/tools/vn_string_tool.h"

#include "engine/text/font.h"
#include "game/tools/messages.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>

namespace velorn {
namespace {

constexpr int kThousand = 1000;
constexpr int kMailFontSize = 30;
constexpr std::string_view kEscape = "\\u";
constexpr std::size_t kEscapeLength = 6;
constexpr unsigned kHighSurrogates = 0xD800;
constexpr unsigned kLowSurrogates = 0xDC00;
constexpr unsigned kSurrogateCount = 0x400;
constexpr unsigned kFirstSupplementary = 0x10000;

// Needs a text that is not empty. The length comes from the lead byte alone and is clamped to what
// is left, so the following bytes are not checked here.
std::string_view firstCharacter(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    return text.substr(0, lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4);
}

template <class Visitor>
void forEachCharacter(std::string_view text, Visitor visit)
{
    while (!text.empty()) {
        const std::string_view character = firstCharacter(text);
        visit(character);
        text.remove_prefix(character.size());
    }
}

bool isWhiteSpace(std::string_view character)
{
    // Besides the ASCII blanks this accepts the full-width space U+3000, which is three bytes long
    // and therefore compared as a whole.
    return character.find_first_of(" \t\v\r\n") == 0 || character == "\u3000";
}

bool isDigitCharacter(std::string_view character)
{
    return character.front() >= '0' && character.front() <= '9';
}

/// Takes one escape off the front of the text.
std::optional<unsigned> takeCodeUnit(std::string_view& text)
{
    // The length test keeps the four digits below inside the text.
    if (!text.starts_with(kEscape) || text.size() < kEscapeLength)
        return std::nullopt;
    unsigned unit = 0;
    const char* end = text.data() + kEscapeLength;
    // from_chars() stops at the first character that is no hex digit, so fewer than four digits
    // leave it short of `end`. The text is shortened only after success.
    if (std::from_chars(text.data() + kEscape.size(), end, unit, 16).ptr != end)
        return std::nullopt;
    text.remove_prefix(kEscapeLength);
    return unit;
}

bool isSurrogate(unsigned unit, unsigned first)
{
    return unit >= first && unit < first + kSurrogateCount;
}

/// Takes one escape, or the two of a surrogate pair.
std::optional<unsigned> takeCodePoint(std::string_view& text)
{
    const auto unit = takeCodeUnit(text);
    // A low half may only follow a high one, so on its own it is an error.
    if (!unit || isSurrogate(*unit, kLowSurrogates))
        return std::nullopt;
    if (!isSurrogate(*unit, kHighSurrogates))
        return unit;
    const auto low = takeCodeUnit(text);
    if (!low || !isSurrogate(*low, kLowSurrogates))
        return std::nullopt;
    return kFirstSupplementary + (*unit - kHighSurrogates) * kSurrogateCount + (*low - kLowSurrogates);
}

} // namespace

std::vector<std::string_view> VnStringTool::characters(std::string_view text)
{
    std::vector<std::string_view> all;
    forEachCharacter(text, [&](std::string_view character) { all.push_back(character); });
    return all;
}

std::u32string VnStringTool::codePoints(std::string_view text)
{
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string points;
    forEachCharacter(text, [&](std::string_view character) {
        // Validity is checked first because peek_next() throws on a broken sequence. A broken
        // piece becomes one replacement character, so the result has as many entries as
        // characters().
        const bool valid = utf8::is_valid(character.begin(), character.end());
        points += valid ? utf8::peek_next(character.begin(), character.end()) : kReplacement;
    });
    return points;
}

std::string VnStringTool::trim(std::string_view text)
{
    const char* begin = nullptr;
    const char* end = nullptr;
    forEachCharacter(text, [&](std::string_view character) {
        if (isWhiteSpace(character))
            return;
        if (!begin)
            begin = character.data();
        // The end moves only past visible characters, so inner blanks stay and trailing ones are
        // left out: " a b " gives "a b".
        end = character.data() + character.size();
    });
    return begin ? std::string(begin, end) : std::string();
}

std::vector<std::string> VnStringTool::split(std::string_view text, char separator)
{
    // Starts with one piece, so there is always one more piece than separators: "a,,b" gives "a",
    // "" and "b", and an empty text gives one empty piece.
    std::vector<std::string> pieces(1);
    for (const char byte : text) {
        if (byte == separator)
            pieces.emplace_back();
        else
            pieces.back() += byte;
    }
    return pieces;
}

std::vector<int> VnStringTool::splitInt(std::string_view text, char separator)
{
    std::vector<int> numbers;
    // A piece that does not start with a number counts as 0, so positions still match those of
    // split().
    for (const std::string& piece : split(text, separator))
        numbers.push_back(std::atoi(piece.c_str()));
    return numbers;
}

std::string VnStringTool::replaceString(std::string_view text, char from, char to)
{
    std::string result;
    forEachCharacter(text, [&](std::string_view character) {
        // Compares whole characters, so a longer character is copied untouched even if one of its
        // bytes equals `from`.
        result += character == std::string_view(&from, 1) ? std::string_view(&to, 1) : character;
    });
    return result;
}

std::string VnStringTool::chompString(std::string_view text, char removed)
{
    std::string result;
    forEachCharacter(text, [&](std::string_view character) {
        if (character != std::string_view(&removed, 1))
            result += character;
    });
    return result;
}

bool VnStringTool::isDigit(std::string_view text)
{
    // The sizes agree only if no character was dropped. An empty text passes as well.
    return extractionNumber(text).size() == text.size();
}

std::string VnStringTool::extractionNumber(std::string_view text)
{
    std::string digits;
    forEachCharacter(text, [&](std::string_view character) {
        if (isDigitCharacter(character))
            digits += character;
    });
    return digits;
}

int VnStringTool::countCharFromString(std::string_view text, char counted)
{
    int count = 0;
    forEachCharacter(text, [&](std::string_view character) { count += character.front() == counted; });
    return count;
}

int VnStringTool::countLineBreakFromString(std::string_view text)
{
    int count = 0;
    std::string_view previous;
    forEachCharacter(text, [&](std::string_view character) {
        // Counts a line break only when another stands right before it, which amounts to the empty
        // lines between texts: "a\nb" gives 0 and "a\n\n\nb" gives 2.
        count += character == "\n" && previous == "\n";
        previous = character;
    });
    return count;
}

std::string VnStringTool::make9DigitString(int number)
{
    // 12345678 is passed on as 12, 345 and 678. The last modulo on the first group drops anything
    // from a billion up.
    return message("GAME_PARAM_3_INTS", number / kThousand / kThousand % kThousand, number / kThousand % kThousand,
                   number % kThousand);
}

std::string VnStringTool::makeDigitString(int number)
{
    std::string groups;
    // Widened before the sign is removed, since the smallest int has no positive counterpart of
    // its own type.
    long long rest = std::llabs(number);
    // Groups are split off from the right and put in front of the earlier ones: 1234567 yields
    // 567, then 234, and the remaining 1 is written without padding.
    for (; rest >= kThousand; rest /= kThousand)
        groups.insert(0, message("GAME_PARAM_C_03INT", rest % kThousand));
    return (number < 0 ? "-" : "") + std::to_string(rest) + groups;
}

std::string VnStringTool::createMailString(std::string_view text, int maxWidth)
{
    engine::Font* font = engine::Font::load("fonts/game.ttf");
    const auto widthOf = [font](std::string_view part) {
        // Without a font every width is 0 and the wrapping below is skipped, so only the text's
        // own line breaks remain.
        return font ? static_cast<int>(font->measure(part, kMailFontSize)) : 0;
    };
    std::string lines = "\n";
    // The result begins with a line break, so the first line starts at index 1. `lineStart` must
    // follow each later break, as it tells whether a space belongs to the current line.
    std::size_t lineStart = lines.size();
    int lineWidth = 0;
    const auto breakAt = [&](std::size_t place) {
        lines.insert(place, 1, '\n');
        lineStart = place + 1;
    };
    forEachCharacter(text, [&](std::string_view character) {
        if (character == "\n") {
            lines += character;
            lineStart = lines.size();
            lineWidth = 0;
            return;
        }
        const int width = widthOf(character);
        lineWidth += width;
        if (font && lineWidth > maxWidth) {
            // A word that does not fit begins the next line, unless it fills a line by itself.
            const std::size_t space = lines.rfind(' ');
            // A space that overflows is replaced by the break, so it does not open the next line.
            if (character == " ") {
                breakAt(lines.size());
                lineWidth = 0;
                return;
            }
            // A space before `lineStart` belongs to a finished line and must not be turned into a
            // break again.
            if (space != std::string::npos && space >= lineStart) {
                lines[space] = '\n';
                lineStart = space + 1;
                // The moved word is measured again, and the current character added, as it is not
                // appended yet. At 10 per character and a limit of 50, "ab cde" overflows at "e":
                // "cd" moves down and the new width is 20 + 10 = 30.
                lineWidth = widthOf(std::string_view(lines).substr(lineStart)) + width;
            } else {
                breakAt(lines.size());
                lineWidth = width;
            }
        }
        lines += character;
    });
    return lines;
}

bool VnStringTool::decode_unicode_escape_to_utf8(std::string_view text, std::string& out)
{
    // Collected aside, so `out` keeps its old content when a bad escape ends the decoding.
    std::string decoded;
    while (!text.empty()) {
        if (!text.starts_with(kEscape)) {
            decoded += text.front();
            text.remove_prefix(1);
        } else if (const auto codePoint = takeCodePoint(text)) {
            // The unchecked form suffices, since takeCodePoint() lets no lone surrogate through
            // and a pair reaches at most 0x10FFFF.
            utf8::unchecked::append(*codePoint, std::back_inserter(decoded));
        } else {
            return false;
        }
    }
    out = std::move(decoded);
    return true;
}

} // namespace velorn
