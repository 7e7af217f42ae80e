/*
 * Plays digs against a running server through its own requests and checks both the answers and the
 * player's stored state. A dig opens with dungeon/start, whose answer the Dig object keeps, and
 * closes with dungeon/end or dungeon/retire. Reports and proofs are built from that Dig, so a
 * start has to come first. State is arranged with change, give and skipThrough beforehand, and a
 * refusal counts as harmless only if belongings() is the same before and after it.
 */
#include "server/adventure_test.h"

namespace server {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using ServerDig = AdventureTest;

// Treasures are counted by broken blocks of this kind: two of them bring two treasures below,
// while a block of kind 20 in the same report brings none.
constexpr int kChestBlock = 17;

TEST_F(ServerDig, TheTutorialOpensMissionByMissionAndCostsNothing)
{
    client = newcomer("Fresh");
    const int stamina = player().stamina;
    EXPECT_THAT(column(client.call("map/maps")["maps"], "id"), ElementsAre(1));
    EXPECT_EQ(client.send("map/missions", {{"dm_id", 2}}).code(), kNotAllowed);
    EXPECT_EQ(client.send("dungeon/start", startArguments(client, {1, 2})).code(), kNotAllowed);

    // One metre short of the goal: the depth is recorded but the mission stays open. The clear
    // that follows therefore reports 39 as the earlier best and 40 as its own depth.
    startDig(client, {1, 1}).end(39);
    EXPECT_EQ(player().stamina, stamina);
    EXPECT_THAT(player().finishedTutorials, IsEmpty());
    EXPECT_EQ(clear({1, 1})["reached_depth"], Json({39, 40}));
    // Only two of the three missions are listed: the cleared one and the one it opened.
    EXPECT_THAT(column(client.call("map/missions", {{"dm_id", 1}})["dungeon"]["missions"], "completed"),
                ElementsAre(1, 0));
    const Json second = clear({1, 2});
    // The answer's exp is the player's new total, not the gain of this dig; 70 is enough for level
    // 2.
    EXPECT_EQ(second["exp"], 70);
    EXPECT_EQ(second["levelup"]["max_stamina"], world().userLevel(2).maxStamina);
    EXPECT_THAT(column(client.call("map/list", {{"mm_id", 1}})["dungeons"], "id"), ElementsAre(1));
    clear({1, 3});

    EXPECT_THAT(player().finishedTutorials, ElementsAre(1, 2, 3));
    const Json map = client.call("map/list", {{"mm_id", 1}});
    EXPECT_THAT(column(map["dungeons"], "completed_mission_index"), ElementsAre(3, 0));
    EXPECT_THAT(column(map["routes"], "liberated"), ElementsAre(true, false, false, false));
    // Map 0 asks for the dungeons of all maps together, so dungeon 10 of map 3 appears beside
    // those of map 1.
    EXPECT_THAT(column(client.call("map/list", {{"mm_id", 0}})["dungeons"], "id"), ElementsAre(1, 2, 10));
    EXPECT_THAT(column(client.call("map/maps")["maps"], "id"), ElementsAre(1, 3));
}

TEST_F(ServerDig, AStartThatBreaksARuleChangesNothing)
{
    // Opens the way to dungeon 8, so that its start further down can be refused for nothing but
    // the missing vehicle.
    skipThrough({8, 1});
    const std::string leader = player().leader().id;
    const std::string theirs = stateOf(logInStocked("Other").uid).leader().id;
    // Four units handed out one by one, so that the party breaks the cost limit and not the rule
    // against using a unit twice. An empty string leaves a place of the party free.
    const Json costly{giveUnit(31), giveUnit(31), giveUnit(31), giveUnit(31), ""};
    change([](Player& state) {
        state.level = 10;
        state.stamina = 8;
    });
    const std::pair<const char*, Json> cases[] = {
        {"no such mission", startArguments(client, {1, 4})},
        {"too little stamina", startArguments(client, {5, 2})},
        {"a quest is wanted", startArguments(client, {11, 1})},
        {"another's unit", startArguments(client, {1, 1}, {{"units", {theirs, "", "", "", ""}}})},
        {"a unit twice", startArguments(client, {1, 1}, {{"units", {leader, leader, "", "", ""}}})},
        {"over the cost limit", startArguments(client, {1, 1}, {{"units", costly}})},
        {"a restart without a rescue", startArguments(client, {1, 1}, {{"restart", "true"}})},
        {"a victim who is not there", startArguments(client, {1, 1}, {{"v_id", keys.uid}})},
    };
    // Taken after all the preparations, since those change the player's belongings themselves.
    const Json before = belongings();
    // Every case gets the same code, so the label is what tells them apart when one fails.
    for (const auto& [why, arguments] : cases)
        EXPECT_EQ(client.send("dungeon/start", arguments).code(), kNotAllowed) << why;
    EXPECT_EQ(belongings(), before);

    give({{RewardType::Stamina, 0, 10}});
    EXPECT_EQ(client.send("dungeon/start", startArguments(client, {8, 1})).code(), kNotAllowed) << "no vehicle";
    give({{RewardType::Item, 32000, 1}});
    startDig(client, {8, 1});
    // 8 stamina were left and 10 were given. The sum comes out only if the start refused for want
    // of a vehicle took nothing.
    EXPECT_EQ(player().stamina, 18 - world().mission({8, 1})->stamina);
}

TEST_F(ServerDig, AClearPaysForWhatWasFoundAndItsRewardsOnlyOnce)
{
    const Player before = player();
    // Some finds are listed under the wrong heading on purpose: jewel 70001 among the resources
    // and ore 10001 among the jewels. Neither may be paid, so only the 3 and 2 pieces of ore under
    // resources count.
    const Json finds{{"resources", amounts({{10001, 3}, {10004, 2}, {70001, 50}})},
                     {"jewels", {{"1", amounts({{70002, 2}, {10001, 9}})}}},
                     {"blocks", {{"1", amounts({{kChestBlock + 3, 1}, {kChestBlock, 2}})}}},
                     {"sub_mission_value", 4}};
    constexpr int kFriendFromTheStart = 2;
    // The reported 5000 metres are cut to the goal, which is why the answer speaks of 90.
    const Json result = startDig(client, {5, 1}, {{"huid", kFriendFromTheStart}}).end(5000, finds);

    EXPECT_EQ(result["reached_depth"], Json({0, 90}));
    EXPECT_EQ(result["coin"]["num"], 3 * 10 + 2 * 80);
    EXPECT_EQ(player().coins - before.coins, 190 + 1500 + 1000) << "ore, first clear, bonus mission";
    // One more than the two that were reported as found.
    EXPECT_EQ(result["new_jewels"], amounts({{70002, 3}}));
    EXPECT_EQ(player().itemCount(70002) - before.itemCount(70002), 3);
    EXPECT_EQ(player().itemCount(70001), before.itemCount(70001));
    EXPECT_EQ(result["new_units"], Json::parse(R"([{"id": 23, "rarity": 40003}])"));
    EXPECT_EQ(player().units.back().masterId, 23);
    // Adds up what the player now owns of each listed treasure. This matches the two chest blocks
    // only because none of these treasures was owned before.
    int treasures = 0;
    for (const Json& treasure : result["new_treasures"])
        treasures += player().itemCount(treasure["id"]);
    EXPECT_EQ(treasures, 2);
    EXPECT_EQ(result["friend_bonus"], 100);
    EXPECT_EQ(player().gachaPoints - before.gachaPoints, 100);
    EXPECT_EQ(result["exp"], before.exp + 400);

    const int coins = player().coins;
    // The clear reports no ore, so any coin gained here would be a reward paid for the second
    // time.
    const Json again = clear({5, 1}, {{"sub_mission_value", 3}});
    EXPECT_THAT(again["completed_rewards"], IsEmpty());
    EXPECT_THAT(again["sub_mission_rewards"], IsEmpty());
    EXPECT_EQ(player().coins, coins);
}

TEST_F(ServerDig, OreIsSoldWithWhatTheSkillsOfPartyAndPartnerAdd)
{
    // Pip, who is also Wren's leader, finds 30% more copper but no more iron.
    constexpr int kPip = 7;
    constexpr int kWren = 3;
    give({{RewardType::Unit, kPip, 1}});
    const Json party{{"units", {player().units.back().id, "", "", "", ""}}, {"huid", kWren}};

    const Json result = startDig(client, {3, 1}, party).end(60, {{"resources", amounts({{10001, 11}, {10002, 11}})}});

    // The two bonuses of 30% are added, not multiplied: 11 pieces and 60% make 17.6, cut to 17,
    // while 1.3 times 1.3 would give 18.
    EXPECT_THAT(column(result["coin"]["resources"], "num"), ElementsAre(17, 11));
}

TEST_F(ServerDig, AnEndMustProveItsRunAndIsPaidOnce)
{
    // The second start replaces this run, so its report is refused although it was built
    // correctly.
    const Dig abandoned = startDig(client, {5, 1});
    const Dig dig = startDig(client, {5, 1});
    // Changed after the report was built, so its proof no longer fits the blocks. The negative
    // amount below goes in while the report is being built, and is refused as malformed instead.
    Json tampered = dig.report(90);
    tampered["blocks"] = {{"1", amounts({{kChestBlock, 9}})}};
    const Json before = belongings();
    EXPECT_EQ(client.send("dungeon/end", abandoned.report(90)).code(), kNotAllowed);
    EXPECT_EQ(client.send("dungeon/end", tampered).code(), kNotAllowed);
    EXPECT_EQ(client.send("dungeon/end", dig.report(90, {{"resources", amounts({{10001, -5}})}})).code(), kMalformed);
    EXPECT_EQ(belongings(), before);

    // The same bytes are posted twice. The first time the dig is paid but the answer is lost; the
    // second time the answer arrives and nothing is paid again. A newly prepared request for the
    // same dig is refused.
    const std::string bytes = client.prepare(dig.report(90));
    server->inject({.kind = Fault::Kind::DropAfter});
    EXPECT_FALSE(client.post("dungeon/end", bytes).http.complete);
    const Json paid = belongings();
    EXPECT_NE(paid, before);
    EXPECT_EQ(client.post("dungeon/end", bytes).body["reached_depth"], Json({0, 90}));
    EXPECT_EQ(client.send("dungeon/end", dig.report(90)).code(), kNotAllowed);
    EXPECT_EQ(belongings(), paid);

    const Dig retired = startDig(client, {5, 2});
    client.call("dungeon/retire", retired.proof());
    EXPECT_EQ(client.send("dungeon/end", retired.report(420)).code(), kNotAllowed);
}

TEST_F(ServerDig, AContinueCostsItsListedPriceAndAnEndlessDigHasOne)
{
    // Hands back the whole answer, because a purchase can fail in two ways: with success false
    // when the money is short, and with an error code when the dig allows no further continue.
    const auto buy = [&](const Dig& dig, const Json& offer) {
        Json arguments = dig.proof();
        arguments["continue_type"] = offer["continue_type"];
        return client.send("dungeon/continue", arguments);
    };
    // Enough for offers[2] once. What is left does not pay for a second one but just covers
    // offers[1], which brings the gold to 0.
    change([](Player& state) { state.freeGold = 3; });
    const Dig dig = startDig(client, {5, 1});
    const Json offers = dig.start["continue_prices"];
    ASSERT_EQ(offers.size(), 4u);
    EXPECT_EQ(buy(dig, offers[2]).body["hitpoint"], offers[2]["hitpoint"]);
    EXPECT_EQ(player().gold(), 3 - offers[2]["price"].get<int>());
    EXPECT_EQ(buy(dig, offers[2]).body["success"], false);
    EXPECT_EQ(buy(dig, offers[1]).body["success"], true);
    EXPECT_EQ(player().gold(), 0);

    // The gold is used up by now, so these coins are there to pay for offers[0].
    give({{RewardType::OmbryCoins, 0, 50}});
    const Dig endless = startDig(client, {9, 1});
    EXPECT_EQ(buy(endless, offers[0]).body["success"], true);
    EXPECT_EQ(buy(endless, offers[0]).code(), kNotAllowed);
}

TEST_F(ServerDig, AnEndlessDigKeepsTheRecordAndPaysByDepth)
{
    const auto panel = [&] { return client.call("map/missions", {{"dm_id", 9}})["dungeon"]; };
    EXPECT_NE(panel()["unlimited"]["uid"], client.uid);
    const int exp = player().exp;
    const Json result = startDig(client, {9, 1}).end(1500);
    // The mission's exp is paid once for every 100 metres: 1500 metres pay it 15 times.
    EXPECT_EQ(result["exp"], exp + 15 * world().mission({9, 1})->exp);
    EXPECT_EQ(result["sub_mission_rewards"].size(), 2u);

    // A shallower dig is reported beside the record but does not lower it.
    EXPECT_EQ(startDig(client, {9, 1}).end(30)["reached_depth"], Json({1500, 30}));
    EXPECT_EQ(panel()["reached_depth"], 1500);
    EXPECT_EQ(panel()["unlimited"]["uid"], client.uid);
}

TEST_F(ServerDig, AnEventDigChainsItsMissionsAndItsPointsBuyPrizesInOrder)
{
    const int tickets = player().gachaTickets;
    EXPECT_EQ(startDig(client, {10, 1}).end(200)["eventitems"], amounts({{50001, 30}}));
    // A single dig may pass several goals: started at mission 1 and ended at 200 metres, it
    // already leads on to mission 3.
    EXPECT_EQ(rowOf(client.call("map/list", {{"mm_id", 3}})["dungeons"], 10)["mission_index"], 3);
    EXPECT_EQ(startDig(client, {10, 1}).end(240)["completed_rewards"].size(), 3u);

    // The request itself makes the trades. Both digs together brought 100 points: the prize for 30
    // leaves 70, the one for 60 leaves 10, and a repeat finds nothing more to buy.
    const Json log = client.call("item/trade")["tradelogs"][0]["tradelog"];
    EXPECT_THAT(column(log, "required_num"), ElementsAre(30, 60));
    EXPECT_THAT(column(log, "owened_num"), ElementsAre(70, 10));
    EXPECT_EQ(player().gachaTickets, tickets + 1);
    EXPECT_THAT(client.call("item/trade")["tradelogs"], IsEmpty());
}

TEST_F(ServerDig, ThePanelAndTheBookShowOnlyWhatHasBeenFound)
{
    client = newcomer("Fresh");
    const auto panel = [&] { return client.call("map/missions", {{"dm_id", 1}})["dungeon"]["missions"][0]; };
    // An item that has not been found keeps its place in the list with the id -1.
    EXPECT_THAT(column(panel()["items"], "id"), ElementsAre(-1, -1, -1));
    EXPECT_THAT(column(panel()["souls"], "id"), ElementsAre(9, 0));

    // The first mission holds plump slimes, which count as mud slimes.
    clear({1, 1}, {{"monsters", amounts({{101, 3}, {999, 1}})}, {"jewels", {{"1", amounts({{70001, 2}})}}}});
    EXPECT_THAT(column(panel()["items"], "id"), Contains(70001));
    const Json monsters = client.call("collection/list", {{"category", 4}});
    // Monster 999 was reported too but is not counted. Entries still to be found stay in the list
    // with mid 0.
    EXPECT_EQ(monsters["now"], 1);
    EXPECT_EQ(monsters["collections"][0], Json({{"collection_id", 1}, {"mid", 101}, {"num", 3}}));
    EXPECT_EQ(monsters["collections"][1]["mid"], 0);
    const Json jewels = client.call("collection/list", {{"category", 8}});
    EXPECT_EQ(jewels["max"], 14);
    EXPECT_EQ(rowOf(jewels["collections"], 70001, "mid")["num"], 2);
    EXPECT_EQ(client.call("collection/list", {{"category", 1}})["now"], player().knownUnits.size());
}

} // namespace
} // namespace server
