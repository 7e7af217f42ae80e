/*
 * Checks the player's units, decks, class-ups and items against the master records they are built
 * from. The fixture stores the unit masters and then answers with a unit list, and the tests edit,
 * sort, combine or sell those units. Sorted lists hold positions counted from one, so units a, b,
 * c and d are 1 to 4. Changes are mostly read back through loadedEntity, because the next scene
 * sees only what was stored.
 */
#include "game/app/vn_game_manager.h"
#include "game/entity/entity_test.h"
#include "game/entity/item/vn_item_entity.h"
#include "game/entity/unit/vn_class_up_entity.h"
#include "game/entity/unit/vn_dig_deck_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/entity/vn_entity_manager.h"

namespace velorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using SortType = VnDigUnitEntity::SortType;
using RARE = VnDigUnitEntity::RARE;

class UnitEntity : public EntityTest {
protected:
    UnitEntity()
    {
        // Units take name, rarity and cost from these records. The strip_rect has three numbers
        // instead of four and is read as an empty one, and the level record with grow_type 0
        // cannot be looked up.
        store<VnDigUnitMasterEntity>(R"({
            "unit_master_list": [
                {"master_id": 1, "name": "Pick", "rare": 1, "cost": 9, "icon_rect": "1,2,3,4", "strip_rect": "1,2,3"},
                {"master_id": 2, "name": "Drill", "rare": 5, "cost": 3, "class_up_conditions": "7,8"}],
            "unit_level_master_list": [{"lv": 2, "grow_type": 3, "exp": 40}, {"lv": 2, "grow_type": 0}]})");
        // Units a and d have equal values, so their order shows whether a sort keeps ties stable.
        // The text between b and c is dropped without using up a position.
        answer(units, VnAPI::UnitList, R"([
            {"id": "a", "master_id": 1, "level": 5, "vital": 100, "attack": 20, "sld": 30},
            {"id": "b", "master_id": 2, "level": 1, "vital": 10, "attack": 20},
            "no unit",
            {"id": "c", "master_id": 1, "level": 9, "vital": 50, "attack": 20},
            {"id": "d", "master_id": 1, "level": 5, "vital": 100, "attack": 20, "sld": 30}])");
    }

    VnDigUnitEntity units;
};

TEST_F(UnitEntity, AUnitIsItsMasterRecordWithThePlayersValues)
{
    const auto unit = loadedEntity<VnDigUnitEntity>().getUnitWithId("a");
    EXPECT_EQ(unit.name, "Pick");
    EXPECT_EQ(unit.level, 5);
    // Neither the answer nor the master record holds an ability, so the entity works it out from
    // the other values.
    EXPECT_EQ(unit.ability, 1550);
    EXPECT_EQ(unit.iconRect.height, 4);
    EXPECT_EQ(unit.stripRect.x, 0);
    EXPECT_THAT(units.getUnitWithId("b").classUpConditions, ElementsAre(7, 8));
    // Positions start at one, so 0 names no unit.
    EXPECT_EQ(units.getUnitWithIndex2(0), nullptr);

    const auto& master = VnEntityManager::master<VnDigUnitMasterEntity>();
    EXPECT_EQ(master.getUnitLevelMaster(3, 2)->exp, 40);
    EXPECT_EQ(master.getUnitLevelMaster(0, 2), nullptr);
    EXPECT_EQ(master.getRareString(RARE::SSRPlusPlus), "SSR++");
    EXPECT_EQ(master.getRareString(RARE{0}), "");
}

