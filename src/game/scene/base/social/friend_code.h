#pragma once

#include <optional>
#include <string_view>

namespace velorn {

/// A friend code, which is also an invitation code, has nine digits.
inline constexpr int kFriendCodeDigits = 9;

/// The code in a typed or pasted text of digits alone, leading zeros allowed; 0 for an empty text. None for any other
/// character, and for a run longer than a code, which might not fit in a number.
std::optional<int> readFriendCode(std::string_view text);

} // namespace velorn
