#include "game/scene/base/gacha/gacha_rarity.h"

#include "game/tools/text_format.h"

#include <array>

namespace velorn::gacha_rarity {
namespace {

constexpr std::array<Tier, 6> kTiers{{
    {1, "n", 0},
    {2, "hn", 1},
    {3, "r", 2},
    {5, "sr", 4},
    {7, "ssr", 6},
    {10, "le", 9},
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
    return tier ? formatText("gacha_flash_%s", tier->name) : std::string();
}

std::string textArmature(int rarity, bool paid)
{
    const Tier* tier = tierOf(rarity);
    if (!tier)
        return {};
    const bool payWord = tier->rarity > kR || (tier->rarity == kR && paid);
    return formatText(payWord ? "gacha_pay_text_%s" : "gacha_free_text_%s", tier->name);
}

std::string appearanceBackground(int rarity)
{
    const Tier* tier = tierOf(rarity);
    return tier ? formatText("images/gacha_appear_bg/gacha_appear_unit_%s.qvp", tier->name) : std::string();
}

std::vector<int> shownTiers(int rarity, bool paid, int roll)
{
    const bool oneStep = roll <= kOneStepUp;
    switch (rarity) {
    case 10: return oneStep ? std::vector{kSSR, kLE} : std::vector{kSR, kSSR, kLE};
    case 7:
    case 8:
    case 9: return oneStep ? std::vector{kSR, kSSR} : std::vector{kR, kSR, kSSR};
    case 5:
    case 6: return oneStep ? std::vector{kR, kSR} : std::vector{kSR};
    case 3:
    case 4:
        if (paid || roll > kFreeFromHN)
            return {kR};
        return {roll <= kFreeFromN ? 1 : 2, kR};
    case 2: return {2};
    // A rarity outside 1 to 10 keeps its own number, which has no assets.
    default: return {rarity};
    }
}

} // namespace velorn::gacha_rarity
