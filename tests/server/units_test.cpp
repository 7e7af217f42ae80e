/*
 * Tests what is done with units: composing, selling, classing up, placing in decks, drawing from
 * gachas and buying in the shop. Most tests arrange the account with giveUnit() and change(), send
 * a request as the game would, and compare the answer with both the stored player and the master
 * tables. Where a refusal must leave no trace, belongings() is taken before and compared after.
 * Several checks find a unit with back(), so the order in which units are given matters.
 */
#include "server/catalog.h"
#include "server/server_test.h"
#include "server/world.h"

namespace server {
namespace {

using ServerUnits = ServerTest;

constexpr int kTamsin = 1;       // A fencer who classes up.
constexpr int kShovelSquire = 9; // A fencer.
constexpr int kBarrowBoy = 11;
constexpr int kScholarMole = 15;
constexpr int kOmbry = 31;

// One number fills both id fields. The payType counts from 1, in the order of kWays further down,
// so 2 pays with Ombry Coins.
Json drawOf(int gacha, int payType, int count)
{
    return {{"gg_id", gacha}, {"ggm_id", gacha}, {"pay_type", payType}, {"draw_num", count}};
}

TEST_F(ServerUnits, CompositionMatchesTheScreensPreview)
{
    const std::string base = giveUnit(kTamsin, 3);
    const Json materials = {giveUnit(kShovelSquire, 3), giveUnit(kBarrowBoy, 2)};
    // player() returns a copy, so this keeps the state from before the composition while the
    // server moves on.
    const Player before = player();
    const Json result = client.call("unit/synth", {{"from", base}, {"to", materials}});

    // A material gives its level times its base experience, and half as much again when it shares
    // the base's class, as the Shovel Squire does with Tamsin.
    const double preview =
        3 * world().units.find(kShovelSquire)->baseExp * 1.5 + 2 * world().units.find(kBarrowBoy)->baseExp;
    // The bonus multiplies the sum, and the fraction is cut off once at the end; rounding each
    // material by itself could differ by a point.
    const int gain = static_cast<int>(preview * result[0]["bonus"].get<double>());
    // The unit is copied within the statement, since findUnit() points into a temporary player.
    const Unit after = *player().findUnit(base);
    EXPECT_EQ(result[0]["exp"], before.findUnit(base)->exp);
    EXPECT_EQ(result[1]["exp"], gain);
    EXPECT_EQ(after.exp, before.findUnit(base)->exp + gain);
    // Two materials, at 100 coins for each of the base's 3 levels, make 600.
    EXPECT_EQ(player().coins, before.coins - 2 * 3 * 100);
    EXPECT_EQ(player().units.size(), before.units.size() - 2);

    // Makes sure that several levels were gained, so that the list of steps has something to show.
    // It holds one entry for each level gained, keyed by the level as text: from 3 to 6 there
    // would be "4", "5" and "6".
    ASSERT_GT(after.level, 4);
    const Json& steps = result[1]["levelup"];
    EXPECT_EQ(steps.size(), after.level - 3u);
    // The materials given after the base are spent by now, which leaves the base last in the list.
    EXPECT_EQ(steps.at(std::to_string(after.level))["atk"][1], client.call("unit/list").back()["attack"]);

    // This material is meant to give more experience than the base can use, and the level has to
    // stop at the maximum.
    client.call("unit/synth", {{"from", base}, {"to", {giveUnit(kScholarMole, 5)}}});
    EXPECT_EQ(player().findUnit(base)->level, world().units.find(kTamsin)->maxLevel);
}

TEST_F(ServerUnits, ASaleAnswersTheNewBalance)
{
    const int coins = player().coins;
    const Json body = client.call("unit/sell", {{"unit_id", {giveUnit(kTamsin, 7)}}});
    EXPECT_EQ(body["user"]["coin"], coins + 7 * world().units.find(kTamsin)->basePrice);
}

TEST_F(ServerUnits, WhatIsNotThePlayersToSpendIsRefusedWhole)
{
    const std::string spare = giveUnit(kBarrowBoy);
    const std::string base = giveUnit(kTamsin, 10);
    const std::string finished = giveUnit(kTamsin, 99);
    const std::string favorite = giveUnit(kBarrowBoy);
    const std::string leader = player().leader().id;
    const std::string foreign = stateOf(1).leader().id;
    // Four of these in one deck are meant to exceed the deck's cost limit; the fifth place stays
    // empty.
    const Json costly = {giveUnit(kOmbry), giveUnit(kOmbry), giveUnit(kOmbry), giveUnit(kOmbry), ""};
    client.call("unit/favorite", {{"unit_id", favorite}, {"favorite", 1}});
    // One material for the level 10 base costs 1 * 10 * 100 = 1000 coins, so 999 is one short.
    change([](Player& player) { player.coins = 999; });

    const Json before = belongings();
    // Each sale pairs a problem with the sellable spare unit, or names the spare twice, so a sale
    // carried out in part would show in belongings().
    const std::pair<const char*, Json> requests[] = {
        {"unit/sell", {{"unit_id", Json::array({spare, spare})}}},
        {"unit/sell", {{"unit_id", Json::array({spare, favorite})}}},
        {"unit/sell", {{"unit_id", Json::array({spare, leader})}}},
        {"unit/sell", {{"unit_id", Json::array({spare, foreign})}}},
        {"unit/synth", {{"from", spare}, {"to", {spare}}}},
        {"unit/synth", {{"from", base}, {"to", {spare}}}},
        {"unit/synth", {{"from", finished}, {"to", {spare}}}},
        {"classup/exec", {{"u_id", base}}},
        {"classup/exec", {{"u_id", finished}}},
        {"deck/edit", {{"deck_no", 2}, {"unit_id", {leader, leader, "", "", ""}}}},
        {"deck/edit", {{"deck_no", 2}, {"unit_id", {leader, foreign, "", "", ""}}}},
        {"deck/edit", {{"deck_no", 7}, {"unit_id", {leader, "", "", "", ""}}}},
        {"deck/edit", {{"deck_no", 2}, {"unit_id", costly}}},
    };
    for (const auto& [path, arguments] : requests)
        EXPECT_EQ(client.send(path, arguments).code(), kNotAllowed) << path << arguments;
    EXPECT_EQ(belongings(), before);
}

TEST_F(ServerUnits, AClassUpSpendsItsRecipeAndKeepsTheDeckPlace)
{
    const masters::Unit& master = *world().units.find(kTamsin);
    const auto [jewel, needed] = master.classUpJewels.at(0);
    const std::string id = giveUnit(kTamsin, master.maxLevel);
    // The unit stands second, with an empty place before it, so that a class up that moved it
    // would be noticed. The last entry is no unit's id, yet the request has to succeed, and the
    // deck is later listed with four places only.
    client.call("deck/edit", {{"deck_no", 2}, {"unit_id", {"", id, "", "", "a partner's unit"}}});

    // One jewel short, the list must say no and the request must be refused; with exactly the
    // needed number both must turn.
    change([&](Player& player) { player.items[jewel] = needed - 1; });
    const int coins = player().coins;
    EXPECT_EQ(client.call("classup/list")["units"].back()["classup"], false);
    EXPECT_EQ(client.send("classup/exec", {{"u_id", id}}).code(), kNotAllowed);

    change([&](Player& player) { player.items[jewel] = needed; });
    EXPECT_EQ(client.call("classup/list")["units"].back()["classup"], true);
    client.call("classup/exec", {{"u_id", id}});
    EXPECT_EQ(player().itemCount(jewel), 0);
    EXPECT_EQ(player().coins, coins - master.classUpCoins);

    // Decks are numbered from 1 in requests, so deck 2 is at index 1.
    const Json members = client.call("deck/list")["deck"][1]["unit"];
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(members[0]["master_id"], 0);
    // The new unit takes over the old one's place and starts again from level 1.
    EXPECT_EQ(members[1]["master_id"], master.nextId);
    EXPECT_EQ(members[1]["level"], 1);
}

TEST_F(ServerUnits, EveryGachaTakesJustThePaymentsThatItOffers)
{
    const char* const kWays[] = {"gacha_point", "ombry_coin", "gacha_ticket", "items", "treasureseries"};
    const Json offers = client.call("gacha/list")["gachas"];
    ASSERT_EQ(offers.size(), 6u);
    for (const Json& offer : offers) {
        for (int payType = 1; payType <= 5; ++payType) {
            SCOPED_TRACE(offer["name"].dump() + kWays[payType - 1]);
            // A negative number marks a payment that the gacha does not take; zero or more counts
            // as offered.
            const bool offered = offer["available_num"][kWays[payType - 1]] >= 0;
            // Taken anew for each draw, because accepted draws change the account along the way.
            const Json before = belongings();
            const Json body = client.call("gacha/draw", drawOf(offer["id"], payType, 1));
            EXPECT_EQ(body["error"] == 0, offered);
            EXPECT_EQ(belongings() != before, offered);
        }
    }
}

TEST_F(ServerUnits, DrawsSpendGivenCoinsFirstAndTheDiscountOnceADay)
{
    constexpr int kEarlyBird = 6;
    // The account holds 3 + 60 = 63 coins. Ten draws cost 50, taking the 3 free ones and 47 paid,
    // which leaves 13. The first single draw costs 2 and leaves 11, the second costs 5 and leaves
    // 6, so the set of ten does not use up the daily discount.
    change([](Player& player) { player.freeGold = 3, player.paidGold = 60; });
    const auto draw = [&](int count) { return client.call("gacha/draw", drawOf(kEarlyBird, 2, count)); };

    const Json ten = draw(10);
    EXPECT_EQ(ten["new_units"].size(), 10u);
    EXPECT_EQ(ten["ombry_coins"], (Json{{"free", 0}, {"pay", 13}}));
    EXPECT_EQ(draw(1)["ombry_coins"]["pay"], 11);
    EXPECT_EQ(draw(1)["ombry_coins"]["pay"], 6);

    const Json before = belongings();
    for (const int count : {2, 0, -1, 11})
        EXPECT_GT(draw(count)["error"], 0) << count;
    EXPECT_EQ(belongings(), before);

    advance(kDay);
    // A day later the discounted price of 2 is back: 6 - 2 = 4.
    EXPECT_EQ(draw(1)["ombry_coins"]["pay"], 4);
}

TEST_F(ServerUnits, ANewcomerHasWhatTheTutorialTakesForGranted)
{
    client = newcomer("Fresh");
    const Json data = client.call("user/data");
    const Json units = client.call("unit/list");
    const Json deck = client.call("deck/list")["deck"][0]["unit"];
    ASSERT_EQ(deck.size(), 4u);
    const auto costOf = [](const Json& unit) { return world().units.find(unit["master_id"])->cost; };
    int cost = 0;
    for (const Json& unit : deck)
        cost += costOf(unit);
    EXPECT_NE(world().units.find(deck[0]["master_id"])->activeSkill, 0) << "the leader";

    // Looks for a unit of master 3 or 4 that is not in the deck yet, and that can be added to the
    // deck within its cost limit.
    const auto spare = std::ranges::find_if(units, [&](const Json& unit) {
        const bool placed = std::ranges::count(deck, unit["id"], [](const Json& member) { return member["id"]; }) > 0;
        return !placed && (unit["master_id"] == 3 || unit["master_id"] == 4);
    });
    ASSERT_NE(spare, units.end()) << units;
    EXPECT_LE(cost + costOf(*spare), data["max_deck_cost"]);
    // Strictly less, so that there is room for at least one more unit.
    EXPECT_LT(units.size(), data["max_unit"]);

    const Json gachas = client.call("gacha/list")["gachas"];
    const auto premium = std::ranges::find(gachas, 2, [](const Json& gacha) { return gacha["type"].get<int>(); });
    ASSERT_NE(premium, gachas.end());
    EXPECT_GE((*premium)["available_num"]["ombry_coin"], 1);
}

TEST_F(ServerUnits, ANewcomersFirstDrawEndsItsTutorial)
{
    client = newcomer("Fresh");
    EXPECT_EQ(client.call("tutorial/list")["tutorials"][3]["is_read"], false);
    EXPECT_EQ(client.call("gacha/draw", drawOf(1, 2, 1))["error"], 0);
    EXPECT_EQ(client.call("tutorial/list")["tutorials"][3]["is_read"], true);
}

TEST_F(ServerUnits, TheShopTellsItsRefusalsApart)
{
    constexpr int kOnceOnlyUnit = 5;
    const auto exchange = [&] { return client.call("exchange/do", {{"id", kOnceOnlyUnit}})["status"]; };
    const Catalog::Offer& offer = *catalog().offers.find(kOnceOnlyUnit);
    const int units = static_cast<int>(player().units.size());

    // The box is full and the souls are one short at the same time, so the first answer shows that
    // the full box is reported before the souls.
    change([&](Player& player) { player.maxUnits = units, player.freeGold = 1, player.legacySouls = offer.souls - 1; });
    EXPECT_EQ(exchange(), 240004);
    // The extension spends the only coin and adds 5 places, so the next one fails for want of
    // gold, and the exchange now fails for want of souls.
    EXPECT_EQ(client.call("shop/max_unit_extend")["max_unit"]["after"], units + 5);
    EXPECT_EQ(client.call("shop/max_unit_extend")["error"], 170001);
    EXPECT_EQ(exchange(), 240003);

    // Enough for two purchases, so the second refusal can only come from the offer being sold
    // once.
    change([&](Player& player) { player.legacySouls = 2 * offer.souls; });
    EXPECT_EQ(exchange(), 0);
    EXPECT_EQ(exchange(), 240001);
    EXPECT_EQ(player().legacySouls, offer.souls);
    EXPECT_EQ(player().units.back().masterId, offer.product.id);

    // With a coin in hand, the refusal comes from the size limit and not from the price.
    change([](Player& player) { player.maxUnits = catalog().shop.boxLimit, player.freeGold = 1; });
    EXPECT_EQ(client.call("shop/max_unit_extend")["error"], 170002);
}

} // namespace
} // namespace server
