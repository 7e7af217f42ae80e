#pragma once

#include <string_view>

namespace velorn {

/// Refuses emoji in what a player types: other players' devices may not be able to show them.
class VnEmojiCheckTool {
public:
    static bool checkContainEmoji(std::string_view text);
};

} // namespace velorn
