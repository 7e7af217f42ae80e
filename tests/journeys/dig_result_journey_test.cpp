/*
 * Plays whole digs against a test server and checks what the result screen shows, what the server
 * paid and which requests reached it. A journey prepares the player, edits the server's records,
 * loads the dig, passes the briefing, and then either lets the bot finish or loses and gives up.
 * From there it walks the result step by step, waiting for named widgets, because the same button
 * name serves several steps. Edits, forgotten lessons, canned answers and injected faults have to
 * be in place before the step that meets them. The last journeys run in separate processes, which
 * share only a data directory and a small text file inside it.
 */
#include "driver/dig_journey_game.h"
#include "driver/title_game.h"
#include "game/scene/dig/found_items.h"
#include "server/adventure/dig_run.h"
#include "server/adventure/rescues.h"
#include "server/player/rewards.h"
#include "server/player/simulated_players.h"
#include "server/world.h"

#include <gmock/gmock.h>

#include <fstream>

namespace velorn {
namespace {

using Game = test::DigJourneyGame;
using test::DigBot;

/// The friend slots do not grow at the next rank, while the stamina does.
constexpr int kRank = 21;
constexpr int kFriendScript = 32;
// The first of three balloons, 35, 36 and 37. The lesson is forgotten, and later looked up as
// finished, under this first number alone.
constexpr int kArtifactScript = 35;

// Gives the uids in the order in which the applications were sent, repeats included, so a matcher
// on the list also catches a second application. The uid is the first run of digits in the body,
// as stoi stops at the first character that is not one. A digit in front of the uid would be read
// instead, and a body without digits makes substr throw.
std::vector<int> appliedUids(Game& game)
{
    std::vector<int> uids;
    for (const server::RequestRecord& record : game.server().requests()) {
        if (record.path == "friend/apply")
            uids.push_back(std::stoi(record.body.substr(record.body.find_first_of("0123456789"))));
    }
    return uids;
}

/// The fixture's player has the highest rank, and so would gain no experience.
void setRank(Game& game, int expToNextRank)
{
    // Experience is a running total, so the player is put just below the total that the next rank
    // asks for. With 30 to go, a dig that pays 70 ends 40 past the threshold; with 100 to go it
    // ends 30 short, and no level-up comes up. Callers do this between prepare and load.
    game.edit([&](server::Context& context) {
        context.player().level = kRank;
        context.player().exp = context.world().userLevel(kRank + 1).exp - expToNextRank;
    });
}

/// Presses "Next" until the button is offered.
void goOnTo(Game& game, std::string_view button)
{
    // The condition acts as well as asks: each time it is tried it taps "Next" if that is there,
    // and only then looks for the wanted button. A failed assertion leaves just this helper, so
    // the calling test runs on to its next line.
    ASSERT_TRUE(game.waitUntil([&] {
        if (game.offers("BTN_NEXT"))
            game.tapWidget("BTN_NEXT");
        return game.offers(button);
    })) << button;
}

TEST(DigResult, ListsWhatWasFoundButNotWhatTheMissionGave)
{
    using enum REWARD_TYPE;
    // Traced by hand: 70001 is found 5 times and given 2 times, which leaves 3. Of 70002 the one
    // found is the one given, so its row goes, and so does unit 15. Unit 7 stays, listed under the
    // second number of its pair with the unit itself as openedId. The treasure is listed under the
    // id passed as the second argument.
    const dig_system::Result result{.newUnits = {{7, 40002}, {15, 40001}},
                                    .newTreasures = {{30101, Item, 1}},
                                    .newJewels = {{70001, Item, 5}, {70002, Item, 1}},
                                    .completedRewards = {{70001, Item, 2}, {70002, Item, 1}, {15, Unit, 1}}};
    std::vector<std::array<int, 3>> listed;
    for (const tagDigItem& item : setGetItemList(result, 20001))
        listed.push_back({item.id, item.openedId, item.count});
    EXPECT_EQ(listed, (std::vector<std::array<int, 3>>{{70001, -1, 3}, {40002, 7, 5}, {20001, 30101, 4}}));
}

TEST(DigJourney, TheResultHasALevelUpFindsAndAFriendApplication)
{
    Game game;
    game.prepare({.level = 20});
    setRank(game, 30);
    const int partner = game.takePartner(false);
    game.forgetLesson(kFriendScript);
    game.load();
    game.passBriefing();
    game.system().item->getItem(70001, 2, 1);
    game.system().item->getItem(10002, 12, 1);
    // A copy from before the end is sent. What the dig paid is later read as the difference
    // between the server's player and this one.
    const server::Player before = game.player();
    ASSERT_TRUE(DigBot(game).finish());

    // A tap during the count does not skip the level-up that it leads to.
    ASSERT_TRUE(game.waitUntil([&] { return game.widgetInSight("LABEL_EXP") && game.textOf("LABEL_EXP") != "0"; }));
    game.tap({360, 400});
    game.step();
    // The count has halted at the level-up, short of the full gain. The same label is compared
    // with the whole sum further down, once the dialog has been closed.
    EXPECT_NE(game.textOf("LABEL_EXP"), std::to_string(game.player().exp - before.exp));
    EXPECT_FALSE(game.widgetInSight("LABEL_BEF_LEVEL"));
    ASSERT_TRUE(game.awaits("BTN_NEXT"));
    game.wait(1);
    game.screenshot("dig_ui/result_level_up");
    EXPECT_EQ(game.textOf("LABEL_BEF_LEVEL"), std::to_string(kRank));
    EXPECT_EQ(game.textOf("LABEL_AFT_LEVEL"), std::to_string(kRank + 1));
    // A limit that grew is shown from and to in its gain's label; one that did not, in the plain one.
    EXPECT_TRUE(game.widgetInSight("LABEL_AFT_ACT_POINT"));
    EXPECT_FALSE(game.widgetInSight("LABEL_AFT_ACT_POINT_w"));
    EXPECT_FALSE(game.widgetInSight("LABEL_AFT_FRIEND_NUM"));
    EXPECT_EQ(game.textOf("LABEL_AFT_FRIEND_NUM_w"), game.textOf("LABEL_BEF_FRIEND_NUM"));
    // The back key closes the dialog as its button does, and the count goes on from it.
    game.pressBack();
    ASSERT_TRUE(game.awaits("detailButton"));
    EXPECT_FALSE(game.widgetInSight("LABEL_BEF_LEVEL"));
    game.screenshot("dig_ui/result_experience");
    // From the level-up on, the gauge shows the experience that the player has.
    const server::Player after = game.player();
    EXPECT_EQ(game.textOf("LABEL_REMAIN_EXP"),
              message("GAME_PARAM_TO_NEXT_RANK_INT", server::world().userLevel(after.level + 1).exp - after.exp));
    // The fixture's bonus mission is missed, and is stamped so.
    ASSERT_TRUE(game.widgetInSight("failedStamp"));
    EXPECT_EQ(game.textOf("LABEL_EXP"), std::to_string(game.player().exp - before.exp));
    EXPECT_EQ(game.textOf("LABEL_GOLD"), std::to_string(game.system().getCoin().num));
    game.tapWidget("detailButton");
    // One row for each ore sold, whichever the dig found.
    const std::vector<dig_system::COIN_RESOURCES>& ores = game.system().getCoin().resources;
    ASSERT_FALSE(ores.empty());
    EXPECT_EQ(game.shownWidgets("itemValueLabel").size(), ores.size());
    EXPECT_EQ(game.textOf("cell_01/panel/itemValueLabel"), formatText(">%d", ores.front().num));
    game.screenshot("dig_ui/result_ore");
    game.choose("yesButton");

    // The first "Next" leaves the page of experience and gold, the second the list of finds. Both
    // carry the same name, so the second is awaited before the list is looked at.
    game.choose("BTN_NEXT");
    ASSERT_TRUE(game.awaits("BTN_NEXT"));
    EXPECT_TRUE(game.widgetInSight("LIST_ITEM/ItemImage"));
    game.tapWidget("BTN_NEXT");

    game.readBalloon(kFriendScript);
    ASSERT_TRUE(game.awaits("BTN_DO_FRIEND"));
    EXPECT_FALSE(game.widgetInSight("LIST_ITEM"));
    game.screenshot("dig_ui/result_partner");
    game.tapWidget("BTN_DO_FRIEND");
    // Either button of the pair takes both away, so that a late tap on the other does not act in the next step.
    EXPECT_FALSE(game.offers("BTN_NOT_FRIEND"));
    game.answer(message("GAME_WORD_APPLICATION_RESULT"));
    // Exactly one application, and to the partner: a repeated request would make the list longer
    // and fail here.
    EXPECT_THAT(appliedUids(game), testing::ElementsAre(partner));
    ASSERT_TRUE(game.awaits("BTN_GO_MAP"));
    game.screenshot("dig_ui/result_applied");
    EXPECT_EQ(game.textOf("LABEL_PERMIT_GACHA_POINT"), "+40");
    EXPECT_TRUE(game.widgetInSight("SuccessFriendImage"));
    EXPECT_FALSE(game.widgetInSight("FailedFriendImage"));
    game.tapWidget("BTN_GO_MAP");
    ASSERT_TRUE(game.reachesMap());
    EXPECT_TRUE(game.waitUntil([&] { return game.user().getLevel() == kRank + 1; }));
}

TEST(DigJourney, ARankGainedShortOfItsExperienceStillOpensTheRankUpAndGoesOn)
{
    Game game;
    game.prepare({.level = 20});
    setRank(game, 30);
    game.takePartner(true);
    game.load();
    game.passBriefing();
    game.lose();
    // The answer adds 1 experience where the next rank is 30 away, and yet announces that rank. A
    // screen that opened the dialog only when the gauge had filled would not get there. The answer
    // has to be set before the dig is given up.
    game.answerWith("dungeon/end", formatText(R"({"exp": %d, "coin": {"num": 10}, "levelup": {"lv": %d,
        "max_stamina": 40, "max_friend_slot": 30, "max_deck_cost": 60}})",
                                              game.user().getExp() + 1, kRank + 1));
    game.giveUp();

    ASSERT_TRUE(game.waitUntil([&] { return game.widgetInSight("LABEL_AFT_LEVEL") != nullptr; }));
    EXPECT_EQ(game.textOf("LABEL_AFT_LEVEL"), std::to_string(kRank + 1));
    game.choose("BTN_NEXT");
    EXPECT_TRUE(game.awaits("detailButton"));
}

