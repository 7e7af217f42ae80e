/*
 * Plays digs from the briefing to the result or the map and checks the screens that come up on the
 * way: goals, continues, rescue calls, the pause menu and errors. What a dig depends on, such as
 * the player's progress, the selections or a fault in the server, is set up before it is loaded.
 * start() leads straight into the dig, while prepare(), load() and passBriefing() take the same
 * way step by step. From there a DigBot digs on or lose() ends the dig, and the buttons are
 * pressed by name. Server state is changed and read back through edit(), so that the screens can
 * be compared with what is stored.
 */
#include "common/stored_file.h"
#include "driver/dig_journey_game.h"
#include "engine/audio/audio_player.h"
#include "engine/gui/panel.h"
#include "game/dig/dig_item.h"
#include "game/dig/dig_skill.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/unit/vn_dig_skill_entity.h"
#include "game/platform/vn_audio_controller.h"
#include "game/scene/dig/vn_dig_scene_controller.h"
#include "game/storage/vn_file_controller.h"
#include "game/ui/overlay/vn_purchase_product_scene_layer.h"
#include "game/ui/widget/vn_slider.h"
#include "server/adventure/progress.h"
#include "server/adventure/rescues.h"
#include "server/player/simulated_players.h"

#include <filesystem>
#include <set>

