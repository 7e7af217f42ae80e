#pragma once

#include "game/tools/text_format.h"

namespace velorn {

/// The message table's text as it stands, percent signs included. A key without a text is reported as a miss and gives
/// an empty text.
std::string message(std::string_view key);

/// The message table's text, filled as a pattern: `message("GAME_MESS_0128", code)`.
template <class First, class... Rest>
std::string message(std::string_view key, const First& first, const Rest&... rest)
{
    return formatText(message(key), first, rest...);
}

} // namespace velorn