TEST(DigJourney, ALongHaulIsSkippedAndItsFirstArtifactExplained)
{
    Game game;
    game.prepare({});
    // With true, no application follows: the result goes from the finds straight to the button for
    // the map. The tests that pass false are offered BTN_DO_FRIEND.
    game.takePartner(true);
    game.forgetLesson(kArtifactScript);
    game.load();
    game.passBriefing();
    game.lose();
    // The answer to the end is written by hand below, so the artifact that it names is also put
    // into the server's records by hand.
    game.server().edit(game.user().getUserId(), [](server::Context& context) {
        server::grant(context, {server::RewardType::Item, 30101, 1});
    });
    // The experience equals what the player has already, so no level-up interrupts the count of
    // gold. The 25 and 20 treasures make the haul long enough for skipping it to matter.
    game.answerWith("dungeon/end", formatText(R"({"exp": %d, "coin": {"num": 90000},
        "new_jewels": [{"id": 70001, "num": 2}], "new_units": [{"id": 7, "rarity": 40002}],
        "new_treasures": [{"id": 30101, "num": 25}, {"id": 30102, "num": 20}]})",
                                              game.user().getExp()));
    game.giveUp();

    ASSERT_TRUE(game.waitUntil([&] { return game.widgetInSight("LABEL_GOLD") && game.textOf("LABEL_GOLD") != "0"; }));
    game.tap({360, 400});
    game.step();
    // With no level-up in the way, one tap takes the count to its end, unlike in the first
    // journey.
    EXPECT_EQ(game.textOf("LABEL_GOLD"), "90000");
    game.choose("BTN_NEXT");

    // Waiting for the fourth opened image makes the tap land in the middle of the haul, with most
    // of it still to come.
    ASSERT_TRUE(game.waitUntil([&] { return game.shownWidgets("OpenedImage").size() == 4; }));
    game.wait(0.15f);
    game.screenshot("dig_ui/result_finds");
    game.tap({360, 400});
    // Unskipped, the rest would take over half a minute.
    ASSERT_TRUE(game.waitUntil([&] { return game.balloon() == kArtifactScript; }, 12));
    game.readBalloon(kArtifactScript);
    // The word on the article follows two seconds after the first balloon closed.
    game.wait(1.9f);
    EXPECT_EQ(game.balloon(), 0);
    // Nothing at 1.9 seconds and the balloon at 1.9 + 0.2 = 2.1 hold the pause between two close
    // limits. A longer wait in between would hide a balloon that comes too early.
    game.wait(0.2f);
    EXPECT_EQ(game.balloon(), kArtifactScript + 1);
    ASSERT_TRUE(game.waitUntil([&] { return game.widgetInSight("tutoBalloon") != nullptr; }));
    game.screenshot("dig_ui/result_artifact");
    EXPECT_TRUE(game.widgetInSight("article/seriesLabel"));
    game.readBalloon(kArtifactScript + 1);
    // "Next" is offered under the picture of the treasure screen, and is reached once the picture has gone.
    EXPECT_TRUE(game.offers("BTN_NEXT"));
    game.readBalloon(kArtifactScript + 2);
    ASSERT_TRUE(game.waitUntil([&] { return !game.widgetInSight("article/seriesLabel"); }));
    game.choose("BTN_NEXT");
    EXPECT_TRUE(game.entity<VnTutorialEntity>().isFinishedSoloTutorial(kArtifactScript));

    ASSERT_TRUE(game.awaits("BTN_GO_MAP"));
    game.screenshot("dig_ui/result_friend_lost");
    EXPECT_TRUE(game.widgetInSight("OverFriendLabel1"));
    EXPECT_FALSE(game.widgetInSight("LABEL_FRIEND_GACHA_POINT"));
}

