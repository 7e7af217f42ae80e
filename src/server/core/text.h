#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// Checks of what players type. The texts are valid UTF-8: the JSON reader has seen to that.

namespace server {

inline std::size_t characterCount(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

/// Nothing but spaces, of any width, and line breaks.
bool isBlank(std::string_view text);

/// Whether it holds a character that shows nothing, or moves or hides what is around it: a control character that is
/// not among `allowed`, a zero-width space or joiner, a direction mark or override, a byte-order mark, a filler.
bool hasHiddenCharacter(std::string_view text, std::string_view allowed = {});

/// Whether it holds a combining accent. The keyboards give accented letters whole, and the same letter made of two
/// characters would look like a name that is already taken.
bool hasCombiningAccent(std::string_view text);

/// The form in which two names that look alike are the same: every space is a plain one, wide Latin letters and
/// digits are plain ones, and the Greek, Cyrillic and Chinese characters that are drawn like a Latin letter or a
/// katakana are that letter.
std::string foldedName(std::string_view name);

} // namespace server
