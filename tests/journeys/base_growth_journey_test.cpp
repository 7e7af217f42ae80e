/*
 * Plays the unit growth screens from end to end: composing units, classing one up, and going from
 * the jewel list to the map. The fixture puts units straight into the server's state, enters the
 * game, writes the choice of units into the saved selections and opens the screen under test. From
 * there the tests act through taps and compare what the labels showed with what the entities hold
 * afterwards. Labels have to be read before the tap that leaves their screen.
 */
#include "driver/base_game.h"
#include "game/entity/unit/vn_class_up_entity.h"
#include "server/core/context.h"
#include "server/player/units.h"

#include <gtest/gtest.h>

namespace velorn {
namespace {

using Status = kVnBaseStatus;

constexpr int kTamsin = 1;
constexpr int kLampwarden = 2;
constexpr int kShovelSquire = 9;
constexpr int kCandleNovice = 10;

class GrowthBaseJourney : public testing::Test, public test::BaseGame {
protected:
    // The id is filled in by the lambda and returned right after, so this relies on edit running
    // it before it returns. Called before enter, it makes the unit part of what the game finds on
    // entry.
    VnID give(int masterId, int level = 1)
    {
        VnID id;
        edit([&](server::Context& context) { id = server::addUnit(context, masterId, level).id; });
        return id;
    }

    /// Opens the composition screen for a new Tamsin, as the unit list would.
    VnID compose(const std::vector<int>& materials, int baseLevel = 2)
    {
        const VnID base = give(kTamsin, baseLevel);
        std::vector<VnID> ids;
        ids.reserve(materials.size());
        for (const int masterId : materials)
            ids.push_back(give(masterId, 3));
        // Units are created before entering, and the selections are written and saved before the
        // screen opens, because the composition screen takes its base and materials from them.
        enter();
        selections().selectBaseUnitId = base;
        // Ids and master ids are paired by index, so both lists must keep the order in which the
        // units were given.
        for (std::size_t i = 0; i < ids.size(); ++i)
            selections().setMaterialUnit(ids[i], materials[i]);
        selections().save();
        open(Status::Composition);
        return base;
    }

    // std::stoi throws when a label doesn't start with a number, and it stops at the first
    // character that isn't a digit, so "1,800" would read as 1.
    int number(std::string_view label) { return std::stoi(textOf(label)); }

    // The panel accepting touches is the sign that the effect is over; until then the closing tap
    // would do nothing. The function returns void because ASSERT_TRUE needs that, and a timeout
    // ends only this helper, not the calling test.
    void awaitFinish()
    {
        ASSERT_TRUE(waitUntil([this] { return widgetInSight("Panel_18")->isTouchEnabled(); }));
    }

