/*
 * Plays through quests, treasure series and stories by sending a game client's requests and
 * comparing the answers. The helpers ask the server anew on each call, so an expectation sees the
 * state that the steps above it have left. The steps of a test therefore build on each other and
 * cannot be reordered freely. Where a test replaces client, the helpers follow the new account.
 */
#include "server/adventure_test.h"

namespace server {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class ServerQuest : public AdventureTest {
protected:
    static constexpr int kRunning = 1;
    static constexpr int kAchieved = 2;

    Json list() { return client.call("quest/list", {{"update_only", 0}}); }
    // Null when the quest is not among the received ones, which the tests use to tell that it is
    // gone.
    Json quest(int id) { return rowOf(list()["received"], id); }
    Json progress(int id) { return quest(id)["progresses"][0]["now"]; }
    int complete(int id) { return client.send("quest/complete", {{"qm_id", id}}).code(); }
};

TEST_F(ServerQuest, IsHandedOutAfterItsMissionAndPaysOnce)
{
    client = newcomer("Fresh");
    EXPECT_THAT(list()["received"], IsEmpty());
    skipThrough({1, 2});
    clear({1, 3});
    // An id is told as new once: the next list, with no change in between, names none. An extra
    // list before this line would use up the news.
    EXPECT_THAT(list()["new_received_ids"], testing::AllOf(Contains(4), Not(Contains(6))));
    EXPECT_THAT(list()["new_received_ids"], IsEmpty());
    EXPECT_EQ(progress(101), 0) << "the dig that opened it does not count";

    EXPECT_EQ(quest(4)["unread"], true);
    client.call("quest/read", {{"qm_id", 4}});
    EXPECT_EQ(quest(4)["unread"], false);
    give({{RewardType::Item, 70001, 2}, {RewardType::Item, 70004, 5}});
    EXPECT_EQ(complete(4), kNotAllowed);
    give({{RewardType::Item, 70001, 2}});
    // Two of item 70001 fell short, and the five of 70004 did not help. Two more make four, yet
    // the count stops at 3.
    EXPECT_EQ(progress(4), 3);
    EXPECT_EQ(list()["notice"], 3);

    const int coins = player().coins;
    EXPECT_EQ(complete(4), 0);
    EXPECT_EQ(complete(4), kNotAllowed);
    // Compared after both calls, so that a second payment would show as 4000.
    EXPECT_EQ(player().coins, coins + 2000);
    EXPECT_TRUE(quest(4).is_null());
}

TEST_F(ServerQuest, EachGoalCountsItsOwnDeeds)
{
    constexpr int kFriendFromTheStart = 2;
    startDig(client, {2, 2}, {{"huid", kFriendFromTheStart}})
        .end(130, {{"blocks", {{"2", amounts({{3, 50}, {2, 7}})}}},
                   {"monsters", amounts({{101, 6}, {102, 9}})},
                   {"skill_count", Json::parse(R"([{"10001": 1}, {"10009": 1}])")},
                   {"energy", 11},
                   {"critical_count", 5},
                   {"sub_mission_value", 6}});
    clear({12, 1});
    client.call("gacha/draw", {{"gg_id", 2}, {"ggm_id", 2}, {"pay_type", 1}, {"draw_num", 1}});
    client.call("gacha/draw", {{"gg_id", 1}, {"ggm_id", 1}, {"pay_type", 2}, {"draw_num", 1}});
    give({{RewardType::Item, 31000, 1}});
    complete(7);
    complete(104);

    const std::map<int, int> expected{{2, 1},  {3, 0},  {5, 1},  {6, 6},     {8, 7},    {9, 1},   {10, 5},
                                      {11, 0}, {12, 0}, {13, 1}, {101, 150}, {102, 11}, {103, 2}, {105, 1}};
    for (const auto& [id, count] : expected)
        EXPECT_EQ(progress(id), count) << world().quests.find(id)->name;

    // The guild's trial asks for this one.
    clear({2, 3});
    EXPECT_EQ(client.call("map/missions", {{"dm_id", 11}})["dungeon"]["missions"][0]["playable"], false);
    // Clearing {2, 3} alone leaves the mission closed; it takes the completed quest to open it.
    complete(3);
    EXPECT_EQ(client.call("map/missions", {{"dm_id", 11}})["dungeon"]["missions"][0]["playable"], true);
}

TEST_F(ServerQuest, DailyAndTimedOnesComeBackButAWaitingRewardIsKept)
{
    clear({12, 1}, {{"energy", 60}});
    complete(104);
    EXPECT_EQ(quest(8)["timeleft"], 12 * kHour);
    EXPECT_FALSE(quest(6).contains("timeleft"));

    // The clock starts at noon, so this lands at 01:00 on the next day. Both the 12 hours of quest
    // 8 and the day have run out: 101 counts from 0 and the completed 104 runs again, while 102
    // keeps its uncollected reward.
    advance(13 * kHour);
    EXPECT_THAT(list()["timeout_ids"], ElementsAre(8));
    EXPECT_TRUE(quest(8).is_null());
    EXPECT_EQ(progress(101), 0);
    EXPECT_EQ(quest(102)["status"], kAchieved);
    EXPECT_EQ(quest(104)["status"], kRunning);

    advance(kDay);
    // It is 01:00 again and the full 12 hours are left, so they are not counted from midnight,
    // which would leave 11.
    EXPECT_EQ(quest(8)["timeleft"], 12 * kHour);
}

class ServerTreasure : public AdventureTest {
protected:
    Json series(int type, int id)
    {
        return rowOf(client.call("treasure/list", {{"type", type}})["treasureseries"], id);
    }
    int trade(int id) { return client.send("treasure/trade", {{"tsm_id", id}}).code(); }
    void giveParts(int id, int count)
    {
        for (const int part : world().series.find(id)->parts)
            give({{RewardType::Item, part, count}});
    }
};

TEST_F(ServerTreasure, AnArticleIsTradedStageByStage)
{
    EXPECT_TRUE(series(1, 1).is_null());
    giveParts(1, 2);
    const int gold = player().gold();
    EXPECT_EQ(series(1, 1)["is_tradable"], true);
    EXPECT_EQ(rowOf(client.call("recommend/list")["recommends"], 3, "type")["mid"], 30101);
    EXPECT_EQ(trade(1), 0);
    EXPECT_EQ(player().gold(), gold + 3);

    const Json second = series(1, 1);
    EXPECT_EQ(second["require_num"], 2);
    EXPECT_EQ(second["is_tradable"], false);
    EXPECT_THAT(column(second["treasures"], "num"), ElementsAre(1, 1, 1, 1));
    EXPECT_EQ(trade(1), kNotAllowed);
    giveParts(1, 7);
    // One of each part was left, and 1 + 7 = 8 lasts for three more stages. Braced initialisers
    // are evaluated from left to right, so the codes stand in the order of the trades.
    EXPECT_THAT((std::array{trade(1), trade(1), trade(1), trade(1)}), ElementsAre(0, 0, 0, kNotAllowed));
}

TEST_F(ServerTreasure, ASeriesWhoseRewardIsAGachaPaysForOneDraw)
{
    const auto draw = [&] {
        return client.call("gacha/draw", {{"gg_id", 7}, {"ggm_id", 7}, {"pay_type", 5}, {"draw_num", 1}});
    };
    giveParts(3, 1);
    EXPECT_EQ(trade(3), kNotAllowed);
    // The parts of this series pay for a draw instead of a trade, and the second draw finds none
    // left.
    EXPECT_EQ(draw()["new_units"].size(), 1u);
    EXPECT_GT(draw()["error"], 0);
}

TEST_F(ServerTreasure, TheLastPieceMakesALithographWhoseStoryPaysOnce)
{
    const auto readStory = [&] { return client.call("scenario/read", {{"sm_id", 101}})["rewards"]; };
    give({{RewardType::Item, 31001, 1}, {RewardType::Item, 31002, 1}, {RewardType::Item, 30103, 1}});
    // Read too early, the story pays nothing, and this must not use up the reward that the same
    // call brings below.
    EXPECT_THAT(readStory(), IsEmpty());

    // Chests never hold a piece that the player has, so that digs with chests bring the two that are missing.
    Json news;
    // The dig that completes the set ends the loop, so news holds its answer. The limit of 50
    // turns a piece that never comes into a failed expectation instead of an endless loop.
    for (int dig = 0; dig < 50 && player().itemCount(31000) == 0; ++dig)
        news = clear({5, 1}, {{"blocks", {{"1", amounts({{17, 2}})}}}})["treasureseries"];
    EXPECT_EQ(news["lithographs"][0]["complete"], true);
    EXPECT_THAT(column(news["lithographs"][0]["parts"], "new"), Contains(true));
    EXPECT_EQ(player().itemCount(32000), 0) << "the diving bell still lacks parts";
    EXPECT_EQ(player().itemCount(31003), 1);
    EXPECT_EQ(player().itemCount(31000), 1);
    EXPECT_EQ(series(2, 11)["is_tradable"], true);
    EXPECT_EQ(series(2, 11)["unread"], true);
    EXPECT_EQ(trade(11), kNotAllowed);

    EXPECT_EQ(readStory().size(), 2u);
    EXPECT_THAT(readStory(), IsEmpty());
    EXPECT_EQ(series(2, 11)["unread"], false);
    EXPECT_THAT(clear({5, 1})["treasureseries"]["lithographs"], IsEmpty());
    EXPECT_EQ(player().itemCount(31000), 1);
}

using ServerScenario = AdventureTest;

TEST_F(ServerScenario, AStoryIsDueAtItsMomentUntilItIsRead)
{
    // The key is read with at, which throws when it is missing; [] would give a null that passes
    // as empty.
    const auto due = [&](int moment) {
        return client.call("scenario/check", {{"condition_type", moment}, {"condition_num", 0}})
            .at("scenariomaster_ids");
    };
    EXPECT_THAT(due(5), IsEmpty()) << "a stocked account has seen them";
    client = newcomer("Fresh");
    EXPECT_THAT(due(5), IsEmpty());
    skipThrough({1, 2});
    EXPECT_THAT(due(4), IsEmpty());
    EXPECT_THAT(due(5), ElementsAre(2));
    client.call("scenario/read", {{"sm_id", 2}});
    EXPECT_THAT(due(5), IsEmpty());
}

} // namespace
} // namespace server
