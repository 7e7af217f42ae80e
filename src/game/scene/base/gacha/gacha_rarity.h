#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velorn {

/// The rarity tiers of the draw presentation. Each tier has its own flash, rarity word and appearance background, made
/// once and shared by every unit of that tier.
namespace gacha_rarity {

struct Tier {
    /// The lowest unit rarity of the tier, which names it.
    int rarity;
    std::string_view name;
    /// Added to a tag base, so that each tier's shared asset has a tag of its own.
    int offset;
};

/// The tier of a unit rarity; none outside 1 to 10.
const Tier* tierOf(int rarity);

/// "gacha_flash_%s".
std::string flashArmature(int rarity);
/// "gacha_pay_text_%s" or "gacha_free_text_%s": the lower tiers only have a free one, and R has both.
std::string textArmature(int rarity, bool paid);
/// "images/gacha_appear_bg/gacha_appear_unit_%s.qvp".
std::string appearanceBackground(int rarity);

/// The tiers that a unit shows, from the first to its own, for a roll from 0 to 99. A paid R never climbs; a free R
/// may start from N or HN.
std::vector<int> shownTiers(int rarity, bool paid, int roll);

} // namespace gacha_rarity
} // namespace velorn
