/*
 * Rejects bad characters and overlong text before converting, so the loop's largest result,
 * 999999999, fits in a 32-bit int without overflow.
 */
#include "game/scene/base/social/friend_code.h"

#include <algorithm>

namespace velorn {

std::optional<int> readFriendCode(std::string_view text)
{
    const bool digitsOnly = std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    if (!digitsOnly || text.size() > static_cast<std::size_t>(kFriendCodeDigits))
        return std::nullopt;
    int code = 0;
    for (const char digit : text)
        code = code * 10 + (digit - '0');
    return code;
}

} // namespace velorn
