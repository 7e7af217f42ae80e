/*
 * Checks that readFriendCode turns up to nine digits into a number, takes empty text as 0 and
 * gives no value for anything else.
 */
#include "game/scene/base/social/friend_code.h"

#include <gtest/gtest.h>

namespace {

using velorn::readFriendCode;

TEST(FriendCode, TakesNineDigitsAtMostAndNothingElse)
{
    // The limit counts characters, not value: 000000042 reads as 42, 0000000042 is refused.
    const struct {
        std::string_view text;
        std::optional<int> code;
    } cases[] = {
        {"104729001", 104729001},
        {"000000042", 42},
        {"7", 7},
        {"", 0},
        {"999999999", 999999999},
        {"12a", {}},
        {" 104729001", {}},
        {"-1", {}},
        // Longer runs would overflow a code; two of these even an int.
        {"1047290011", {}},
        {"0000000042", {}},
        {"99999999999999999999", {}},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(readFriendCode(text), code) << text;
}

} // namespace