namespace velorn {
namespace {

using Game = test::DigJourneyGame;
using test::DigBot;

constexpr int kEndlessDungeon = 9;
constexpr int kEventDungeon = 10;
constexpr int kRescueScript = 29;

// Clears the paid coins too, so that gold() depends on the given number alone and a price can be
// checked by plain subtraction.
void setCoins(Game& game, int coins)
{
    game.changePlayer([coins](server::Player& player) {
        player.paidGold = 0;
        player.freeGold = coins;
    });
}

// Copies the request out of the server's state. The copy does not follow later changes, so it has
// to be fetched again after each step that may alter it.
server::RescueRequest ownRequest(Game& game)
{
    server::RescueRequest request;
    game.server().edit(game.user().getUserId(),
                       [&](server::Context& context) { request = server::ownRescueRequest(context); });
    return request;
}

// The flag is saved before the dig starts. With it set, a missing rescue button is due to the
// dungeon and not to a lesson still to come.
void startWithRescueUnlocked(Game& game, const test::DigPlan& plan = {})
{
    game.selections().firstHelpFlag = true;
    game.selections().save();
    game.start(plan);
}

TEST(DigJourney, TheBriefingACheckPointAndAFirstGoal)
{
    Game game;
    game.prepare({.dungeon = 5, .mission = 2, .level = 60});
    game.load();
    ASSERT_TRUE(game.awaits("Button_GameStart"));
    game.screenshot("dig_ui/briefing");
    // The detail is split over two labels, so only both together give the whole text.
    EXPECT_EQ(game.textOf("Label_SubMissionDetail") + game.textOf("Label_SubMissionDetail2"), "Silver: 15 to collect");
    game.passBriefing();
    game.wait(0.6f);
    game.screenshot("dig_ui/remaining");
    // The first stretch is counted to the check point at 290; from the check point on, the label
    // below counts to the goal at 420.
    EXPECT_EQ(game.textOf("LABEL_NUM"), std::to_string(290 - game.depth()));

    ASSERT_TRUE(DigBot(game).playUntil([&] { return game.widgetInSight("restartButton") != nullptr; }));
    ASSERT_TRUE(game.awaits("restartButton"));
    game.screenshot("dig_ui/check_point");
    EXPECT_EQ(game.textOf("Label_Remain"), message("GAME_PARAM_INT_METER_TO_MISSION_CLEAR", 420 - game.depth()));

    ASSERT_TRUE(DigBot(game).digToGoal());
    ASSERT_TRUE(game.awaits("returnButton"));
    game.screenshot("dig_ui/goal");
    // A skill that becomes ready under the goal's screen flickers there as anywhere, though it cannot be fired.
    game.system().skill->addActiveSkillPoint(dig_skill::kMaxEnergy, false);
    const auto* frame = dynamic_cast<engine::gui::Panel*>(game.shownWidgets("SKILL_COLOR_01").at(0));
    ASSERT_NE(frame, nullptr);
    game.wait(0.1f);
    // The flicker belongs to a ready skill, so the colours mean something only if the added energy
    // has really made it ready.
    ASSERT_TRUE(game.system().getActiveSkillActive(0));
    std::set<std::uint32_t> colours;
    for (int step = 0; step < 10; ++step) {
        game.wait(1.0f / 60);
        const engine::Color colour = frame->backgroundColor();
        EXPECT_EQ(colour.a, engine::kOpaque);
        // Packs the three channels into one number, so that the set holds each colour once; more
        // than one entry after ten frames means that the frame flickers. Alpha is left out, as it
        // must stay opaque throughout.
        colours.insert(colour.r << 16 | colour.g << 8 | colour.b);
    }
    EXPECT_GT(colours.size(), 1U);
    EXPECT_EQ(game.textOf("HISCORE"), "New best! 420 m");
    EXPECT_EQ(game.shownWidgets("ItemCellContainer/ItemImage").size(), 2U);
    EXPECT_FALSE(game.offers("continueButton"));
    game.tapWidget("returnButton");
    ASSERT_TRUE(game.reachesResult());
}

TEST(DigJourney, AGoalReachedBeforeIsSkippedWithoutANewBestAndLeftByATap)
{
    Game game;
    // A best of 210 lies deeper than the goal at 60, so reaching that goal again must not be
    // called a new best.
    game.edit([](server::Context& context) { context.state<server::Progress>().dungeons[2].bestDepth = 210; });
    game.start({.level = 20});
    ASSERT_TRUE(DigBot(game).digToGoal());
    ASSERT_TRUE(game.awaits("dig_point"));
    // The first tap cuts the count-up short, so the record can be read at its final value at once;
    // the second tap leaves the screen.
    game.tapWidget("dig_point");
    EXPECT_EQ(game.textOf("LABEL_RECORD"), "60 m");
    EXPECT_EQ(game.textOf("HISCORE"), "Best 210 m");
    game.screenshot("dig_ui/goal_again");
    game.tapWidget("dig_point");
    ASSERT_TRUE(game.reachesResult());
}

TEST(DigJourney, AnEventDigGoesOnToItsNextMissionAndCountsItsPoints)
{
    Game game;
    constexpr int kBest = 200;
    game.edit(
        [](server::Context& context) { context.state<server::Progress>().dungeons[kEventDungeon].bestDepth = kBest; });
    game.prepare({.dungeon = kEventDungeon, .level = 30});
    game.load();
    // An event dungeon puts a notice before the dig, which has to be up before the briefing is
    // passed.
    ASSERT_TRUE(game.awaits("okButton"));
    game.screenshot("dig_ui/event_notice");
    game.passBriefing();
    ASSERT_TRUE(DigBot(game).digToGoal());
    ASSERT_TRUE(game.awaits("continueButton"));
    game.screenshot("dig_ui/event_goal");
    game.tapWidget("continueButton");

    // Only the first goal's count-up is skipped by a tap; the best is still the one from before.
    ASSERT_TRUE(DigBot(game).digToGoal());
    ASSERT_TRUE(game.awaits("dig_point"));
    game.tapWidget("dig_point");
    // The tap came during the second count-up. If it had skipped it, the label would already show
    // the full depth.
    EXPECT_NE(game.textOf("LABEL_RECORD"), message("GAME_PARAM_INT_METER", game.depth()));
    // The first goal's buttons and frames are gone until this one brings its own in.
    ASSERT_TRUE(game.waitUntil([&] { return !game.shownWidgets("dialog/news").empty(); }));
    for (const std::string_view name : {"returnButton", "continueButton", "returnButtonframe", "continueButtonframe"}) {
        // Exactly one of each: a button left over from the first goal would make it two. Alpha 0
        // means that the new one exists but has not been faded in.
        ASSERT_EQ(game.shownWidgets(name).size(), 1U) << name;
        EXPECT_EQ(game.shownWidgets(name)[0]->shownColor().a, 0) << name;
    }
    ASSERT_TRUE(game.awaits("returnButton"));
    EXPECT_EQ(game.widgetInSight("returnButtonframe")->shownColor().a, engine::kOpaque);
    EXPECT_EQ(game.textOf("HISCORE"), message("GAME_PARAM_BEST_RECORD_INT_METER", kBest));
    game.screenshot("dig_ui/event_second_goal");
    game.tapWidget("returnButton");

    ASSERT_TRUE(game.reachesResult());
    ASSERT_TRUE(game.awaits("yesButton"));
    game.screenshot("dig_ui/event_trade");
    EXPECT_EQ(game.textOf("LABEL_EVENT"), "30");
    // The back key closes the trade without a purchase, and the result beneath it goes on to its
    // own button.
    game.pressBack();
    ASSERT_TRUE(game.awaits("BTN_NEXT"));
    game.screenshot("dig_ui/event_result");
}

TEST(DigJourney, AContinueIsRefusedAndThenBoughtAtThePriceShown)
{
    Game game;
    game.start();
    setCoins(game, 1);
    game.lose();
    game.screenshot("dig_ui/game_over_early");
    EXPECT_FALSE(game.offers("BTN_RESCUE"));

    // Goes as far as confirming the purchase and leaves the dialog that follows to the caller, as
    // that one depends on the coins. The ASSERT in here ends only the lambda, not the test.
    const auto buyMiddleOffer = [&] {
        game.choose("BTN_RESPAWN");
        game.screenshot("dig_ui/continue");
        ASSERT_EQ(game.textOf("AtlasLabel_Ombry_50"), "2");
        game.choose("ombry50Panel/useButton");
        game.answer(message("GAME_MESS_0036"));
    };
    buyMiddleOffer();
    // One coin does not pay the price of 2. Declining the way to the shop leads back to the game
    // over, where a continue can be tried again.
    game.answer(message("INSUFFICIENCY_OMBRY_COIN"), "noButton");
    EXPECT_TRUE(game.isGameOver());

    setCoins(game, 5);
    buyMiddleOffer();
    game.answer(message("GAME_MESS_0101"));
    // 5 - 2 = 3: the price shown is the price taken, and the refused attempt before cost nothing.
    EXPECT_EQ(game.player().gold(), 3);
    EXPECT_TRUE(DigBot(game).digTo(game.depth() + 5));

    setCoins(game, 0);
    game.lose();
    buyMiddleOffer();
    // This time the offer is taken up, so the shop has to open over the lost dig.
    game.answer(message("INSUFFICIENCY_OMBRY_COIN"));
    game.awaitAnswers();
    EXPECT_TRUE(game.shown<VnPurchaseProductSceneLayer>());
    game.screenshot("dig_ui/continue_shop");
}

TEST(DigJourney, AnEndlessDungeonOffersOneContinueAndNoRescue)
{
    Game game;
    startWithRescueUnlocked(game, {.dungeon = kEndlessDungeon, .level = 30});
    game.pressBack();
    ASSERT_TRUE(game.awaits("BackButton"));
    game.screenshot("dig_ui/pause_endless");
    EXPECT_EQ(game.shown<VnSlider>(), nullptr) << "a list that fits has no slider";
    game.tapWidget("BackButton");

    setCoins(game, 10);
    game.lose();
    game.choose("BTN_RESPAWN");
    game.screenshot("dig_ui/continue_once");
    // The price is read from the label, so the check below ties what is shown to what is taken off
    // the 10 coins, whatever the price is.
    const int price = std::stoi(game.textOf("AtlasLabel_Ombry_Infinite"));
    game.choose("useButton");
    game.answer(message("GAME_MESS_0101"));
    EXPECT_EQ(game.player().gold(), 10 - price);

    ASSERT_TRUE(DigBot(game).playUntil([&] { return game.widgetInSight("checkTitle") != nullptr; }));
    ASSERT_TRUE(game.awaits("dig_point"));
    game.screenshot("dig_ui/check_point_endless");
    // Lost a second time, after the one continue has been used. Both buttons must be dark now, and
    // both reasons must be shown.
    game.lose();
    game.screenshot("dig_ui/game_over_endless");
    EXPECT_FALSE(game.offers("BTN_RESPAWN"));
    EXPECT_FALSE(game.offers("BTN_RESCUE"));
    EXPECT_TRUE(game.shows(message("GAME_MESS_0190")));
    EXPECT_TRUE(game.shows(message("GAME_MESS_0164")));
    game.giveUp();
    ASSERT_TRUE(game.reachesResult());
    ASSERT_TRUE(game.awaits("detailButton"));
    game.screenshot("dig_ui/result_endless");
}

TEST(DigJourney, AFeverThatStillSoundsWhenTheDigEndsFallsSilentWithIt)
{
    Game game;
    game.start({});
    // The handles of effects are counted out one after the other.
    const int fever = VnAudioController::getInstance().playEffect(VnSeId::Decide) + 1;
    // The first of these calls that sounds gets the handle after that of the effect just played,
    // so no other effect may be played in between. The check after the loop would notice if the
    // handle were not in use.
    for (int trigger = 0; trigger <= 4; ++trigger)
        game.system().setDeckStatus(dig_system::DECK_STATUS::Fever, 0);
    ASSERT_TRUE(engine::AudioPlayer::instance().isEffectPlaying(fever));
    game.lose();
    game.giveUp();
    ASSERT_TRUE(game.reachesResult());
    EXPECT_FALSE(engine::AudioPlayer::instance().isEffectPlaying(fever));
}

TEST(DigJourney, AVictimLeftBehindJustBeforeTheDigIsLostDoesNotStartItAgain)
{
    constexpr int kDepth = 16;
    Game game;
    int victim = 0;
    game.edit([&](server::Context& context) {
        victim = server::simulatedPlayers(context).front()->uid;
        // The board's entry and the plan below must name the same player and depth, or the dig
        // would have no such victim to pass.
        server::currentRescueBoard(context).requests[victim] = {.uid = victim,
                                                                .status = server::RescueStatus::Waiting,
                                                                .dungeon = 2,
                                                                .mission = 1,
                                                                .depth = kDepth,
                                                                .unitMasterId = 3,
                                                                .posted = context.now()};
    });
    game.prepare({.level = 20, .victimUid = victim, .victimDepth = kDepth});
    game.takePartner(false);
    game.load();
    game.passBriefing();

    // The victim is left behind, and the party is lost while its banner is still up.
    DigBot bot(game);
    bot.rescues = [](Cell) { return false; };
    // The bot refuses to rescue, so the victim stays where it is until the party has gone by; a
    // negative depth marks it as left behind.
    ASSERT_TRUE(bot.playUntil([&] { return game.system().rescue.victims.front().depth < 0; }));
    // Moves the view to one row below the leader. The party is then above its upper edge, which
    // loses the dig without waiting for the scroll.
    game.system().setDepth(static_cast<float>(Game::leader().y + 1));
    ASSERT_TRUE(game.waitUntil([&] { return !game.layer().isPlaying(); }, 1));
    // Once the dig is lost the view stands still. The wait outlasts the banner, so if the banner's
    // end set the dig going again the depth would change.
    const float camera = game.system().getDepth();
    game.wait(3);
    EXPECT_EQ(game.system().getDepth(), camera) << "the banner's end does not start the lost dig again";
    EXPECT_TRUE(game.awaits("BTN_END"));
}

TEST(DigJourney, ALostDigCallsForRescueAndRestartsFromThatDepth)
{
    Game game;
    game.prepare({});
    game.selections().firstHelpFlag = true;
    game.selections().save();
    // The lesson has to be forgotten before loading, so that it comes up at the game over and is
    // read before the button can be used.
    game.forgetLesson(kRescueScript);
    game.load();
    game.passBriefing();
    game.lose(20);
    // Kept for later: the stored request and the restarted dig both have to have this very depth.
    const int depth = game.depth();
    game.readBalloon(kRescueScript);
    ASSERT_TRUE(game.awaits("BTN_RESCUE"));
    game.screenshot("dig_ui/game_over");
    game.tapWidget("BTN_RESCUE");

    // Returns what the label shows after the entry, which is not always what was typed.
    const auto write = [&](std::string text, std::string_view field = "rescueMassagePanel2") {
        game.choose(field);
        game.enterText(std::move(text));
        return game.textOf("rescueMassageValueLabel");
    };
    EXPECT_EQ(write("Hurry!"), "Hurry!");
    // A text of nothing but ideographic spaces counts as empty and is replaced by the standard
    // message.
    EXPECT_EQ(write("\u3000\u3000", "rescueMassageValueLabel"), message("GAME_WORD_THANK_YOU"));
    write("Down here");
    // The text with the emoji is refused and the one before it stays. That is why "Down here" is
    // entered first: it tells a refusal from a return to the standard message.
    EXPECT_EQ(write("Help \U0001F600"), "Down here");
    game.answer(message("GAME_MESS_0070"));
    game.screenshot("dig_ui/rescue_call");

    // Stands in for the server's answer once. The 61 left are shown as 2, as each begun sixty
    // counts in full; rounding down would give 1. The second attempt then reaches the server
    // itself.
    game.answerWith("victim/add", R"({"timeleft": 61})");
    game.choose("yesButton");
    game.answer(message("GAME_MESS_0147", 2));
    game.choose("yesButton");
    game.answer(message("GAME_MESS_0100"));
    ASSERT_TRUE(game.reachesResult());
    EXPECT_EQ(ownRequest(game).message, "Down here");
    EXPECT_EQ(ownRequest(game).depth, depth);
    game.awaitAnswers();

    // A simulated player comes long before the next call is allowed.
    game.advanceWallClock(server::kSimulatedRescueDelay + 1);
    // The rescue must be stored before the dig is started again, as the restart takes its depth
    // from it.
    ASSERT_EQ(ownRequest(game).status, server::RescueStatus::Rescued);
    game.goTo<VnSkeletonSceneController>();
    game.start({.restart = true});
    EXPECT_EQ(game.system().getMissionStart(), depth);
    game.lose();
    game.screenshot("dig_ui/game_over_waiting");
    EXPECT_FALSE(game.offers("BTN_RESCUE"));
    // The game over stays open while the clock moves on, so the button has to appear by itself
    // once the cooldown has passed.
    game.advanceWallClock(server::kRescueCooldown);
    EXPECT_TRUE(game.awaits("BTN_RESCUE"));
}

TEST(DigJourney, TheRescueLessonInADungeonThatNoRescuerReachesLeavesTheButtonDark)
{
    constexpr int kDailyDungeon = 12;
    Game game;
    game.prepare({.dungeon = kDailyDungeon});
    game.selections().firstHelpFlag = true;
    game.selections().save();
    game.forgetLesson(kRescueScript);
    game.load();
    game.passBriefing();
    game.lose();
    game.readBalloon(kRescueScript);
    game.awaitAnswers();
    game.wait(1);
    // Makes sure that the lesson was really read to its end, so that the dark button is not merely
    // one that still waits for it.
    ASSERT_TRUE(game.entity<VnTutorialEntity>().isFinishedSoloTutorial(kRescueScript));
    EXPECT_FALSE(game.offers("BTN_RESCUE"));
    EXPECT_TRUE(game.shows(message("GAME_MESS_0164")));
}

TEST(DigJourney, ThePauseMenuExplainsSkillsResumesAndRetires)
{
    Game game;
    game.start({.level = 20});
    ASSERT_TRUE(DigBot(game).digTo(30));
    game.system().item->getItem(10001, 3, 1);
    // Leaving the app and coming back must open the pause menu without any button being pressed.
    game.enterBackground();
    game.enterForeground();
    ASSERT_TRUE(game.awaits("BackButton"));
    game.screenshot("dig_ui/pause");
    EXPECT_EQ(game.shown<VnSlider>(), nullptr);
    const int depth = game.depth();
    // The depth reached, the goal and the rest: at a depth of 30 that is 30, 60 and 60 - 30 = 30.
    EXPECT_EQ(game.textOf("missionValueLabel"), message("GAME_PARAM_INT_METER_PER_INT_METER", depth, 60, 60 - depth));

    // The offset moves the point from the icon's own position into its picture. The name of the
    // skill is shown only while the finger is down.
    const engine::Point icon = game.widgetInSight("unitIcon01")->worldPosition() + engine::Point{50, 50};
    game.press(icon);
    game.wait(0.2f);
    game.screenshot("dig_ui/pause_skill");
    // Of the unit's skills it is the one with the highest id that is explained.
    const int skill = std::ranges::max(game.system().deck.units[0].skillIds);
    EXPECT_TRUE(game.shows(game.entity<VnDigSkillEntity>().getSkillMasterFromId(skill).name));
    game.lift(icon);
    game.wait(0.2f);
    EXPECT_FALSE(game.widgetInSight("skillNameLabel"));

    game.choose("RetireButton");
    // Without a button named, the answer goes on with the dig and returns to the pause menu. In
    // this dialog it is noButton that retires, as used further down.
    game.answer(message("GAME_MESS_0102"));
    game.choose("BackButton");
    ASSERT_TRUE(game.waitUntil([&] { return game.layer().isPlaying(); }, 1));

    game.pressBack();
    game.choose("RetireButton");
    // Empties the list of requests, so that the count at the end covers this retirement alone; it
    // must have been sent exactly once.
    game.takeRequests();
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("GAME_MESS_0102")); }));
    game.wait(0.5f);
    game.screenshot("dig_ui/retire");
    game.answer(message("GAME_MESS_0102"), "noButton");
    ASSERT_TRUE(game.reachesMap());
    EXPECT_EQ(std::ranges::count(game.takeRequests(), "dungeon/retire"), 1);
}

