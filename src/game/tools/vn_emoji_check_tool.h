#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace velorn {

/// Refuses emoji in what a player types: other players' devices may not be able to show them.
class VnEmojiCheckTool {
public:
    static bool checkContainEmoji(std::string_view text);
    /// Appends the UTF-16 little-endian units of the one UTF-8 character: 2 bytes, or 4 for a surrogate pair. Nothing
    /// for a lead byte that no character has.
    static void ToUtf16le(std::string_view character, std::vector<std::uint8_t>& units);
};

} // namespace velorn
