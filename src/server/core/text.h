#pragma once

#include <algorithm>
#include <string_view>

// Checks of what players type. The texts are valid UTF-8: the JSON reader has seen to that.

namespace server {

inline std::size_t characterCount(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

inline bool isBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

/// Whether it holds a control character that is not among `allowed`.
inline bool hasControlCharacter(std::string_view text, std::string_view allowed = {})
{
    return std::any_of(text.begin(), text.end(), [&](char c) {
        return static_cast<unsigned char>(c) < ' ' && allowed.find(c) == std::string_view::npos;
    });
}

} // namespace server
