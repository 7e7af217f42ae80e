/*
 * Checks how the ranking entity finds the player's own row, remembers the rank of the visit before
 * and joins titles to rows. The own row is the one with the uid of the shared user entity, so that
 * uid is set before a list arrives. Ranks pass from one entity to the next through storage, which
 * loadedEntity reads.
 */
#include "game/app/vn_game_manager.h"
#include "game/entity/entity_test.h"
#include "game/entity/social/vn_ranking_entity.h"
#include "game/entity/user/vn_user_entity.h"

namespace velorn {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

using RankingEntity = EntityTest;

TEST_F(RankingEntity, ComparesTheOwnRankWithThatOfTheLastVisit)
{
    VnGameManager::getInstance().getUserEntity().decodeJson(R"({"uid": 7})");
    VnRankingEntity first;
    answer(first, VnAPI::RankingList, R"({"main": {"ranking": [{"uid": 7, "rank": 15}]}})");

    auto ranking = loadedEntity<VnRankingEntity>();
    // The text "gap" is dropped, so uid 7 has index 1 and position 2, counted from one. Titles are
    // joined by uid: both of uid 7 reach its row, the one without an icon with 0. The rest_time of
    // 59 is kept as 60.
    answer(ranking, VnAPI::RankingList, R"({"status": 1, "sub": [{"uid": 7, "caption": "Swift", "icon": 2}, {"uid": 3},
        {"uid": 7, "caption": "Deep"}], "main": {"rest_time": 59, "ranking": [{"uid": 3, "rank": 1}, "gap",
        {"uid": 7, "rank": 12, "score": "340", "user": {"name": "Ada"}, "unit": {"master_id": 5}}]}})");
    EXPECT_EQ(std::tuple(ranking.myPosition, ranking.previousRank, ranking.myRank, ranking.restTime),
              std::tuple(2, 15, 12, 60));
    EXPECT_EQ(loadedEntity<VnRankingEntity>().myRank, 12);
    ASSERT_TRUE(ranking.getOrderData(1));
    // FieldsAre matches every member in declaration order, so adding or moving a member of the row
    // breaks this check.
    EXPECT_THAT(*ranking.getOrderData(1),
                FieldsAre(7, 12, 5, "Ada", "340", ElementsAre(FieldsAre(7, "Swift", 2), FieldsAre(7, "Deep", 0))));

    // With no main part the rows, titles and own rank stay, but the rank to compare with is reset.
    answer(ranking, VnAPI::RankingResult, R"({"status": 2})");
    EXPECT_EQ(std::tuple(ranking.previousRank, ranking.myRank, ranking.orders.size(), ranking.honors.size()),
              std::tuple(VnRankingEntity::kNoRank, 12, 2, 3));

    answer(ranking, VnAPI::RankingResult, R"({"main": {"ranking": [{"uid": 7, "rank": 9}]}})");
    ASSERT_TRUE(ranking.getOrderData(0));
    EXPECT_TRUE(ranking.getOrderData(0)->honors.empty()) << "the titles kept from the list belong to that answer";
    EXPECT_EQ(ranking.honors.size(), 3u);
}

TEST_F(RankingEntity, ReadsTheEventOverviewBesideTheBody)
{
    VnRankingEntity ranking;
    // The overview is a sibling of the body, so the whole response is passed in. The title
    // "Inside" in the body must not be picked up, and the end date sent as text is read as the
    // number 200.
    ranking.fetchResponseBody(json(R"({"body": {"now_event_overview": {"title": "Inside"}}, "now_event_overview":
        {"start_date": 100, "end_date": "200", "info": "Dig!", "score_type": 12}})")
                                  .dictionary(),
                              VnAPI::RankingList);
    EXPECT_THAT(ranking.event, FieldsAre(0, 200, "Dig!", "", 12));
}

} // namespace
} // namespace velorn
