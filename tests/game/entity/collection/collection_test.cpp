/*
 * Feeds server answers and master files to the collection and treasure entities and reads the
 * result back, partly from a copy loaded out of storage. An answer is filed under the category or
 * type set on the entity when it arrives, so what a list holds depends on the field set before it.
 */
#include "game/entity/collection/vn_collection_entity.h"
#include "game/entity/collection/vn_treasure_entity.h"
#include "game/entity/entity_test.h"

namespace velorn {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

using CollectionEntity = EntityTest;
using TreasureEntity = EntityTest;

TEST_F(CollectionEntity, ReplacesOnlyTheCategoryThatWasAskedFor)
{
    using Type = VnCollectionEntity::COLLECTION_TYPE;
    VnCollectionEntity book;
    // An answer under the value 5 is kept nowhere, and the empty answer after the loop clears the
    // monsters again.
    for (const Type type : {Type::Jewel, Type::Monster, Type{5}}) {
        book.category = type;
        answer(book, VnAPI::CollectionList, R"({"now": 1, "max": 9, "collections": [{"collection_id": 2, "mid": 70002,
                                                                                     "num": 4}]})");
    }
    book.category = Type::Monster;
    answer(book, VnAPI::CollectionList, "");

    const auto saved = loadedEntity<VnCollectionEntity>();
    EXPECT_THAT(saved.getListFromType(Type::Jewel), FieldsAre(1, 9, ElementsAre(FieldsAre(2, 70002, 4))));
    for (const Type type : {Type::Unit, Type::Monster, Type{5}})
        EXPECT_THAT(saved.getListFromType(type), FieldsAre(0, 0, testing::IsEmpty()));
}

TEST_F(TreasureEntity, FillsTheListOfItsTypeAndSpotsGachaRewards)
{
    constexpr auto kSeries = R"({"treasureseries": [{"id": 3, "is_tradable": "true", "unread": "true",
        "rewards": [{"id": 4, "type": 7}, {"id": 5, "type": 7}, {"id": 6, "type": 4}],
        "treasures": [{"id": 31, "num": 2}]}]})";
    VnTreasureEntity treasures;
    // No type is set yet, so this answer goes into no list; the second one lands with the
    // vehicles.
    answer(treasures, VnAPI::TreasureList, kSeries);
    treasures.type = TreasureType::Vehicle;
    answer(treasures, VnAPI::TreasureList, kSeries);

    EXPECT_FALSE(treasures.getTreasureInfoList(TreasureType::None));
    EXPECT_TRUE(treasures.getTreasureInfoList(TreasureType::Article)->empty());
    const auto* series = treasures.getTreasureInfoFromId(TreasureType::Vehicle, 3);
    ASSERT_TRUE(series);
    // The text "true" sets unread but not isTradable. Rewards of type 7 mark a gacha, and the
    // later of the two, 5, gives its id.
    EXPECT_EQ(std::tuple(series->isTradable, series->unread, series->hasGacha, series->gachaId),
              std::tuple(false, true, true, 5));
    EXPECT_THAT(series->treasures, ElementsAre(FieldsAre(2, 31)));
}

TEST_F(TreasureEntity, FindsASeriesByItsPartsAndRewards)
{
    // The key info_count holds the parts of a series, a figure of a trade and the count of a
    // reward. Series 1 lists part 31 as a number and is passed over for series 2.
    installMaster<VnTreasureMasterEntity>(R"({"series": [{"id": 1, "info_count": [31]}, {"id": 2, "info_count": ["31"],
        "trade_rewards": [{"info_count": 4, "reward": [{"id": 900, "type": 4, "info_count": 2}]}]}]})");

    const auto master = loadedEntity<VnTreasureMasterEntity>();
    const auto* series = master.getSeriesInfo(2);
    ASSERT_TRUE(series);
    EXPECT_EQ(master.getSeriesInfoByPartId(31), series) << "only texts count as part ids";
    EXPECT_EQ(master.getSeriesInfoByReward(900), series);
    EXPECT_THAT(series->tradeRewards, ElementsAre(FieldsAre(4, ElementsAre(Reward{900, REWARD_TYPE::Item, 2}))));
    // A key that the input lacked is not written out either.
    EXPECT_FALSE((*master.encodeToDictionary())["series"].at(0).dictionary().contains("trade_conditions"));
}

} // namespace
} // namespace velorn
