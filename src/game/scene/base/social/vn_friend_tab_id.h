#pragma once

namespace velorn {

/// The tabs of the friend screen, as VnFllowEntity keeps the current one.
enum class VnFriendTabId { List = 1, Search = 2 };

} // namespace velorn