    void openClassUp(const VnID& unit)
    {
        enter();
        selections().selectBaseUnitId = unit;
        selections().save();
        open(Status::ClassUpBaseList);
        open(Status::ClassUp);
    }
};

TEST_F(GrowthBaseJourney, FiveMaterialsGiveWhatThePreviewSaidWhileTheEffectIsWatched)
{
    const VnID base = compose({kShovelSquire, kShovelSquire, kCandleNovice, kCandleNovice, kCandleNovice});
    screenshot("growth/composition");
    const int coins = user().getCoin();
    const int before = number("nowExpValueLabel");
    // The two squires share the base's job and give 450 each instead of 300, so the preview reads
    // 900 + 900 = 1800.
    EXPECT_EQ(number("expValueLabel"), 2 * 450 + 3 * 300) << "the same job counts half as much again";
    EXPECT_EQ(number("baseLevelUpPanel/moneyValueLabel"), 5 * 2 * 100);

    tapWidget("startButton");
    ASSERT_TRUE(reaches(Status::CompositionEffect));
    // Six waits of 1.62 seconds follow the effect for almost ten seconds. After each one a tap and
    // the back key are tried, and neither may cut the effect short.
    for (const char* moment : {"fly_out", "gather", "spiral", "spiral_late", "grade", "gauge"}) {
        wait(1.62f);
        screenshot(std::string("growth/effect_") + moment);
        tap({360, 640});
        pressBack();
        EXPECT_EQ(status(), Status::CompositionEffect) << moment;
    }
    awaitFinish();
    screenshot("growth/effect_end");
    const int shownLevel = number("afterLvValueLabel");
    const float bonus = entity<VnDigUnitEntity>().synth.bonus;

    tap({360, 640});
    ASSERT_TRUE(reaches(Status::CompositionMaterialList));
    const auto grown = entity<VnDigUnitEntity>().getUnitWithId(base);
    // The preview leaves out the bonus drawn for this composition. With a bonus of 1.5, for
    // instance, the unit would gain 1800 * 1.5 = 2700; the cast drops any fraction.
    EXPECT_EQ(grown.exp, before + static_cast<int>(1800 * bonus));
    EXPECT_EQ(grown.level, shownLevel);
    // The account is fetched again so that the coins compared are the server's, which should have
    // fallen by the 1000 previewed.
    request(VnAPI::UserData);
    EXPECT_EQ(user().getCoin(), coins - 1000);
}

TEST_F(GrowthBaseJourney, ARareMaterialIsAskedAboutAndASkipEndsOnTheSameValues)
{
    const VnID base = compose({kShovelSquire, kTamsin});
    tapWidget("startButton");
    wait(0.3f);
    screenshot("growth/rare_material");
    tapWidget("yesButton");
    ASSERT_TRUE(reaches(Status::CompositionEffect));
    tapWidget("skipButton");
    awaitFinish();
    const int level = number("afterLvValueLabel");
    const int attack = number("afterAttackValueLabel");

    tap({360, 640});
    ASSERT_TRUE(reaches(Status::CompositionMaterialList));
    EXPECT_EQ(entity<VnDigUnitEntity>().getUnitWithId(base).level, level);
    EXPECT_EQ(entity<VnDigUnitEntity>().getUnitWithId(base).attack, attack);
}

TEST_F(GrowthBaseJourney, ABaseThatReachesItsHighestLevelIsChosenAnew)
{
    // Level 19 is one below this unit's maximum, so two materials are enough to fill it. A full
    // base can take no more, hence the base list at the end instead of the material list.
    compose({kShovelSquire, kShovelSquire}, 19);
    tapWidget("startButton");
    ASSERT_TRUE(reaches(Status::CompositionEffect));
    wait(1.5f);
    tapWidget("skipButton");
    awaitFinish();
    EXPECT_EQ(number("afterLvValueLabel"), 20);
    tap({360, 640});
    EXPECT_TRUE(reaches(Status::CompositionBaseList));
}

TEST_F(GrowthBaseJourney, OnlyAUnitAtItsMaximumClassesUp)
{
    const VnID young = give(kTamsin, 19);
    const VnID ready = give(kTamsin, 20);
    openClassUp(young);
    tapWidget("startButton");
    EXPECT_TRUE(shows(message("GAME_MESS_0048")));

    openClassUp(ready);
    const gui::Widget* skill = widgetInSight("skillImage01");
    // The skill's name is up only while the finger is down, so press and lift are separate steps
    // with a check after each.
    press(skill->toWorld(skill->size().centre()));
    EXPECT_NE(widgetInSight("skillNameLabel"), nullptr);
    lift({});
    EXPECT_EQ(widgetInSight("skillNameLabel"), nullptr);
    screenshot("growth/class_up");

    // The unit to come has its card too.
    tap(*widgetInSight("classUp_after_unit/unitIconBaseCell"));
    ASSERT_TRUE(reaches(Status::DetailOfClassUpMaterial));
    EXPECT_EQ(selections().selectDetailUnitMasterId, kLampwarden);
    EXPECT_TRUE(shows("Lampwarden Tamsin"));
    tapWidget("backButton");
    // Coming back from the detail leads to the status that keeps the chosen base, not to the plain
    // class up status used on the way in.
    ASSERT_TRUE(reaches(Status::ClassUpWithBase));

    tapWidget("startButton");
    ASSERT_TRUE(reaches(Status::ClassUpEffect));
    for (const char* moment : {"drop", "spiral", "pillar"}) {
        wait(2.9f);
        screenshot(std::string("growth/class_up_") + moment);
    }
    ASSERT_TRUE(reaches(Status::DetailAfterClassUp));
    EXPECT_EQ(entity<VnDigUnitEntity>().getUnitWithId(selections().selectDetailUnitId).masterId, kLampwarden);
    EXPECT_TRUE(shows("Lampwarden Tamsin"));
}

TEST_F(GrowthBaseJourney, TheJewelListLeadsToTheMap)
{
    // The map data is loaded first, since the jewel list is opened here without any visit to the
    // map.
    request(VnAPI::MapMaps, VnEntityId::Map);
    request(VnAPI::MapList, VnEntityId::Map);
    open(Status::JewelList);
    screenshot("growth/jewels");
    tapWidget("PanelItemCell1");
    wait(0.3f);
    screenshot("growth/jewel_dialog");
    tapWidget("yesButton");
    EXPECT_TRUE(scenes().isNowMapController());
    EXPECT_EQ(entity<VnFllowEntity>().selectedItemId, 70001);
}

} // namespace
} // namespace velorn