TEST(DigJourney, ARescueFreesItsVictimAndEachButtonAppliesToThePlayerShown)
{
    constexpr int kDepth = 16;
    Game game;
    int victim = 0;
    // The request for rescue is posted before prepare names its victim and depth. Zero stands for
    // no victim yet, so the first simulated player found is kept, and the request is filed under
    // the same uid that it carries.
    game.edit([&](server::Context& context) {
        for (const server::Player* player : server::simulatedPlayers(context)) {
            if (player->simulated && victim == 0)
                victim = player->uid;
        }
        server::currentRescueBoard(context).requests[victim] = {.uid = victim,
                                                                .status = server::RescueStatus::Waiting,
                                                                .dungeon = 2,
                                                                .mission = 1,
                                                                .depth = kDepth,
                                                                .unitMasterId = 3,
                                                                .message = "Thanks!",
                                                                .posted = context.now()};
    });
    game.prepare({.level = 20, .victimUid = victim, .victimDepth = kDepth});
    const int partner = game.takePartner(false);
    // Were the two the same player, the list of applications could not tell which page's button
    // had been pressed.
    ASSERT_NE(partner, victim);
    game.load();
    ASSERT_TRUE(game.awaits("Button_GameStart"));
    game.screenshot("dig_ui/briefing_rescue");
    EXPECT_EQ(game.textOf("Label_RescueMissionDetail"), "16m");
    ASSERT_TRUE(DigBot(game).finish());

    goOnTo(game, "BTN_DO_FRIEND");
    game.tapWidget("BTN_DO_FRIEND");
    game.answer(message("GAME_WORD_APPLICATION_RESULT"));
    goOnTo(game, "BTN_DO_FRIEND");
    game.screenshot("dig_ui/result_rescue");
    EXPECT_EQ(game.textOf("LABEL_RESCUE_GACHA_POINT"), "x20");
    game.tapWidget("BTN_DO_FRIEND");
    game.answer(message("GAME_WORD_APPLICATION_RESULT"));
    // The order matters: the partner's page comes first and the victim's second, so a button that
    // applied to the wrong one would show here.
    EXPECT_THAT(appliedUids(game), testing::ElementsAre(partner, victim));
    game.choose("BTN_GO_MAP");
    ASSERT_TRUE(game.reachesMap());
}

