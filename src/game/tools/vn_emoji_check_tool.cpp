#include "game/tools/vn_emoji_check_tool.h"

#include "game/tools/vn_string_tool.h"

#include <algorithm>

namespace velorn {
namespace {

struct Range {
    char32_t first;
    char32_t last;

    bool contains(char32_t character) const { return character >= first && character <= last; }
};

constexpr Range kPictographs{0x1D000, 0x1F77F};
constexpr Range kSymbols{0x2100, 0x27BF};
/// Those of the symbols that count as ordinary text.
constexpr std::u32string_view kOrdinary = U"\u2600\u2601\u2614\u26A1\u26C4\u274C\u2753\u2757\u2764\u2796\u2797\u27A1";
constexpr std::u32string_view kOtherEmoji = U"\u20E3\u2B1B\u2B1C\u3297\u3299";

bool isEmoji(char32_t character)
{
    if (kSymbols.contains(character))
        return kOrdinary.find(character) == std::u32string_view::npos;
    return kPictographs.contains(character) || kOtherEmoji.find(character) != std::u32string_view::npos;
}

} // namespace

bool VnEmojiCheckTool::checkContainEmoji(std::string_view text)
{
    return std::ranges::any_of(VnStringTool::codePoints(text), isEmoji);
}

} // namespace velorn
