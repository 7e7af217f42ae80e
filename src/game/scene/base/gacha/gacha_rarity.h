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
    std::string_view freeText;
    /// The lower tiers have only a free word.
    std::string_view payText;
    std::string_view flash;
    std::string_view background;
};

/// The tier of a unit rarity; none outside 1 to 10.
const Tier* tierOf(int rarity);

// Empty outside 1 to 10.
std::string flashArmature(int rarity);
/// R has a word for either kind of draw; the tiers below it only the free one, and those above only the paid one.
std::string textArmature(int rarity, bool paid);
std::string appearanceBackground(int rarity);

/// The tiers that a unit shows, from the first to its own, for a roll from 0 to 99. A paid R never climbs; a free R
/// may start from N or HN.
std::vector<int> shownTiers(int rarity, bool paid, int roll);

} // namespace gacha_rarity
} // namespace velorn
