/*
 * Feeds short answers and stored files to the entities for gachas, campaigns, exchanges, banners,
 * to-dos, login bonuses and loading tips, and checks what each makes of them. Many cases turn on
 * what carries over: which fields a later answer replaces, which outlive it, and what a missing
 * body does. Where saving matters, loadedEntity() reads the file into a second object, so only
 * what was written can show up there.
 */
#include "game/entity/entity_test.h"
#include "game/entity/gacha/vn_gacha_entity.h"
#include "game/entity/home/vn_banner_entity.h"
#include "game/entity/home/vn_campaign_entity.h"
#include "game/entity/home/vn_exchange_entity.h"
#include "game/entity/home/vn_recommend_entity.h"
#include "game/entity/loading/vn_loading_tips_master_entity.h"
#include "game/entity/user/vn_login_bonus_entity.h"
#include "game/tools/vn_date_tool.h"

namespace velorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using HomeEntity = EntityTest;

TEST_F(HomeEntity, AnAnswerWithoutABodyIsNoSuccess)
{
    VnGachaEntity gacha;
    answer(gacha, VnAPI::GachaDraw, R"({"error": 0, "gacha_point": 30, "new_units": [{"id": "u", "um_id": 4}]})");
    EXPECT_EQ(gacha.getDrawErrorFromResult(), 0);
    EXPECT_EQ(gacha.getMasterIdFromResult(0)->unitMasterId, 4);
    // The missing body has to turn the earlier error 0 into a positive one and drop the drawn
    // unit, yet the 30 points stay.
    answer(gacha, VnAPI::GachaDraw, "");
    EXPECT_GT(gacha.getDrawErrorFromResult(), 0);
    EXPECT_EQ(gacha.getMasterIdFromResult(0), nullptr);
    EXPECT_EQ(gacha.getGachaPointFromResult(), 30);

    VnCampaignEntity campaign;
    answer(campaign, VnAPI::CampaignUse, R"({"reward": [{"id": 1, "type": 4, "value": 2}]})");
    EXPECT_TRUE(campaign.getIsSuccess());
    EXPECT_THAT(campaign.rewards(), ElementsAre(Reward{1, REWARD_TYPE::Item, 2}));
    for (const char* refusal : {"", R"({"status": 130003})"}) {
        answer(campaign, VnAPI::CampaignUse, refusal);
        EXPECT_FALSE(campaign.getIsSuccess());
    }

    VnExchangeEntity exchange;
    answer(exchange, VnAPI::ExchangeDo, R"({"status": 0, "reward": {"num": 3}})");
    answer(exchange, VnAPI::ExchangeDo, "");
    // The earlier status 0 must not linger and pass for a new success, although the old reward is
    // kept.
    EXPECT_EQ(exchange.status, VnExchangeEntity::Status::Unanswered);
    EXPECT_EQ(exchange.reward.num, 3);
}

TEST_F(HomeEntity, AGachaIsNewOnlyOnItsFirstList)
{
    VnGachaEntity gacha;
    answer(
        gacha, VnAPI::GachaList,
        R"({"gachas": [{"id": 1, "available_num": {"gacha_ticket": -1}, "infos": [{"percentage": 2.5}]}, {"id": 2}]})");
    EXPECT_EQ(gacha.getGacha(0)->infos[0].percentage, 2.5f);

    // This object knows only what the list answer saved: the new flag and the ticket count are in
    // the file, the infos are not.
    auto next = loadedEntity<VnGachaEntity>();
    EXPECT_TRUE(next.newGacha);
    EXPECT_EQ(next.getGacha(0)->availableTicket, -1);
    EXPECT_THAT(next.getGacha(0)->infos, IsEmpty());
    // The same two ids in another order add nothing new, so the flag goes down.
    answer(next, VnAPI::GachaList, R"({"gachas": [{"id": 2}, {"id": 1}]})");
    EXPECT_FALSE(next.newGacha);

    // Picked ids move to the front but keep the order of the first list: 5 stays before 9 although
    // the pick-up list names 9 first.
    EXPECT_THAT(gacha.sortGachaListByPickUp({5, 3, 9, 1}, {9, 5}), ElementsAre(5, 9, 3, 1));
}

TEST_F(HomeEntity, BannersAndToDosKeepTheirQuirks)
{
    VnBannerEntity banners;
    answer(banners, VnAPI::BannerList,
           R"({"banners": [{"type": 1, "mid": "12"}, {"type": 6}, {"type": 2, "mid": 12}]})");
    // The banner of type 6 is left out. A "mid" sent as text goes to `midText` and leaves `mid` at
    // 0, while a number fills `mid`.
    const auto shown = banners.getBannerListExcludInfo();
    ASSERT_THAT(shown, SizeIs(2));
    EXPECT_EQ(std::pair(shown[0].mid, shown[0].midText), std::pair(0, std::string("12")));
    EXPECT_EQ(shown[1].mid, 12);

    VnRecommendEntity toDos;
    answer(toDos, VnAPI::RecommendList, R"({"updated": "true"})");
    // The text "true" counts as a flag here, and a later false does not take it back.
    answer(toDos, VnAPI::RecommendList, R"({"updated": false})");
    EXPECT_TRUE(toDos.updated);
}

TEST_F(HomeEntity, CalendarRewardsAreTriples)
{
    // A reward text is read in threes as type, id and number: "4,120,3,1,0" gives 3 of item 120,
    // and the incomplete "1,0" is dropped. The 7 is no text and the 5 no object, so both are
    // skipped, and the absent flag becomes 1.
    store<VnLoginBonusEntity>(R"({"bonus": [{"day": 1, "rewards": ["4,120,3,1,0", 7]}, 5, {"day": "2"}]})");
    const auto calendars = loadedEntity<VnLoginBonusEntity>();
    ASSERT_THAT(calendars.dailyCalendar, SizeIs(2));
    EXPECT_THAT(calendars.dailyCalendar[0].rewards, ElementsAre(Reward{120, REWARD_TYPE::Item, 3}));
    EXPECT_EQ(std::pair(calendars.dailyCalendar[1].day, calendars.dailyCalendar[1].flag), std::pair(2, 1));
    EXPECT_TRUE(calendars.commemorationCalendar.empty());

    const engine::Dictionary written = *calendars.encodeToDictionary();
    EXPECT_EQ(written["bonus"].at(0)["rewards"].at(0).string(), "4,120,3");
    EXPECT_EQ(written["bonus"].at(0)["day"].string(), "1");
}

TEST_F(HomeEntity, ATipShowsOnlyWithinItsDates)
{
    VnLoadingTipsMasterEntity tips;
    tips.decodeJson(R"({"my_loading_tips_master_list": [{"id": 1, "start_date": 0, "end_date": 100},
        {"id": 2, "start_date": "2014-07-01 12:00:00", "end_date": 2000000000}]})");
    // The start is exclusive: at that very second there is no tip, and one second later there is.
    // The first tip ended at 100, so the random choice has only the second left.
    now = VnDateTool::getConvertTime("2014-07-01 12:00:00");
    EXPECT_EQ(tips.getLoadingTipsMasterRandom(), nullptr);
    ++now;
    EXPECT_EQ(tips.getLoadingTipsMasterRandom(), tips.getLoadingTipsMasterFromId(2));
}

} // namespace
} // namespace velorn
