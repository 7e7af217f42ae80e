/*
 * Maps unit rarities from 1 to 10 onto six tiers, and picks the assets and the climb of tiers
 * shown in a draw. The asset functions all go through tierOf(), so a rarity between two tiers uses
 * the lower one's assets. shownTiers() works from the rarity and the caller's roll alone, which
 * makes its result repeatable.
 */
#include "game/scene/base/gacha/gacha_rarity.h"

#include <array>

namespace velorn::gacha_rarity {
namespace {

// Must stay in ascending order of rarity, because tierOf() keeps the last match. An empty text
// means that the tier has no word for that kind of draw.
constexpr std::array<Tier, 6> kTiers{{
    {1, "n", 0, "gacha_free_text_n", "", "gacha_flash_n", "images/gacha_appear_bg/gacha_appear_unit_n.qvp"},
    {2, "hn", 1, "gacha_free_text_hn", "", "gacha_flash_hn", "images/gacha_appear_bg/gacha_appear_unit_hn.qvp"},
    {3, "r", 2, "gacha_free_text_r", "gacha_pay_text_r", "gacha_flash_r",
     "images/gacha_appear_bg/gacha_appear_unit_r.qvp"},
    {5, "sr", 4, "", "gacha_pay_text_sr", "gacha_flash_sr", "images/gacha_appear_bg/gacha_appear_unit_sr.qvp"},
    {7, "ssr", 6, "", "gacha_pay_text_ssr", "gacha_flash_ssr", "images/gacha_appear_bg/gacha_appear_unit_ssr.qvp"},
    {10, "le", 9, "", "gacha_pay_text_le", "gacha_flash_le", "images/gacha_appear_bg/gacha_appear_unit_le.qvp"},
}};

constexpr int kLowest = 1;
constexpr int kHighest = 10;
constexpr int kR = 3;
constexpr int kSR = 5;
constexpr int kSSR = 7;
constexpr int kLE = 10;

// Out of 100.
constexpr int kOneStepUp = 70;
constexpr int kFreeFromN = 50;
constexpr int kFreeFromHN = 80;

} // namespace

const Tier* tierOf(int rarity)
{
    if (rarity < kLowest || rarity > kHighest)
        return nullptr;
    // Rarity 4 passes tiers 1, 2 and 3 and ends on "r"; 9 ends on "ssr".
    const Tier* found = &kTiers.front();
    for (const Tier& tier : kTiers) {
        if (tier.rarity <= rarity)
            found = &tier;
    }
    return found;
}

std::string flashArmature(int rarity)
{
    const Tier* tier = tierOf(rarity);
    return tier ? std::string(tier->flash) : std::string();
}

std::string textArmature(int rarity, bool paid)
{
    const Tier* tier = tierOf(rarity);
    if (!tier)
        return {};
    // Falls back on the word that exists: a paid N gets its free word, and a free SR its paid one.
    // Only R, which has both, really follows the flag.
    return std::string(tier->payText.empty() || (!paid && !tier->freeText.empty()) ? tier->freeText : tier->payText);
}

std::string appearanceBackground(int rarity)
{
    const Tier* tier = tierOf(rarity);
    return tier ? std::string(tier->background) : std::string();
}

std::vector<int> shownTiers(int rarity, bool paid, int roll)
{
    // A roll of 70 still takes the short climb, and 71 the other one.
    const bool oneStep = roll <= kOneStepUp;
    switch (rarity) {
    case 10: return oneStep ? std::vector{kSSR, kLE} : std::vector{kSR, kSSR, kLE};
    case 7:
    case 8:
    case 9: return oneStep ? std::vector{kSR, kSSR} : std::vector{kR, kSR, kSSR};
    case 5:
    // Here a high roll shortens the climb: SR appears at once, without R before it.
    case 6: return oneStep ? std::vector{kR, kSR} : std::vector{kSR};
    case 3:
    case 4:
        if (paid || roll > kFreeFromHN)
            return {kR};
        // For a free R, a roll of 50 starts from N, 51 to 80 from HN, and 81 or more shows R
        // directly.
        return {roll <= kFreeFromN ? 1 : 2, kR};
    case 2: return {2};
    // A rarity outside 1 to 10 keeps its own number, which has no assets.
    default: return {rarity};
    }
}

} // namespace velorn::gacha_rarity
