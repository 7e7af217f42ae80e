// What the server makes of a dig's result, which the game sends and anybody can forge.

#include "server/adventure/rescues.h"
#include "server/adventure_test.h"
#include "server/catalog.h"

#include <thread>

namespace server {
namespace {

using testing::Each;
using testing::IsEmpty;

// The number that forged tallies claim. heldTo() searches the log for it, so a claim and its log
// entry must use the same value.
constexpr int kMost = 9999;

/// As much of everything as a report can hold: every ore, jewel, materia, chest and soul.
Json everything(int missions)
{
    // Blocks and jewels are listed per mission, under the mission's number as a string, while ore
    // and materia are one list for the whole dig.
    Json blocks = Json::object();
    Json jewels = Json::object();
    Json finds = Json::array();
    for (int kind = 17; kind <= 22; ++kind)
        finds.push_back({{"id", kind}, {"num", kMost}});
    Json gems = Json::array();
    for (int id = 70001; id <= 70014; ++id)
        gems.push_back({{"id", id}, {"num", kMost}});
    for (int mission = 1; mission <= missions; ++mission) {
        blocks[std::to_string(mission)] = finds;
        jewels[std::to_string(mission)] = gems;
    }
    Json ore = Json::array();
    for (const int id : {10001, 10002, 10003, 10004, 10005})
        ore.push_back({{"id", id}, {"num", kMost}});
    Json materias = Json::array();
    for (int id = 15001; id <= 15005; ++id)
        materias.push_back({{"id", id}, {"num", kMost}});
    return {{"blocks", blocks}, {"jewels", jewels}, {"resources", ore}, {"materias", materias}};
}

// Unlike Dig::report(), claim() leaves the clock alone, so each test decides with advance() how
// long a dig has lasted.
class ServerDigClaim : public AdventureTest {
protected:
    /// The arguments of "dungeon/end" as they stand, with no time gone by.
    static Json claim(const Dig& dig, int depth, const Json& finds = Json::object())
    {
        Json arguments = dig.proof(finds.value("blocks", Json("")));
        arguments.update({{"depth", depth}, {"energy", 0}, {"critical_count", 0}, {"sub_mission_value", 0}});
        arguments.update(finds);
        return arguments;
    }
};

TEST_F(ServerDigClaim, ADigEndedAtOnceIsPaidOnlyForWhatItsFirstRowsHold)
{
    client = newcomer("Fresh");
    const Player before = player();
    const Dig dig = startDig(client, {1, 1});
    // Start and end fall on the same second, so the time allows hardly any depth, whatever the
    // report says.
    const Json result = client.call("dungeon/end", claim(dig, 40, everything(1)));

    EXPECT_THAT(result["completed_rewards"], IsEmpty()) << "no dig reaches 40 m in no time";
    // The first rows hold copper and a faint soul, no chest, and no jewel but the one that a lucky blow on ore gives in
    // place of the ore.
    std::vector<int> sold;
    for (const Json& ore : result["coin"]["resources"]) {
        if (ore["num"] > 0)
            sold.push_back(ore["id"]);
    }
    EXPECT_THAT(sold, testing::ElementsAre(10001));
    EXPECT_LT(player().coins - before.coins, 1000);
    EXPECT_THAT(result["new_treasures"], IsEmpty());
    EXPECT_LE(result["new_units"].size(), 1u);
    // Each() also accepts an empty list, as the lucky blow may not happen.
    EXPECT_THAT(column(result["new_jewels"], "id"), Each(70001));
    for (int materia = 15001; materia <= 15005; ++materia)
        EXPECT_EQ(player().itemCount(materia), before.itemCount(materia));
    EXPECT_THAT(server->notes(), testing::ElementsAre(testing::HasSubstr("more than the dig holds: depth 40 to")));
}

TEST_F(ServerDigClaim, AnOreBlockGivesItsOreOrAJewelButNotBoth)
{
    client = newcomer("Fresh");
    const Json ore{{"resources", amounts({{10001, kMost}})}};
    const Json jewels{{"jewels", {{"1", amounts({{70001, kMost}})}}}};
    Json both = ore;
    both.update(jewels);
    // Every call starts a dig of its own and counts ore and jewels together, so the three results
    // can be compared.
    const auto paid = [&](const Json& finds) {
        const Json result = client.call("dungeon/end", claim(startDig(client, {1, 1}), 30, finds));
        int num = 0;
        for (const Json& sold : result["coin"]["resources"])
            num += sold["num"].get<int>();
        for (const Json& jewel : result["new_jewels"])
            num += jewel["num"].get<int>();
        return num;
    };
    // If ore and jewels were held separately, the double claim could pay the sum of both. Were 3
    // ores or 1 jewel possible alone, the two together may give 3 at most, not 4.
    const int most = std::max(paid(ore), paid(jewels));
    EXPECT_GT(most, 0);
    EXPECT_LE(paid(both), most);
}

/// What the last cut of `what` held the claim to, from the log; -1 when it was not cut.
int heldTo(const std::vector<std::string>& notes, const std::string& what)
{
    // For "energy" held to 12 the log reads "energy: 9999 to 12", and the result is 12. The colon
    // keeps "block 2" from matching an entry for "block 23".
    const std::string cut = what + ": " + std::to_string(kMost) + " to ";
    if (notes.empty())
        return -1;
    // Only the newest note is searched, so the cut of an earlier dig is not taken for this one's.
    const std::size_t at = notes.back().find(cut);
    return at == std::string::npos ? -1 : std::stoi(notes.back().substr(at + cut.size()));
}

TEST_F(ServerDigClaim, EveryTallyIsHeldToWhatTheDigCouldHaveGiven)
{
    // A dig ended at once, by a party of one: its stage holds mud slimes and a few bats in its first rows, copper
    // (block kind 23) but no silver (kind 24), and the one skill is ready once.
    const struct {
        const char* what;
        Json claim;
        bool heldToNothing;
    } cases[] = {
        {"monster 101", {{"monsters", amounts({{101, kMost}})}}, false},
        {"monster 102", {{"monsters", amounts({{102, kMost}})}}, true},
        {"energy", {{"energy", kMost}}, false},
        {"critical hits", {{"critical_count", kMost}}, false},
        {"skill uses", {{"skill_count", Json::array({{{"10001", kMost}}})}}, false},
        {"block 23", {{"blocks", {{"2", amounts({{23, kMost}})}}}}, false},
        {"block 24", {{"blocks", {{"2", amounts({{24, kMost}})}}}}, true},
        {"block 2", {{"blocks", {{"2", amounts({{2, kMost}})}}}}, false},
        {"side goal", {{"sub_mission_value", kMost}}, false},
    };
    // Reads how far the quest's first condition has come.
    const auto questNow = [&](int id) {
        return rowOf(client.call("quest/list", {{"update_only", 0}})["received"], id)["progresses"][0]["now"];
    };
    // The book lists the monsters in order, the mud slime first.
    const auto slimesDefeated = [&] {
        return client.call("collection/list", {{"category", 4}})["collections"][0]["num"].get<int>();
    };
    for (const auto& [what, finds, heldToNothing] : cases) {
        const Player state = player();
        const Json party{state.decks[state.activeDeck][0], "", "", "", ""};
        // Both counters carry on from case to case, so they are read before the dig and compared
        // by their growth.
        const int slimes = slimesDefeated();
        const Json skillsBefore = questNow(103);
        // Each case exaggerates one tally besides the depth, and ends a fresh dig in the second it
        // starts.
        const Json result = client.call("dungeon/end", claim(startDig(client, {2, 2}, {{"units", party}}), 94, finds));

        const int held = heldTo(server->notes(), what);
        // Needed beside the upper bound, which the -1 for an uncut claim would also meet.
        EXPECT_GE(held, 0) << what << " was not cut";
        EXPECT_LT(held, kMost / 10) << what;
        EXPECT_EQ(held == 0, heldToNothing) << what << " held to " << held;
        if (std::string(what) == "monster 101") {
            // The book must take the reduced number, not the claimed one.
            EXPECT_EQ(slimesDefeated() - slimes, held) << "the book counts what is held";
        } else if (std::string(what) == "skill uses") {
            EXPECT_EQ(questNow(103).get<int>() - skillsBefore.get<int>(), held) << "a quest counts what is held";
        }
        EXPECT_THAT(result["completed_rewards"], IsEmpty()) << what;
    }
}

TEST_F(ServerDigClaim, TheDepthIsHeldToTheTimeThatTheDigTook)
{
    // An endless dig's record decides the ranking, and an event's depth how many of its missions pay.
    const WireClient rival = logInStocked("Rival");
    const Dig honest = startDig(rival, {9, 1});
    advance(2000);
    // 2500 m in 2000 seconds is a pace that the server accepts, so an honest record stands uncut.
    EXPECT_EQ(rival.call("dungeon/end", claim(honest, 2500))["reached_depth"][1], 2500);
    const Dig forged = startDig(client, {9, 1});
    advance(60);
    // One minute allows less than 400 m, however much is claimed.
    EXPECT_LT(client.call("dungeon/end", claim(forged, 999'999))["reached_depth"][1], 400);
    const Json ranking = client.call("ranking/list")["main"]["ranking"];
    // A smaller rank is the better place, so the honest dig stays ahead of the forged one.
    EXPECT_LT(rowOf(ranking, rival.uid, "uid")["rank"], rowOf(ranking, client.uid, "uid")["rank"]);

    const struct {
        Seconds seconds;
        std::size_t missionsPaid;
    } cases[] = {{0, 0}, {30, 1}, {120, 3}};
    // The claimed depth is 240 each time, so the seconds alone decide how many missions pay.
    for (const auto& [seconds, missionsPaid] : cases) {
        const Dig dig = startDig(client, {10, 1});
        advance(seconds);
        EXPECT_EQ(client.call("dungeon/end", claim(dig, 240))["completed_rewards"].size(), missionsPaid) << seconds;
    }
}

TEST_F(ServerDigClaim, OnlyTheTutorialsOwnDungeonIsFreeBeforeTheTutorialEnds)
{
    client = newcomer("Fresh");
    // Clears the tutorial's dungeon but does not complete the tutorial, so the checks below run in
    // that state.
    for (int mission = 1; mission <= 3; ++mission)
        clear({1, mission});
    const int stamina = player().stamina;
    startDig(client, {1, 1}).end(40);
    EXPECT_EQ(player().stamina, stamina);
    startDig(client, {2, 1});
    // The cost is taken at the start, before the dig is ended.
    EXPECT_EQ(player().stamina, stamina - world().mission({2, 1})->stamina);
}

TEST_F(ServerDigClaim, OnlyTheFirstDigToACallIsFree)
{
    const WireClient fallen = logInStocked("Fallen");
    startDig(fallen, {4, 2});
    fallen.call("victim/add", {{"dm_id", 4}, {"mission_index", 2}, {"depth", 100}, {"um_id", 1}, {"message", ""}});
    const int price = world().mission({4, 2})->stamina;
    // Exactly enough for one paid dig, so a wrong charge shows at once.
    change([&](Player& state) { state.stamina = price; });

    const Json rescue{{"v_id", fallen.uid}};
    // The expected stamina after each dig: the first answer to the call leaves it untouched, and
    // the second costs the whole price.
    for (const int stamina : {price, 0}) {
        startDig(client, {4, 2}, rescue).end(world().mission({4, 2})->startDepth);
        EXPECT_EQ(player().stamina, stamina);
    }
    // Answering the call is no longer free and no stamina is left, so the start is refused.
    EXPECT_EQ(client.send("dungeon/start", startArguments(client, {4, 2}, rescue)).code(), kNotAllowed);
}

/// What a player has to spend and what a dig pays, to compare two accounts.
Json purse(const Player& player)
{
    return {{"gold", player.gold()},        {"coins", player.coins},      {"units", player.units.size()},
            {"box", player.maxUnits},       {"exp", player.exp},          {"stamina", player.stamina},
            {"points", player.gachaPoints}, {"souls", player.legacySouls}};
}

TEST_F(ServerDigClaim, FiftyCopiesOfARequestSentAtOnceSpendAndPayOnce)
{
    constexpr int kCopies = 50;
    const struct {
        const char* path;
        std::function<Json(const WireClient&)> arguments;
    } cases[] = {
        {"gacha/draw",
         [](const WireClient&) {
             return Json{{"gg_id", 1}, {"ggm_id", 1}, {"pay_type", 2}, {"draw_num", 1}};
         }},
        {"shop/max_unit_extend", [](const WireClient&) { return Json::object(); }},
        {"dungeon/end",
         [&](const WireClient& digger) {
             return startDig(digger, {5, 1}).report(90, {{"blocks", {{"1", amounts({{17, 2}})}}}});
         }},
    };
    int account = 0;
    for (const auto& [path, arguments] : cases) {
        // The first account sends the request once and serves as the measure for the second, which
        // sends copies.
        const WireClient once = logInStocked("Once" + std::to_string(++account));
        const WireClient often = logInStocked("Often" + std::to_string(account));
        const Json onceBefore = purse(stateOf(once.uid));
        const Json oftenBefore = purse(stateOf(often.uid));
        EXPECT_EQ(once.send(path, arguments(once)).code(), 0) << path;

        // Prepared once, so all copies are the same bytes and count as retries of one request. For
        // "dungeon/end" the arguments also start the dig, which is why both purses are read
        // beforehand: the stamina spent is then part of either difference.
        const std::string bytes = often.prepare(arguments(often));
        std::vector<std::thread> senders;
        senders.reserve(kCopies);
        // Sized in advance, so that each thread writes an element of its own and no lock is
        // needed.
        std::vector<int> codes(kCopies);
        // The copy number is captured by value, because the loop goes on counting while the
        // threads run.
        for (int copy = 0; copy < kCopies; ++copy)
            senders.emplace_back([&, copy] { codes[copy] = often.post(path, bytes).code(); });
        for (std::thread& sender : senders)
            sender.join();
        // A retry is answered like the original, not refused. Only the purse shows that it had no
        // further effect.
        EXPECT_THAT(codes, Each(0)) << path;

        Json gained = purse(stateOf(often.uid));
        Json gainedOnce = purse(stateOf(once.uid));
        // Turns both purses into changes since the start, since it is the gains that must agree.
        for (const auto& [key, value] : onceBefore.items()) {
            gainedOnce[key] = gainedOnce[key].get<Seconds>() - value.get<Seconds>();
            gained[key] = gained[key].get<Seconds>() - oftenBefore[key].get<Seconds>();
        }
        EXPECT_EQ(gained, gainedOnce) << path;
        EXPECT_NE(gained, purse({})) << path << " did something";
    }
}

TEST_F(ServerDigClaim, FiftyEndsOfOneDigSentAtOncePayOnce)
{
    constexpr int kEnds = 50;
    const Json arguments = startDig(client, {5, 1}).report(90);
    // Each is sealed afresh, so that none of them is taken for a retry of another.
    std::vector<std::string> ends;
    ends.reserve(kEnds);
    for (int end = 0; end < kEnds; ++end)
        ends.push_back(client.prepare(arguments));
    // Read after the start and before the threads, so that only the ends can change the coins.
    const Player before = player();
    std::vector<std::thread> senders;
    senders.reserve(kEnds);
    std::vector<int> codes(kEnds);
    for (int end = 0; end < kEnds; ++end)
        senders.emplace_back([&, end] { codes[end] = client.post("dungeon/end", ends[end]).code(); });
    for (std::thread& sender : senders)
        sender.join();

    // Whichever request comes first ends the dig, and the other 49 find nothing left to end.
    EXPECT_EQ(std::ranges::count(codes, 0), 1);
    EXPECT_EQ(std::ranges::count(codes, kNotAllowed), kEnds - 1);
    // The report names no finds, so the coins of the mission's rewards are all that a single end
    // can add.
    int firstClear = 0;
    for (const masters::Reward& reward : world().mission({5, 1})->rewards)
        firstClear += reward.type == RewardType::Coins ? reward.num : 0;
    EXPECT_EQ(player().coins - before.coins, firstClear);
}

TEST_F(ServerDigClaim, OddNumbersInADigsResultMoveNoBalance)
{
    // Among them a negative number, the first integer beyond 32 bits, the largest of 64 bits, a
    // fraction, and text that merely begins with digits.
    const Json odd[] = {
        -1, 2'147'483'648LL, 9'223'372'036'854'775'807LL, 1.5, "1e3", "12abc", Json::array({3}), Json::object()};
    const struct {
        const char* field;
        std::function<Json(const Json&)> holding;
    } places[] = {
        {"depth", [](const Json& value) { return value; }},
        {"energy", [](const Json& value) { return value; }},
        {"critical_count", [](const Json& value) { return value; }},
        {"resources",
         [](const Json& value) {
             return Json::array({{{"id", 10001}, {"num", value}}});
         }},
        {"materias",
         [](const Json& value) {
             return Json::array({{{"id", 15001}, {"num", value}}});
         }},
        {"jewels",
         [](const Json& value) {
             return Json{{"1", Json::array({{{"id", 70001}, {"num", value}}})}};
         }},
        {"v_ids", [](const Json& value) { return Json::array({value}); }},
        {"skill_count",
         [](const Json& value) {
             return Json::array({{{"10001", value}}});
         }},
    };
    for (const auto& [field, holding] : places) {
        for (const Json& value : odd) {
            // Refilled each time, because 8 fields with 8 values make 64 digs, and each start
            // costs stamina.
            change([](Player& state) { state.stamina = 99; });
            const Dig dig = startDig(client, {5, 1});
            // Depth 0 and no finds, so nothing but the odd value could move a balance.
            Json arguments = claim(dig, 0);
            arguments[field] = holding(value);
            // Read after the start, so the stamina it cost is already gone from this purse.
            const Json before = purse(player());
            // The answer's code is left unchecked: a refusal passes, and so does an acceptance
            // that pays nothing.
            client.send("dungeon/end", arguments);
            EXPECT_EQ(purse(player()), before) << field << " " << value.dump();
        }
    }
}

} // namespace
} // namespace server
