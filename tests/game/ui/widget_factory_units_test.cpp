/*
 * Builds the factory's unit icons, cells, detail panels, decks and class-up panels from the real
 * master data and reads their labels, colours and children back. Most tests fill in a Unit by
 * hand, with values chosen so that each label can be traced to one field. Widgets whose timed
 * effects, taps or screenshots matter are put on the GUI root with show, as actions and touches
 * need a running scene; for the others it is enough to be created. Cells are filled several times
 * over, because the game reuses them.
 */
#include "engine/text/atlas_label.h"
#include "game/entity/collection/vn_collection_entity.h"
#include "game/entity/item/vn_item_entity.h"
#include "game/entity/unit/vn_class_up_entity.h"
#include "game/entity/unit/vn_dig_deck_entity.h"
#include "game/entity/unit/vn_dig_skill_entity.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/widget/vn_slider.h"
#include "game/ui/widget/vn_unit_icon_sprite.h"
#include "game/ui/widget_factory_test.h"

#include <cmath>

namespace velorn {
namespace {

using Sort = VnDigUnitEntity::SortType;

constexpr std::string_view kCell = "BaseLayout/unitIconBaseCell.qvs";

// The driver fails on any picture, armature or widget that is missing.
TEST_F(WidgetFactory, EveryMasterRowHasItsPictures)
{
    for (const auto& master : unitMasters().units) {
        EXPECT_NE(Factory::createUnitIconSprite(master.masterId), nullptr);
        // The comparison demands both halves: an aura from RPlus upwards and none below.
        EXPECT_EQ(Factory::createDigUnitCardAura(master) != nullptr, master.rare >= Factory::RARE::RPlus);
        EXPECT_EQ(Factory::createDigUnitSeatingAura(master) != nullptr, master.rare >= Factory::RARE::RPlus);
        Widget* image = Factory::createUnitCardBGImage(master);
        for (const auto set : {Factory::setUnitTopBGImage, Factory::setUnitTopIconCoverImage,
                               Factory::setUnitRarityIcon, Factory::setRaretyImage})
            set(image, master.rare);
        Factory::setUnitJobIcon(image, master.attr);
        Factory::setUnitTopIconImage(image, master.masterId);
    }
    for (const auto& item : itemMasters().items)
        Factory::createDungeonItemIcon(item.masterId);
    const auto skills = loadedEntity<VnDigSkillEntity>();
    // Empty masters would let the loops pass without having checked anything.
    ASSERT_FALSE(skills.skills.empty() || itemMasters().items.empty());
    for (const auto& skill : skills.skills)
        Factory::setSkillLabelImage(Factory::createSkillIconImage(skills, skill.masterId), skill.masterId);

    EXPECT_EQ(Factory::createUnitImagename(9999), "unit_status_000000/unit_status_000001.qvp");
    EXPECT_EQ(Factory::getUnitCutInSprite(9999), nullptr);
}

TEST_F(WidgetFactory, RareIconsGlitterForSixStepsInForty)
{
    const auto glitterOf = [&](int rarity) {
        return show(Factory::createUnitIconSprite(unitOfRarity(rarity).masterId), {100, 100})
            ->childByTag<engine::AtlasLabel>(VnUnitIconSprite::kGlitterTag);
    };
    EXPECT_EQ(glitterOf(4), nullptr);
    const engine::AtlasLabel* glitter = glitterOf(5);
    ASSERT_NE(glitter, nullptr);
    // A step lasts 0.05 seconds: 0.18 falls into step 3 counted from 0, the six steps are over by
    // 0.38, and the next round of forty steps begins at 2 seconds, shortly before 2.08.
    game.wait(0.18f);
    EXPECT_EQ(glitter->text(), "3");
    game.wait(0.2f);
    EXPECT_FALSE(glitter->isVisible());
    game.wait(1.7f);
    EXPECT_TRUE(glitter->isVisible());
}

TEST_F(WidgetFactory, CellShowsTheSortedValueAndItsMarks)
{
    Factory::Unit unit = unitOfRarity(3);
    // No two fields share a value, so the label tells which one was shown. The critical rate of
    // 1.5 is above the full scale and must be cut to 10/10.
    unit.level = 7;
    unit.vital = 41;
    unit.attack = 420;
    unit.sld = 43;
    unit.cost = 4;
    unit.crit = 1.5;
    Widget* cell = gui::loadLayout(kCell);
    // The position in this list is the sort type's number; an empty text marks a sort that shows
    // no value.
    const char* byUnitSort[] = {"", "Lv7", "41", "420", "43", "4", "10/10", "", "", "", "Lv7"};
    for (int sort = 0; const char* expected : byUnitSort) {
        Factory::setUnitIconAllStatusForUnitSort(cell, unit, Sort{sort++}, {}, {}, false);
        EXPECT_EQ(textIn(cell, "unitStatusLabel"), expected) << sort - 1;
    }
    // Friends have a numbering of their own, without a cost, so the list cannot be shared.
    const char* byFriendSort[] = {"", "", "Lv7", "41", "420", "43", "10/10", "", "", "Lv7"};
    for (int sort = 0; const char* expected : byFriendSort) {
        Factory::setUnitIconAllStatusForFriendSort(cell, unit, VnFriendEntity::SortType{sort++});
        EXPECT_EQ(textIn(cell, "unitStatusLabel"), expected) << sort - 1;
    }
    // The cell has been filled 21 times by now, and each fill has to replace the icon of the one
    // before.
    EXPECT_EQ(cell->find("unitImage")->children().size(), 1U) << "icons pile up";

    unit.level = unit.lvMax;
    // The place for the number holds one digit, so 10 appears as "0", while a real 0 hides the
    // label.
    for (const auto& [number, expected] : {std::pair{9, "9"}, {10, "0"}, {0, "(hidden)"}}) {
        Factory::setUnitIconAllStatus(cell, unit, {.holdNumber = number});
        EXPECT_EQ(textIn(cell, "unitHoldValueLabel"), expected);
    }
    EXPECT_EQ(textIn(cell, "unitStatusLabel"), "LvMAX");
}

TEST_F(WidgetFactory, DeckNumbersTakeTurns)
{
    Widget* cell = showLayout(kCell, {});
    // Decks count from 0 and their labels from 1, so these two light labels 2 and 5.
    const int decks[] = {1, 4};
    Factory::setUnitIconAllStatusForUnitSort(cell, unitOfRarity(1), Sort::Level, decks, {}, false);
    game.wait(0.6f);
    // Looks at 0.6, 2.35 and 4.1 seconds, each time while one number is fully shown and the other
    // fully gone.
    for (const bool first : {true, false, true}) {
        EXPECT_EQ(cell->find("unitPartyLabel_2")->shownColor().a, first ? 255 : 0);
        EXPECT_EQ(cell->find("unitPartyLabel_5")->shownColor().a, first ? 0 : 255);
        game.wait(1.75f);
    }

    // The cell is filled again when the unit leaves a deck, and its pulses start over rather than add up.
    const int left[] = {1};
    // Filled twice in a row; a second pulse on the same badge would show as an action count of 2.
    for (int fill = 0; fill < 2; ++fill)
        Factory::setUnitIconAllStatusForUnitSort(cell, unitOfRarity(1), Sort::Level, left, {}, true);
    EXPECT_FALSE(cell->find("unitPartyLabel_5")->isVisible());
    for (const char* badge : {"unitParty", "unitPartyLabel_2", "unitCostover"})
        EXPECT_EQ(cell->find(badge)->runningActionCount(), 1) << badge;
}

TEST_F(WidgetFactory, APictureThatCannotBeFoundIsNotScaledToFit)
{
    game.expectMiss("file: item_icon/item_99999.qvp");
    Widget* holder = showLayout(kCell, {});
    const Widget* icon = Factory::createDungeonItemIcon(99999, holder);
    // Fitting divides by the picture's size, and a picture that was not found may have none, which
    // would make the scale infinite or not a number.
    EXPECT_TRUE(std::isfinite(icon->scaleX()) && std::isfinite(icon->scaleY()));
}

TEST_F(WidgetFactory, DetailShowsValuesExperienceAndSkills)
{
    Factory::Unit unit = unitOfRarity(7);
    unit.level = 5;
    unit.vital = 77;
    unit.attack = 1234;
    // Stars stand for whole tenths, so 0.35 lights three of ten.
    unit.crit = 0.35;
    unit.skillIds = {10006, 17};
    const int from = unitMasters().getUnitLevelMaster(unit.lvGrowType, 5)->exp;
    const int to = unitMasters().getUnitLevelMaster(unit.lvGrowType, 6)->exp;
    // Thirty points into level 5, so what remains to level 6 is the distance between the two
    // thresholds less 30.
    unit.exp = from + 30;

    Widget* detail = show(Factory::createUnitDetailWidget(unit, false), {});
    show(Factory::createUnitDetailEntryWidget(unit), {0, 470});
    EXPECT_EQ(textIn(detail, "hpValueLabel"), "77");
    EXPECT_EQ(textIn(detail, "critValueLabel"), "★★★☆☆☆☆☆☆☆");
    EXPECT_EQ(textIn(detail, "nextLevelValueLabel"), std::to_string(to - from - 30));
    EXPECT_EQ(textIn(detail, "skill01Panel/skillCostValueLabel"), "35");
    EXPECT_EQ(textIn(detail, "skill01Panel/skillCoolTimeValueLabel"), "10.00");
    EXPECT_EQ(textIn(detail, "skill02Panel/skillNameLabel"), "Parting Gift");
    game.wait(1.2f);
    game.screenshot("widgets/unit_detail");

    unit.level = unit.lvMax;
    unit.skillIds = {};
    // With true the panel shows the unit's starting values, hence vitMin instead of the 77 set
    // above. At the highest level nothing is left to gain, and without skills the name reads
    // "None" and the cost is hidden.
    detail = Factory::createUnitDetailWidget(unit, true);
    EXPECT_EQ(textIn(detail, "hpValueLabel"), std::to_string(unit.vitMin));
    EXPECT_EQ(textIn(detail, "nextLevelValueLabel"), "0");
    EXPECT_EQ(textIn(detail, "skill01Panel/skillNameLabel"), "None");
    EXPECT_EQ(textIn(detail, "skillCostValueLabel"), "(hidden)");
}

TEST_F(WidgetFactory, DeckIconsKeepTheirSlotsAndTakeTaps)
{
    int tapped = -1;
    // The 0 leaves the third slot empty without moving up the units behind it. Tags are slot
    // numbers from 0, so the fourth panel reports 3.
    const int masterIds[] = {1, 3, 0, 5, 7};
    Widget* deck = Factory::createDeckWidget(masterIds, [&](Widget* icon, gui::Event) { tapped = icon->tag(); });
    show(deck, {70, 600});
    EXPECT_TRUE(deck->find("unitPanel03")->children().empty());
    game.tap(*deck->find("unitPanel04"));
    EXPECT_EQ(tapped, 3);

    auto& decks = entity<VnDigDeckEntity>();
    ask(entity<VnDigUnitEntity>(), VnAPI::UnitList);
    ask(decks, VnAPI::DeckList);
    EXPECT_FALSE(Factory::createDeckWidget(decks, 0)->find("unitPanel01")->children().empty());
    // A deck number without a deck gives empty panels and no failure.
    EXPECT_TRUE(Factory::createDeckWidget(decks, 6)->find("unitPanel01")->children().empty());
}

TEST_F(WidgetFactory, ClassUpMarksWhatIsLacking)
{
    auto& units = entity<VnDigUnitEntity>();
    ask(units, VnAPI::UnitList);
    const Factory::Unit& own = units.getUnitList().at(0);
    VnClassUpEntity classUps;
    auto& recipe = classUps.recipes.emplace_back();
    recipe.unitId = own.unitId;
    // One coin more than the account has, so the price must turn red.
    recipe.coin = user.getCoin() + 1;
    // Three states of a material: the first is held in full, 2 of 2; the second is known to the
    // collection but not held, so its picture is greyed and the count still shown; the third is
    // unknown to the collection and keeps its count hidden.
    recipe.conditions = {{.id = 70002, .required = 2}, {.id = 70006, .required = 3}, {.id = 70013, .required = 1}};
    VnItemEntity items;
    items.items = {items.getItemMasterFromId(70002)};
    items.items[0].stack = 2;
    VnCollectionEntity collection;
    collection.jewels.entries = {{.mid = 70002}, {.mid = 70006}};

    Widget* panel = show(Factory::createClassUpMaterialWidget(classUps, user, items, collection, own.unitId), {24, 20});
    EXPECT_EQ(panel->find("needCoinValueLabel")->color(), (engine::Color{255, 0, 0}));
    EXPECT_EQ(panel->find("unitPanel01/ItemImage")->shownColor(), engine::kWhite);
    EXPECT_EQ(panel->find("unitPanel02/ItemImage")->shownColor(), (engine::Color{166, 166, 166}));
    EXPECT_EQ(textIn(panel, "unitPanel02/CountLabel"), "x3");
    EXPECT_EQ(textIn(panel, "unitPanel03/CountLabel"), "(hidden)");
    // Given a unit of the account, the panel shows that unit's own values; given just a master, as
    // in the next check, it shows the master's lowest ones.
    EXPECT_EQ(gui::find<gui::TextWidget>(Factory::createClassUpWidget(units, 0, false, {}, own.unitId), "hpValueLabel")
                  ->text(),
              std::to_string(own.vital));
    EXPECT_EQ(textIn(show(Factory::createClassUpWidget(units, 4, true, {}, {}), {376, 240}), "attackValueLabel"),
              std::to_string(unitMasters().getUnitMasterFromId(4).atkMin));

    const int decks[] = {2};
    // Ten cells in two rows of five, one for each rarity. Cells 1 to 5 each get one mark: in a
    // deck, selected, held as number 2, dimmed, and over the cost. The favourite value runs
    // through 0, 1 and 2.
    for (int index = 0; index < 10; ++index) {
        Factory::Unit unit = unitOfRarity(index + 1);
        unit.favorite = index % 3;
        Factory::setUnitIconAllStatusForUnitSort(
            showLayout(kCell, {static_cast<float>(12 + index % 5 * 134), index < 5 ? 1100.0f : 960.0f}), unit,
            Sort::Level, std::span(decks).first(index == 1 ? 1 : 0),
            {.selected = index == 2, .held = index == 3, .holdNumber = index == 3 ? 2 : 0, .dimmed = index == 4},
            index == 5);
    }
    show(VnSlider::create(), {700, 1090})->setup();
    game.wait(0.9f);
    game.screenshot("widgets/unit_cells");
}

} // namespace
} // namespace velorn