TEST(DigJourney, AnEndMetByMaintenanceAndThenDroppedPaysOnce)
{
    using enum server::Fault::Kind;
    Game game;
    game.prepare({.level = 20});
    setRank(game, 100);
    game.load();
    game.passBriefing();
    const int exp = game.player().exp;
    // The faults are met one after the other: the first end is turned away by maintenance, the
    // second is applied but its answer is lost, and the third gets through. Hence the two
    // different captions to tap below.
    game.server().inject({.kind = Maintenance, .path = "dungeon/end"});
    game.server().inject({.kind = DropAfter, .path = "dungeon/end"});
    ASSERT_TRUE(DigBot(game).finish());

    const auto retry = [&](std::string_view caption) {
        ASSERT_TRUE(game.waitUntil([&] { return game.shows(caption); })) << caption;
        game.tap(*game.findText(caption));
    };
    retry(message("GAME_WORD_UPDATE"));
    retry(message("GAME_WORD_RETRY"));
    ASSERT_TRUE(game.awaits("detailButton"));
    EXPECT_EQ(game.textOf("LABEL_EXP"), "70");
    // The server was asked to pay twice, by the end whose answer was lost and by the one after it.
    // Paying both would give exp + 140.
    EXPECT_EQ(game.player().exp, exp + 70);
}

