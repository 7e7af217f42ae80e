/*
 * Builds the fixed list of package names, expanding the numbered families in a loop and taking the
 * other names from a literal list.
 */
#include "common/asset_packages.h"

namespace common {
namespace {

// `digits` must not be less than the length of the last number, because the padding is an unsigned
// difference. With 5 digits and a count of 9, "anim_" gives "anim_00000" to "anim_00008".
void appendNumbered(std::vector<std::string>& names, const std::string& prefix, std::size_t digits, int count)
{
    for (int i = 0; i < count; ++i) {
        const std::string number = std::to_string(i);
        names.push_back(std::string(prefix).append(digits - number.size(), '0').append(number));
    }
}

std::vector<std::string> listPackages()
{
    // 9 + 25 + 41 + 9 + 1 names make up the header's 85.
    std::vector<std::string> names;
    appendNumbered(names, "anim_", 5, 9);
    for (const char* name :
         {"BaseLayout", "demo",       "dig",          "dig_layout", "dungeon_bg",     "dungeon_block",
          "effect",     "enemy",      "help",         "html",       "images",         "item_icon",
          "jewel",      "map",        "monster_icon", "ranking",    "repo",           "screen_anim",
          "skill_icon", "skill_name", "sysm",         "title",      "unit_detail_bg", "unit_detail_rarity",
          "unit_icof"})
        names.emplace_back(name);
    appendNumbered(names, "unit_status_", 6, 41);
    appendNumbered(names, "unit_top_icon_", 6, 9);
    names.emplace_back("unit_top_rarity");
    return names;
}

} // namespace

const std::vector<std::string>& assetPackageNames()
{
    // Built at the first call and then kept, so the returned reference stays valid.
    static const std::vector<std::string> names = listPackages();
    return names;
}

} // namespace common