TEST(DigJourney, AStartThatTheServerRefusesLeadsBackToTheMap)
{
    constexpr int kSomeRefusal = 1;
    Game game;
    game.prepare({});
    // The fault is tied to one path, so the other requests of the scene change are answered as
    // usual. It has to be in place before the scene is entered.
    game.server().inject({.kind = server::Fault::Kind::ErrorCode, .value = kSomeRefusal, .path = "dungeon/start"});
    game.goTo<VnDigSceneController>();
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("GAME_MESS_0188")); }));
    game.screenshot("dig_ui/start_refused");
    // After a refused start no dig may have been set up beneath the dialog.
    EXPECT_EQ(Game::findLayer(), nullptr);
    game.choose("yesButton");
    ASSERT_TRUE(game.reachesMap());
}

TEST(DigJourney, ASaveThatFailsInADigIsToldOnlyOnceTheDigIsLeft)
{
    constexpr int kEntityIds = 1000;
    Game game;
    game.start();
    // A folder in the place of each file's temporary makes every write fail.
    for (int id = 0; id < kEntityIds; ++id) {
        const std::string name = VnFileController::repositoryPath() + common::repositoryFileName(id);
        // Both the file and its backup are written by way of a temporary, so both names have to be
        // taken.
        std::filesystem::create_directory(name + ".new");
        std::filesystem::create_directory(name + ".bak.new");
    }
    // Flips the flag so that the save has a change to write; it then has to report its failure to
    // the caller, though nothing is shown.
    game.selections().firstHelpFlag = !game.selections().firstHelpFlag;
    ASSERT_FALSE(game.selections().save());
    game.wait(2);
    EXPECT_FALSE(game.shows(message("GAME_MESS_SAVE_ERROR"))) << "the dig would go on beneath the dialog";
    EXPECT_TRUE(game.layer().isPlaying());

    game.pressBack();
    game.choose("RetireButton");
    game.answer(message("GAME_MESS_0102"), "noButton");
    ASSERT_TRUE(game.reachesMap());
    // The failure was kept through the rest of the dig and is told on the map. Once it is
    // confirmed, the dialog must not come back.
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("GAME_MESS_SAVE_ERROR")); }));
    game.choose("yesButton");
    game.wait(2);
    EXPECT_FALSE(game.shows(message("GAME_MESS_SAVE_ERROR"))) << "told once";
}

} // namespace
} // namespace velorn