TEST_F(UnitEntity, TiesFallBackToTheChosenOrder)
{
    // Attack is 20 for all four, so only the tie rule shows. With false the list order stays; with
    // true the vitals run 10, 50, 100, 100, and a stays before d.
    EXPECT_THAT(units.getUnitIndexListWithSortType(SortType::Attack, false), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(units.getUnitIndexListWithSortType(SortType::Attack, true), ElementsAre(2, 3, 1, 4));
    // Units 3, 1 and 4 cost 9 and come before 2, which costs 3. Among the equals, c with vital 50
    // precedes a and d with 100.
    EXPECT_THAT(units.getUnitIndexListWithSortType(SortType::Cost, true), ElementsAre(3, 1, 4, 2));
    // For this type the order is the reverse of the tie rule, with vitals 100, 100, 50, 10.
    EXPECT_THAT(units.getUnitIndexListWithSortType(SortType{11}, true), ElementsAre(1, 4, 3, 2));
}

TEST_F(UnitEntity, CompositionFollowsTheLevelsFromMaterialToMaterial)
{
    units.baseUnitId = "a";
    units.materialUnitIds = {"b", "", "c"};
    EXPECT_EQ(request(units, VnAPI::UnitSynth), R"({"from":"a","to":["b","c"]})");
    // The count takes in the given rarity and those above it. Units b and c make 2 for N, and only
    // b reaches R. The blank material and the base unit are left out.
    EXPECT_EQ(units.getRareUnitValueWithSynthUnit(RARE::N), 2);
    EXPECT_EQ(units.getRareUnitValueWithSynthUnit(RARE::R), 1);

    // Unit a starts at level 5. The first material lifts it to 6 and the second to 7; level 9 does
    // not follow on 7, so it is left out and two level-ups remain. The experience 10.9 and 20 adds
    // up to 30 without the fraction, and only the first two numbers of vit are kept.
    answer(units, VnAPI::UnitSynth, R"([{"id": "a", "bonus": 1.5, "exp": 70},
        {"exp": 10.9, "levelup": {"6": {"lv": 6, "vit": [100, 110, 999]}}},
        {"exp": 20, "levelup": {"7": {"lv": 7}, "9": {"lv": 9}}}])");
    const auto synth = loadedEntity<VnDigUnitEntity>().synth;
    EXPECT_EQ(synth.bonus, 1.5f);
    EXPECT_EQ(synth.nowExp, 70);
    EXPECT_EQ(synth.addExp, 30);
    ASSERT_THAT(synth.levelUps, SizeIs(2));
    EXPECT_THAT(synth.levelUps[0].vit, ElementsAre(100, 110));
}

TEST_F(UnitEntity, SaleAndFavouriteReachTheNextScene)
{
    // An id that names no unit counts as a fresh one, of the lowest rarity.
    units.sellUnitIds = {"b", "gone", ""};
    // Here the blank id does count, unlike in a composition: b, "gone" and the blank make 3.
    EXPECT_EQ(units.getRareUnitValueWithSellUnit(RARE::N), 3);
    EXPECT_EQ(units.getRareUnitValueWithSellUnit(RARE::R), 1);

    units.sellUnitIds = {"a", "c"};
    // An answer without a body sells nothing, so all four units stay.
    answer(units, VnAPI::UnitSell, "");
    EXPECT_THAT(units.getUnitList(), SizeIs(4));
    answer(units, VnAPI::UnitSell, R"({"user": {"coin": 80}})");
    // Only the favourite changes; the vital of 100 must outlast an answer that does not mention
    // it.
    answer(units, VnAPI::UnitFavorite, R"({"id": "d", "favorite": 1})");

    for (const VnDigUnitEntity& seen : {units, loadedEntity<VnDigUnitEntity>()}) {
        // With a and c sold, b and d move up to positions 1 and 2, and the favourite d comes
        // first.
        EXPECT_THAT(seen.getUnitIndexListWithSortType(SortType::Favorite, true), ElementsAre(2, 1));
        EXPECT_EQ(seen.getUnitWithId("d").vital, 100);
        EXPECT_EQ(seen.sell.coin, 80);
        EXPECT_THAT(seen.sellUnitIds, IsEmpty());
    }
}