/// Broken before it reached the server, or after the server had applied it: at the next login the end goes again, and
/// counts once. The second is refused, without a word to the player.
void giveUpAnEndThatBroke(server::Fault::Kind fault)
{
    const test::TemporaryDirectory data;
    // Told from one process to the next.
    const std::string before = data.path() + "/before.txt";
    test::inFreshProcess([&] {
        Game game({.dataDirectory = data.path()});
        game.prepare({.level = 20});
        setRank(game, 100);
        game.load();
        game.passBriefing();
        // Written before the end is sent, so the figures are those without its pay. The unnamed
        // stream closes at the end of the statement, which puts the text on disk for the processes
        // that follow.
        std::ofstream(before) << game.player().exp << ' ' << game.player().coins;
        game.server().inject({.kind = fault, .path = "dungeon/end"});
        ASSERT_TRUE(DigBot(game).finish());
        game.answer(message("GAME_MESS_0127_NO_STATUS"), "noButton");
        ASSERT_TRUE(game.waitUntil([] { return test::TitleGame::scenes().isNowTitleController(); }));
    });
    // Closed at the title, and started again.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        test::inFreshProcess([&] {
            // Later, as a start again is: the server holds a dig to what the time since its start allows.
            constexpr double kAnHour = 3600;
            test::TitleGame game({.dataDirectory = data.path(), .startTime = test::Stage::kStartTime + kAnHour});
            game.launch();
            game.logIn();
            ASSERT_TRUE(game.waitUntil([&] { return game.requestCount("item/list") > 0; }));
            // The first start sends the kept end once. The second sends none, which shows that it
            // was dropped after the first and does not return at every login.
            EXPECT_EQ(game.requestCount("dungeon/end"), start == 0 ? 1 : 0);
            server::Player player;
            server::DigRun run;
            game.server().edit(VnGameManager::getInstance().getUserEntity().getUserId(), [&](server::Context& context) {
                player = context.player();
                run = context.state<server::DigRun>();
            });
            int exp = 0;
            int coin = 0;
            std::ifstream(before) >> exp >> coin;
            // Checked at both starts, so the total has to be right after the end was sent again
            // and must not have grown by the next login.
            EXPECT_EQ(player.exp, exp + 70);
            EXPECT_GT(player.coins, coin);
            EXPECT_EQ(run.dungeon, 0) << "the dig is still under way";
        });
    }
}

TEST(DigJourney, AnEndThatNeverReachedTheServerGoesAtTheNextLogin)
{
    // The server knows nothing of this end, so the one sent at login is the first to pay.
    giveUpAnEndThatBroke(server::Fault::Kind::DropBefore);
}

TEST(DigJourney, AnEndWhoseAnswerWasLostGoesAgainAndCountsOnce)
{
    // Here the server has already paid, so the end sent at login must add nothing, and the same
    // total of exp + 70 is expected.
    giveUpAnEndThatBroke(server::Fault::Kind::DropAfter);
}

} // namespace
} // namespace velorn
