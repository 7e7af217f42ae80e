#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velorn {

/// Operations on UTF-8 text that never cut a character apart, and the game's number formats.
class VnStringTool {
public:
    /// The text's characters, each as long as its lead byte announces.
    static std::vector<std::string_view> characters(std::string_view text);
    /// The same as code points; a damaged character reads as U+FFFD.
    static std::u32string codePoints(std::string_view text);

    /// Without white space, the ideographic space included, at either end.
    static std::string trim(std::string_view text);
    /// Empty pieces count, so there is always at least one.
    static std::vector<std::string> split(std::string_view text, char separator);
    /// The leading number of each piece, or 0.
    static std::vector<int> splitInt(std::string_view text, char separator);
    static std::string replaceString(std::string_view text, char from, char to);
    /// Without any `removed`.
    static std::string chompString(std::string_view text, char removed);

    /// True for an empty text too.
    static bool isDigit(std::string_view text);
    static bool isContainNonNumeric(std::string_view text) { return !isDigit(text); }
    /// The digits alone.
    static std::string extractionNumber(std::string_view text);
    static int countCharFromString(std::string_view text, char counted);
    /// The number of empty lines: line feeds right after a line feed.
    static int countLineBreakFromString(std::string_view text);

    /// A friend code in three groups of three digits.
    static std::string make9DigitString(int number);
    /// With separators between the thousands.
    static std::string makeDigitString(int number);
    /// A line feed, then the text in lines of at most `maxWidth` points of the mail font.
    static std::string createMailString(std::string_view text, int maxWidth);

    /// Turns backslash-u escapes into characters. False, with `out` untouched, for bad digits or a stray surrogate.
    static bool decode_unicode_escape_to_utf8(std::string_view text, std::string& out);
};

} // namespace velorn
