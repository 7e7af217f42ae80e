/*
 * Walks a UTF-8 text character by character, converts each one longer than a byte to UTF-16 bytes,
 * and stops at the first that falls in an emoji range. The number of bytes decides the test: four
 * mean a surrogate pair, checked against the pictographs, and two mean a single unit, checked by
 * isEmoji(). A rejected lead byte gives no bytes and so counts as no emoji.
 */
#include "game/tools/vn_emoji_check_tool.h"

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

/// A character of the Basic Multilingual Plane.
bool isEmoji(char32_t character)
{
    // Inside the symbol range everything is an emoji except the listed exceptions; outside it only
    // the listed characters are.
    if (kSymbols.contains(character))
        return kOrdinary.find(character) == std::u32string_view::npos;
    return kOtherEmoji.find(character) != std::u32string_view::npos;
}

std::size_t characterLength(unsigned char lead)
{
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

char32_t unitAt(const std::vector<std::uint8_t>& units, std::size_t index)
{
    // Low byte first, matching the order in which ToUtf16le() writes. `index` counts bytes, so the
    // second unit of a pair is at 2.
    return units[index] | units[index + 1] << 8;
}

} // namespace

bool VnEmojiCheckTool::checkContainEmoji(std::string_view text)
{
    while (!text.empty()) {
        // substr() stops at the end of the text, so a character cut short there yields a shorter
        // piece and the loop still ends.
        const std::string_view character = text.substr(0, characterLength(static_cast<unsigned char>(text[0])));
        text.remove_prefix(character.size());
        if (character.size() == 1)
            continue;
        std::vector<std::uint8_t> units;
        ToUtf16le(character, units);
        if (units.size() == 4) {
            // Joins the pair again: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600,
            // which is a pictograph.
            const char32_t point = 0x10000 + ((unitAt(units, 0) - 0xD800) << 10) + (unitAt(units, 2) - 0xDC00);
            if (kPictographs.contains(point))
                return true;
        } else if (units.size() == 2 && isEmoji(unitAt(units, 0))) {
            return true;
        }
    }
    return false;
}

void VnEmojiCheckTool::ToUtf16le(std::string_view character, std::vector<std::uint8_t>& units)
{
    if (character.empty())
        return;
    const auto lead = static_cast<unsigned char>(character[0]);
    if (lead > 0xF4)
        return;
    // The payload bits of the lead byte, by character length; each following byte adds six more.
    const unsigned char kLeadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
    char32_t point = lead & kLeadBits[characterLength(lead) - 1];
    for (const char following : character.substr(1))
        point = point << 6 | (static_cast<unsigned char>(following) & 0x3F);

    const auto put = [&units](char32_t unit) {
        units.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        units.push_back(static_cast<std::uint8_t>(unit >> 8 & 0xFF));
    };
    if (point >= 0x10000) {
        // A pair carries 20 bits, the upper ten in the first unit and the lower ten in the second,
        // once 0x10000 is taken off.
        point -= 0x10000;
        put(0xD800 | point >> 10);
        put(0xDC00 | (point & 0x3FF));
    } else {
        put(point);
    }
}

} // namespace velorn
