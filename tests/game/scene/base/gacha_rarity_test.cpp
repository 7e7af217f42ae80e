/*
 * Checks which tiers a draw shows on its way up to its rarity, and which asset names belong to a
 * tier. Neighbouring rarities share a tier, so 9 ends on 7 and 4 on 3.
 */
#include "game/scene/base/gacha/gacha_rarity.h"

#include <gtest/gtest.h>

namespace velorn::gacha_rarity {
namespace {

struct Climb {
    int rarity;
    bool paid;
    int roll;
    std::vector<int> tiers;
};

TEST(GachaRarity, EachRarityClimbsFromTheTiersThatItsRollGives)
{
    // Rolls sit on both sides of each limit. Paid rarity 5 climbs from 3 at 70 but shows 5 at once
    // at 71; unpaid rarity 3 starts from 1 up to 50, from 2 up to 80, and from itself above.
    const Climb climbs[] = {
        {5, true, 70, {3, 5}},   {6, true, 71, {5}},         {7, false, 0, {5, 7}},  {9, true, 99, {3, 5, 7}},
        {10, true, 70, {7, 10}}, {10, true, 71, {5, 7, 10}}, {3, true, 0, {3}},      {4, true, 99, {3}},
        {3, false, 50, {1, 3}},  {4, false, 51, {2, 3}},     {3, false, 80, {2, 3}}, {3, false, 81, {3}},
        {2, false, 0, {2}},      {1, true, 0, {1}},          {0, true, 0, {0}},
    };
    for (const Climb& climb : climbs) {
        EXPECT_EQ(shownTiers(climb.rarity, climb.paid, climb.roll), climb.tiers)
            << "rarity " << climb.rarity << " paid " << climb.paid << " roll " << climb.roll;
    }
}

TEST(GachaRarity, TiersShareTheirAssetsAndOnlyRHasTwoWords)
{
    EXPECT_EQ(flashArmature(8), "gacha_flash_ssr");
    EXPECT_EQ(appearanceBackground(4), "images/gacha_appear_bg/gacha_appear_unit_r.qvp");
    // Paid or free matters for 3 and 4 alone: 2 stays free though paid, 5 stays pay though free.
    EXPECT_EQ(textArmature(3, true), "gacha_pay_text_r");
    EXPECT_EQ(textArmature(4, false), "gacha_free_text_r");
    EXPECT_EQ(textArmature(2, true), "gacha_free_text_hn");
    EXPECT_EQ(textArmature(5, false), "gacha_pay_text_sr");
    EXPECT_EQ(tierOf(9)->offset, 6);
    EXPECT_EQ(tierOf(10)->offset, 9);
    // Outside 1 to 10 there is no tier, so tierOf needs a null check.
    for (const int outside : {0, 11, -3}) {
        EXPECT_EQ(tierOf(outside), nullptr);
        EXPECT_EQ(flashArmature(outside), "");
        EXPECT_EQ(textArmature(outside, true), "");
    }
}

} // namespace
} // namespace velorn::gacha_rarity