TEST_F(UnitEntity, DecksAreEditedSlotBySlot)
{
    VnDigDeckEntity decks;
    EXPECT_FALSE(decks.isSameUserId());
    // Decks belong to a user: the check fails before uid 42 is registered and holds for the decks
    // stored afterwards.
    VnGameManager::getInstance().getUserEntity().fetchResponseBody({{"uid", 42}}, VnAPI::UserRegist);
    decks.changeDeckUnit(1, 2, units.getUnitWithId("b"));
    decks.changeDeckUnit(1, 4, units.getUnitWithId("c"));
    decks.changeDeckUnit(1, 5, units.getUnitWithId("b"));
    decks.changeDeckUnit(1, 6, units.getUnitWithId("b"));
    decks.clearPartnerUnit();
    // The 0 keeps the place of deck 2, so the last entry is deck 3. A slot with master_id 0 is
    // empty.
    answer(decks, VnAPI::DeckList, R"({"deck": [
        {"max_cost": 30, "unit": [{"id": "a", "master_id": 1}, {"master_id": 0}]}, 0,
        {"unit": [{"id": "d", "master_id": 1}, {"id": "c", "master_id": 1}]}]})");

    auto next = loadedEntity<VnDigDeckEntity>();
    next.editDeckNo = 1;
    // Slots count from one and five ids are sent, blanks included. The list names two slots of
    // deck 1, so c, put into slot 4 earlier, is still there, while b is gone from every slot.
    EXPECT_EQ(request(next, VnAPI::DeckEdit), R"({"deck_no":1,"unit_id":["a","","","c",""]})");
    EXPECT_EQ(next.getDeck(3).units[0].name, "Pick");
    EXPECT_EQ(next.getDeck(1).maxCost, 30);
    // A deck number outside the list gives a blank deck.
    EXPECT_EQ(next.getDeck(7).maxCost, 0);
    // The id "a" stands for its master: a and c share master 1, which makes 2.
    EXPECT_EQ(next.getDeckUnitValueWithMasterId(1, "a"), 2);
    EXPECT_TRUE(next.isSameUserId());
}

TEST_F(UnitEntity, LoadingAClassUpAgainDoesNotDoubleItsMaterials)
{
    VnClassUpEntity classUp;
    answer(classUp, VnAPI::ClassUpExec, R"({"after": {"id": "z", "unit_master_id": 2}, "materials": ["m", 5, "n"]})");
    // The entity already holds the materials, so loading has to replace them; appending would give
    // four.
    classUp.load();
    EXPECT_THAT(classUp.result.materials, ElementsAre("m", "n"));
    EXPECT_EQ(classUp.result.afterUnitMasterId, 2);
}

TEST_F(UnitEntity, ItemsAndRewardsComeFromTheMasters)
{
    store<VnItemMasterEntity>(
        R"({"my_item_master_list": [{"master_id": 7, "name": "Opal", "type": 3, "recommend": "1,2,3"}]})");
    VnItemEntity items;
    answer(items, VnAPI::ItemList,
           R"([{"master_id": 8}, {"id": "i", "master_id": 7, "stack": 997, "max_stack": 999}])");
    EXPECT_THAT(items.getItemListWithType(ItemType::Any), SizeIs(1));
    EXPECT_THAT(items.getItemListWithType(ItemType::Lithograph), IsEmpty());
    // The three numbers of "1,2,3" together make one recommendation.
    EXPECT_THAT(items.getItemFromId(7).recommend, SizeIs(1));

    // 997 and 5 would be 1002, but the stack stops at 999. Taking 1000 away then ends at 0, not
    // below; without the upper limit 2 would be left.
    items.addItemValue(7, 5);
    EXPECT_TRUE(items.isCheckFullItem());
    items.subItemValue(7, 1000);
    EXPECT_EQ(items.getItemFromId(7).stack, 0);

    const auto master = loadedEntity<VnItemMasterEntity>();
    // Item names come from the item master and unit names from the unit master passed in. Item 8
    // has no record and type 11 no wording, so both give an empty text.
    const std::pair<Reward, std::string> texts[] = {
        {{7, REWARD_TYPE::Item, 3}, "Opal x3"}, {{2, REWARD_TYPE::Unit, 1}, "Drill x1"},
        {{0, REWARD_TYPE::Exp, 9}, "EXP +9"},   {{8, REWARD_TYPE::Item, 1}, ""},
        {{0, REWARD_TYPE{11}, 1}, ""},
    };
    for (const auto& [reward, text] : texts)
        EXPECT_EQ(master.getRewardContentString(reward, VnEntityManager::master<VnDigUnitMasterEntity>()), text);
}

} // namespace
} // namespace velorn
