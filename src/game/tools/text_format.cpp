/*
 * Fills printf-style patterns from arguments that carry their own kind. formatArguments walks the
 * pattern, parseConversion reads what follows each percent sign, and print chooses the output by
 * the argument's kind, using the pattern's letter only where it suits. A mismatch therefore still
 * prints the value, and is reported once per call, after the whole text is built.
 */
#include "game/tools/text_format.h"

#include "engine/base/diagnostics.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace velorn {
namespace {

using Kind = FormatArgument::Kind;

/// Keeps a hostile "%999999999d" from eating the memory.
constexpr int kMaxFieldWidth = 256;

struct Conversion {
    int position = 0; ///< Counted from 1; 0 takes the next argument.
    std::string flags;
    int width = 0;
    int precision = -1;
    char letter = 0;
    std::size_t length = 0; ///< In the pattern, without the percent sign.
};

bool isOneOf(char letter, std::string_view letters)
{
    return letters.find(letter) != std::string_view::npos;
}

std::optional<Kind> kindOf(char letter)
{
    if (isOneOf(letter, "diuxXoc"))
        return Kind::Integer;
    if (isOneOf(letter, "fFeEgG"))
        return Kind::Real;
    if (letter == 's')
        return Kind::Text;
    return std::nullopt;
}

/// Reads the conversion that follows a percent sign.
std::optional<Conversion> parseConversion(std::string_view text)
{
    std::size_t at = 0;
    const auto next = [&] { return at < text.size() ? text[at] : '\0'; };
    const auto number = [&] {
        int value = 0;
        // Clamped at every digit, so a long run of digits cannot overflow the int.
        for (; next() >= '0' && next() <= '9'; ++at)
            value = std::min(value * 10 + (next() - '0'), kMaxFieldWidth);
        return value;
    };

    Conversion conversion;
    if (const int position = number(); position > 0 && next() == '$') {
        conversion.position = position;
        ++at;
    } else {
        // The digits were no position, so they are read again: in "%05d" the 0 must become a flag
        // and the 5 the width.
        at = 0;
    }
    for (; isOneOf(next(), "-+ #0"); ++at)
        conversion.flags += next();
    conversion.width = number();
    if (next() == '.') {
        ++at;
        conversion.precision = number();
    }
    // Arguments know their own size.
    while (isOneOf(next(), "hlz"))
        ++at;
    // At the end of the text this is a null character, which kindOf rejects, so a trailing percent
    // sign stays literal.
    conversion.letter = next();
    conversion.length = at + 1;
    return kindOf(conversion.letter) ? std::optional(conversion) : std::nullopt;
}

template <class Number>
std::string printNumber(const Conversion& conversion, std::string_view type, Number number)
{
    // Width and precision go in through the asterisks; a negative precision counts as none given.
    // The type must match the C type of number.
    const std::string pattern = "%" + conversion.flags + "*.*" + std::string(type);
    // The first call only measures; the second writes, with its terminator landing on the string's
    // own.
    const int length = std::snprintf(nullptr, 0, pattern.c_str(), conversion.width, conversion.precision, number);
    std::string text(std::max(length, 0), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern.c_str(), conversion.width, conversion.precision, number);
    return text;
}

std::string printText(const Conversion& conversion, std::string_view text)
{
    // Precision cuts before width pads: "%-5.2s" with "abc" gives "ab" and three spaces.
    std::string field(conversion.precision < 0 ? text : text.substr(0, conversion.precision));
    const std::string padding(std::max(conversion.width - static_cast<int>(field.size()), 0), ' ');
    return isOneOf('-', conversion.flags) ? field + padding : padding + field;
}

std::string print(const Conversion& conversion, const FormatArgument& argument)
{
    const char letter = conversion.letter;
    switch (argument.kind) {
    case Kind::Text: return letter == 's' ? printText(conversion, argument.text) : std::string(argument.text);
    case Kind::Real:
        if (kindOf(letter) == Kind::Real)
            return printNumber(conversion, {&letter, 1}, argument.real);
        return printNumber({}, "g", argument.real);
    case Kind::Integer:
        // Handled before the other integer letters, because the "ll" prefix does not go with c.
        if (letter == 'c')
            return printText(conversion, std::string(1, static_cast<char>(argument.integer)));
        if (kindOf(letter) == Kind::Integer)
            return printNumber(conversion, std::string("ll") + letter, argument.integer);
        if (kindOf(letter) == Kind::Real)
            return printNumber(conversion, {&letter, 1}, static_cast<double>(argument.integer));
        return std::to_string(argument.integer);
    }
    return {};
}

} // namespace

std::string formatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments)
{
    std::string text;
    std::size_t nextArgument = 0;
    bool mismatched = false;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const auto conversion = pattern[at] == '%' ? parseConversion(pattern.substr(at + 1)) : std::nullopt;
        if (!conversion) {
            // Both a lone percent sign and "%%" come out as one.
            text += pattern[at];
            if (pattern.substr(at).starts_with("%%"))
                ++at;
            continue;
        }
        // Stops on the conversion's letter; the loop's own step moves past it.
        at += conversion->length;
        // Explicit positions leave the running count alone: in "%2$s %s" the second conversion
        // takes the first argument.
        const std::size_t index = conversion->position > 0 ? conversion->position - 1 : nextArgument++;
        const FormatArgument* argument = index < arguments.size() ? arguments.begin() + index : nullptr;
        // A missing argument prints nothing, and an integer given to "%f" counts as a mismatch
        // although it prints as a real. Surplus arguments go unnoticed.
        mismatched |= !argument || argument->kind != kindOf(conversion->letter);
        if (argument)
            text += print(*conversion, *argument);
    }
    if (mismatched)
        engine::reportMiss("format", pattern);
    return text;
}

} // namespace velorn
