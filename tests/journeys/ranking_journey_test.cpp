// The week's ranking, in the home base and after the login, and the developer's choice of server.

#include "driver/base_game.h"
#include "driver/title_game.h"
#include "engine/armature/bone.h"
#include "engine/gui/button.h"
#include "engine/gui/list_view.h"
#include "game/entity/social/vn_ranking_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/scene/base/social/vn_base_ranking_top_layer.h"
#include "game/scene/dev/vn_dev_server_select_scene_controller.h"
#include "game/scene/title/vn_title_commemorate_bonus_scene_layer.h"
#include "game/scene/title/vn_title_daily_bonus_scene_layer.h"
#include "game/scene/title/vn_title_news_scene_layer.h"
#include "game/scene/title/vn_title_ranking_now_layer.h"
#include "game/scene/title/vn_title_ranking_scene_layer.h"
#include "game/scene/title/vn_title_scene_controller.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"
#include "server/adventure/progress.h"
#include "server/adventure/ranking.h"
#include "server/core/context.h"
#include "server/player/player.h"

namespace velorn {
namespace {

using Status = kVnBaseStatus;
using Ranking = VnBaseRankingTopLayer;
using test::BaseGame;

// Adds to the player's score straight on the server and does not set it: a player who has 1 and
// digs 800 more stands at 801. A ranking already on screen is not refreshed here, so callers dig
// before they open it.
void dig(BaseGame& game, int metres, int monsters = 0)
{
    game.edit([=](server::Context& context) { server::addRankingScore(context, metres, monsters, 0); });
}

// Starts from the home base, where rankingButton is. A failed ASSERT leaves only this helper and
// not the calling test. The closing second lets the countdown run, so a test that needs its very
// first value has to open the screen by itself.
void openRanking(BaseGame& game)
{
    game.tapWidget("rankingButton");
    ASSERT_TRUE(game.reaches(Status::Ranking));
    game.wait(1);
}

// The reference stays in use across visits and shows whatever the latest list brought in. A test
// that compares before and after must copy the value first, as the rise test does with myRank.
const VnRankingEntity& rankingOf(BaseGame& game)
{
    return game.entity<VnRankingEntity>();
}

// Gives the list of the view mode that is current at the call, so fetch it again after switching
// tabs. The ranking screen must be up with a list view as its current view, since the cast is
// dereferenced directly.
gui::ListView& shownList(BaseGame& game)
{
    return *dynamic_cast<gui::ListView*>(game.screen<Ranking>().currentListView());
}

TEST(SocialJourney, TheRankingShowsThePlayerAmongTheLeadersAndThePrizes)
{
    BaseGame game;
    // Scored before entering, so that the player has a place in the list when the ranking is first
    // asked for.
    dig(game, 1);
    game.enter();
    openRanking(game);
    const Ranking& screen = game.screen<Ranking>();
    const VnRankingEntity& ranking = rankingOf(game);
    // Has to be fatal: ownIndex() is -1 for a player who is not listed, and at() below would throw
    // on it.
    ASSERT_GE(screen.ownIndex(), 0);
    EXPECT_EQ(ranking.orders.at(screen.ownIndex()).uid, game.user().getUserId());
    EXPECT_EQ(game.textOf("userValueLabel"), std::to_string(ranking.allMemberCount));
    EXPECT_LT(ranking.allMemberCount, 200);
    EXPECT_EQ(game.textOf("Label_Title"), ranking.title);
    EXPECT_FALSE(game.textOf("Label_LastTime").empty());
    EXPECT_EQ(screen.viewMode(), Ranking::ViewMode::Own);
    // In the home base the shortcut bar keeps its full colour. The same icon is expected in
    // kDisabledTint when the ranking is shown after the login.
    EXPECT_EQ(game.widgetInSight("shortcutGachaButton/icon")->shownColor(), engine::kWhite);
    game.screenshot("ranking/own");

    // The own row is in sight, and flickers.
    const gui::ListView& list = shownList(game);
    const Widget* own = list.item(screen.ownIndex());
    const Widget* guide = gui::find(own, "my_position_guide");
    EXPECT_TRUE(guide->isEnabled());
    EXPECT_GT(guide->runningActionCount(), 0);
    // Compares heights in world coordinates, because the row and the list have different parents.
    // The row's centre must lie between the list's bottom and top edge, so a row cut off at its
    // rim still passes if its middle shows.
    const float ownY = own->toWorld(own->size().centre()).y;
    const float listBottom = list.toWorld(engine::Point{}).y;
    EXPECT_GT(ownY, listBottom);
    EXPECT_LT(ownY, listBottom + list.size().height);

    // The count runs in whole seconds of game time, so two seconds of waiting must take off
    // exactly two.
    const int left = screen.secondsLeft();
    game.wait(2);
    EXPECT_EQ(screen.secondsLeft(), left - 2);

    game.tapWidget("Button_Top20");
    EXPECT_EQ(screen.viewMode(), Ranking::ViewMode::Top);
    EXPECT_EQ(game.textOf("Label_Rank"), message("GAME_PARAM_INT_PLACE", 1));
    game.screenshot("ranking/top");

    game.tapWidget("Button_Honor");
    EXPECT_EQ(screen.viewMode(), Ranking::ViewMode::Honor);
    EXPECT_FALSE(game.textOf("Label_Holor").empty());
    game.screenshot("ranking/honours");

    // The prizes open as a page over the ranking and not as a status of their own. That is why
    // closing them is checked by the header's caption and by a status that is still Ranking.
    game.tapWidget("Button_Reward");
    ASSERT_TRUE(game.waitUntil([&] { return game.showsPage(); }));
    EXPECT_TRUE(screen.isRewardPageOpen());
    EXPECT_NE(game.pageText().find("No. 1"), std::string::npos);
    EXPECT_EQ(game.textOf("contentLabel"), message("GAME_WORD_RANKING_REWARD"));
    game.screenshot("ranking/prizes");
    game.tapWidget("backButton");
    EXPECT_FALSE(game.showsPage());
    EXPECT_EQ(game.textOf("contentLabel"), message("GAME_WORD_RANKING"));
    EXPECT_EQ(game.status(), Status::Ranking);

    // The back key closes the page first, and then the screen.
    game.tapWidget("Button_Reward");
    ASSERT_TRUE(game.waitUntil([&] { return game.showsPage(); }));
    game.pressBack();
    game.wait(0.5f);
    EXPECT_FALSE(game.showsPage());
    EXPECT_EQ(game.status(), Status::Ranking);
    game.pressBack();
    EXPECT_TRUE(game.reaches(Status::Home));
    // Opened a second time because the back key has just left the screen, and the back button on
    // screen must lead home as well.
    openRanking(game);

    game.tapWidget("backButton");
    EXPECT_TRUE(game.reaches(Status::Home));
}

TEST(SocialJourney, HoldingALeadersDiggerOpensItsDetail)
{
    BaseGame game;
    game.open(Status::Ranking);
    game.wait(1);
    Widget* icon = game.widgetInSight("Panel_UnitIcon");
    ASSERT_TRUE(icon);
    // The icon's tag carries the master id of the digger it shows. It is read now, since the
    // widget belongs to a screen that the long hold leaves.
    const int masterId = icon->tag();

    // Let go too soon, and nothing happens.
    game.hold(icon->toWorld(icon->size().centre()), 0.8f);
    // Gives a detail that opens late the time to appear; without the wait the status check could
    // pass too early.
    game.wait(0.5f);
    EXPECT_EQ(game.status(), Status::Ranking);

    // The hold of 0.8 seconds above must do nothing and this one of 1.5 must open the detail, so
    // the threshold may move between the two without breaking the test.
    game.hold(icon->toWorld(icon->size().centre()), 1.5f);
    ASSERT_TRUE(game.reaches(Status::DetailFromRanking));
    EXPECT_EQ(game.selections().selectDetailUnitMasterId, masterId);
    game.screenshot("ranking/unit_detail");
    game.pressBack();
    EXPECT_TRUE(game.reaches(Status::Ranking));
}

TEST(SocialJourney, ARiseSinceTheLastVisitIsShownOnce)
{
    BaseGame game;
    dig(game, 1);
    game.enter();
    openRanking(game);
    const VnRankingEntity& ranking = rankingOf(game);
    const int before = ranking.myRank;
    // The climb to third place below is a rise only if the player starts lower than that.
    ASSERT_GT(before, 3);
    EXPECT_EQ(game.screen<Ranking>().ownIndex(), ranking.myPosition);
    // A first visit has no earlier rank to compare with, so it must not announce a rise.
    EXPECT_FALSE(game.shows(message("RANKING_UP_TITLE")));

    // Just past the third.
    const long long third = std::stoll(ranking.orders.at(2).score);
    game.tapWidget("backButton");
    ASSERT_TRUE(game.reaches(Status::Home));
    // The player already has 1 point, so adding the third's whole score ends one above it: with
    // 800 for the third, the player gets 801 and takes rank 3. The cast needs a score that fits an
    // int.
    dig(game, static_cast<int>(third));
    openRanking(game);
    EXPECT_EQ(ranking.previousRank, before);
    EXPECT_EQ(ranking.myRank, 3);
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("RANKING_UP_TITLE")); }));
    game.wait(1);
    EXPECT_EQ(game.textOf("Atlas_number"), "3");
    // Index 1 is still the second place after the climb, as the player came in just below it.
    const long long second = std::stoll(ranking.orders.at(1).score);
    // The label gives the distance to the next place up. With 900 for the second and 800 for the
    // third, the player has 801 and the label starts with 99.
    EXPECT_EQ(game.textOf("Label_4"), std::to_string(second - (third + 1)) + "==");
    game.screenshot("ranking/rank_up");
    game.tap(test::TitleGame::kMiddle);
    ASSERT_TRUE(game.waitUntil([&] { return !game.shows(message("RANKING_UP_TITLE")); }));
    game.screenshot("ranking/rank_up_closed");

    game.tapWidget("backButton");
    ASSERT_TRUE(game.reaches(Status::Home));
    // No metres were added since the last visit, so the rank is unchanged and the announcement
    // must stay away.
    openRanking(game);
    EXPECT_FALSE(game.shows(message("RANKING_UP_TITLE")));
}

TEST(SocialJourney, AClosedRankingSaysSoAndGoesBack)
{
    BaseGame game;
    game.enter();
    // Put in place before the tap, because opening the ranking is what sends the request. The
    // answer has status 3 and an empty list, and the screen must cope with having no rows at all.
    game.answerWith("ranking/list", R"({"status": 3, "main": {"ranking": []}})");
    game.tapWidget("rankingButton");
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("GAME_MESS_0093")); }));
    game.screenshot("ranking/tallying");
    game.tapWidget("yesButton");
    EXPECT_TRUE(game.reaches(Status::Home));
}

// Behind the word that no ranking is being held stands no week: neither its title nor the time it has left.
TEST(SocialJourney, APlayerWhoMayNotTakePartYetIsToldSoOverAnEmptyRanking)
{
    BaseGame game;
    // Without dungeon 2 in the progress the server does not yet let the player take part. The edit
    // comes before enter(), so the game starts with that state.
    game.edit([](server::Context& context) { context.state<server::Progress>().dungeons.erase(2); });
    game.enter();
    game.tapWidget("rankingButton");
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("GAME_MESS_0094")); }));
    // Longer than one tick of the countdown, so the word for the end must also survive a tick and
    // not merely be the label's first text.
    game.wait(1.5f);
    game.screenshot("ranking/not_open");
    EXPECT_EQ(game.textOf("Label_Title"), "");
    EXPECT_EQ(game.textOf("Label_LastTime"), message("GAME_WORD_END"));
    game.tapWidget("yesButton");
    EXPECT_TRUE(game.reaches(Status::Home));
}

TEST(SocialJourney, TheFirstVisitExplainsTheRankingOnce)
{
    BaseGame game;
    // Takes the ranking's tutorial out of the finished ones before the game enters, so that this
    // visit counts as the first. The server's set holds tutorial indices, hence the conversion
    // from the script number.
    game.edit([](server::Context& context) {
        context.player().finishedTutorials.erase(VnTutorialEntity::getTutorialIndex(Ranking::kTutorialScript));
    });
    game.enter();
    openRanking(game);
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("TUTO_RANKING_STEP2_CAPTION")); }));
    game.screenshot("ranking/tutorial");
    // Reads on until the balloon is gone. The limit of five pages makes a balloon that never
    // closes fail the checks below instead of looping for ever.
    for (int page = 0; page < 5 && game.widgetInSight("tutoBalloon"); ++page) {
        game.readBalloon();
        game.tap(test::TitleGame::kMiddle);
        game.wait(1);
    }
    game.awaitAnswers();
    EXPECT_FALSE(game.widgetInSight("tutorialPanel"));
    EXPECT_TRUE(game.entity<VnTutorialEntity>().isFinishedSoloTutorial(Ranking::kTutorialScript));

    game.tapWidget("backButton");
    ASSERT_TRUE(game.reaches(Status::Home));
    openRanking(game);
    EXPECT_FALSE(game.widgetInSight("tutorialPanel"));
}

// A list without the player's row must not make the leader's row the player's.
TEST(SocialJourney, APlayerWhoIsNotListedHasNoRowOfTheirOwn)
{
    BaseGame game;
    game.enter();
    // Neither uid 7 nor uid 8 is the player's, and the rest_time of 600 is the value the countdown
    // must start from.
    game.answerWith("ranking/list", R"({"status": 1, "group_no": 1, "all_member_count": 2, "sub": [],
        "main": {"type": 1, "rest_time": 600, "caption": "Metres", "title": "Deepest of the Week", "ranking": [
            {"uid": 7, "rank": 1, "score": "900", "user": {"name": "Lodestar"}, "unit": {"master_id": 1}},
            {"uid": 8, "rank": 2, "score": "800", "user": {"name": "Frostine"}, "unit": {"master_id": 2}}]}})");
    game.tapWidget("rankingButton");
    // openRanking() is not used here: its extra second would let the countdown pass 600 before it
    // can be checked.
    ASSERT_TRUE(game.reaches(Status::Ranking));
    const Ranking& screen = game.screen<Ranking>();
    // The countdown ticks as soon as the list is in, and then shows the server's own time left.
    ASSERT_TRUE(game.waitUntil([&] { return !game.textOf("Label_LastTime").empty(); }));
    EXPECT_EQ(screen.secondsLeft(), 600);
    game.wait(1);
    EXPECT_EQ(screen.secondsLeft(), 599);
    // -1 means that the player has no row. An index of 0 would put the guide on Lodestar's.
    EXPECT_EQ(screen.ownIndex(), -1);
    EXPECT_TRUE(game.shownWidgets("my_position_guide").empty());
    EXPECT_FALSE(game.shows(message("RANKING_UP_TITLE")));
    EXPECT_EQ(game.textOf("Label_Name"), "Lodestar");
    game.screenshot("ranking/not_listed");
}

// No road of the game leads to the choice of server: a tester opens it. With no scene to go back to, it starts over.
TEST(SocialJourney, AServerChosenWithNoSceneToReturnToStartsTheTitle)
{
    test::BareGame game;
    game.signUp();
    game.goTo<VnDevServerSelectSceneController>();
    // Emptied after the jump to the server choice, so that the choice finds no scene to return to
    // when the button is tapped.
    game.scenes().sceneIdStack().clear();
    ASSERT_TRUE(game.shows("APIサーバー選択"));
    // The texts are literals and must match the screen exactly: the heading reads "API server
    // selection" and this button "production environment".
    game.tap(*game.findText("本番環境"));
    ASSERT_TRUE(game.waitUntil([&] { return game.scenes().isNowTitleController(); }));
    // signUp() had made a valid user; choosing a server must leave none behind.
    EXPECT_FALSE(VnGameManager::getInstance().isValidUser());
}

TEST(SocialJourney, TheRankDigitsKeepOnlyTheRanksChildren)
{
    // Turns the hidden list round: of the children 1 to 50, it returns those that stay visible for
    // a rank, in ascending order.
    const auto kept = [](int rank) {
        std::vector<int> children;
        const std::vector<int> hidden = Ranking::hiddenRankChildren(rank);
        for (int child = 1; child <= 50; ++child) {
            if (std::ranges::find(hidden, child) == hidden.end())
                children.push_back(child);
        }
        return children;
    };
    // Rank 2 hides nothing. A rank such as 7 keeps the child of its own number.
    EXPECT_EQ(kept(2).size(), 50U);
    EXPECT_EQ(kept(7), std::vector<int>{7});
    // Two digits use 10 plus the units and 20 plus the tens: 35 keeps 15 and 23, and 10 keeps 10
    // and 21. With three digits, 142 keeps 32 for the units, 44 for the tens and 50 for the
    // hundred.
    EXPECT_EQ(kept(35), (std::vector<int>{15, 23}));
    EXPECT_EQ(kept(10), (std::vector<int>{10, 21}));
    EXPECT_EQ(kept(142), (std::vector<int>{32, 44, 50}));
}

/// A player who dug `metres` in the ranking that has just ended moves to this device, and passes the bonuses.
void reachRankingResult(test::TitleGame& game, int metres, int monsters = 0)
{
    const server::AccountKeys keys = game.server().makeStockedAccount("Veteran", "old-device");
    game.server().edit(keys.uid,
                       [=](server::Context& context) { server::addRankingScore(context, metres, monsters, 0); });
    // Must follow the score, which has to count in the ranking that ends, and precede the launch,
    // so that the login finds a result waiting.
    game.server().endRanking();
    game.launch();
    game.migrate(keys.transferCode);
    // The condition does the work itself: each round taps through the bonus screens. The buttons
    // are pressed only while a bonus layer is shown, so the loop leaves the ranking result alone
    // once it appears.
    ASSERT_TRUE(game.waitUntil(
        [&] {
            for (const std::string_view next : {"skipButton", "Button_Next_Frame", "Button_Next"}) {
                if (game.widgetInSight(next) &&
                    (game.shown<VnTitleCommemorateBonusSceneLayer>() || game.shown<VnTitleDailyBonusSceneLayer>())) {
                    game.tapWidget(next);
                    game.wait(1);
                }
            }
            return game.shown<VnTitleRankingSceneLayer>() && game.shown<Ranking>();
        },
        90));
}

// Looked up through the current controller on each call, as the layer belongs to that controller's
// view.
VnSceneDialogLayer& dialogs()
{
    return *test::TitleGame::scenes().currentController()->view()->getDialogLayer();
}

// Null while no emblem hangs in the dialog layer, which lets tests wait for it to come and check
// that it has gone.
VnArmature* emblem(const test::TitleGame& /*game*/)
{
    return dialogs().childByTag<VnArmature>(Ranking::kEmblemTag);
}

TEST(SocialJourney, TheWinnerOfTheEndedRankingGetsTheTopEmblemAndConfetti)
{
    test::TitleGame game;
    // Enough metres for first place and enough monsters for the honour "Monster Hunter" that is
    // checked further down.
    reachRankingResult(game, 9000, 5000);
    ASSERT_TRUE(game.waitUntil([&] { return emblem(game) != nullptr; }));
    const Ranking& screen = *game.shown<Ranking>();
    EXPECT_TRUE(screen.showsEventResult());
    EXPECT_EQ(game.requestCount("ranking/done_result"), 1);
    EXPECT_EQ(game.textOf("Label_Rank"), message("GAME_PARAM_INT_PLACE", 1));
    // The button is held back while the emblem is still coming in, and appears later in the
    // presentation.
    EXPECT_FALSE(game.widgetInSight("blank_btn"));
    game.wait(0.3f);
    game.screenshot("ranking/result_flying");

    // Valid until yesButton is tapped, which removes the emblem; after that it has to be looked up
    // again.
    const VnArmature& top = *emblem(game);
    ASSERT_TRUE(game.waitUntil([&] { return top.armature().currentMovement() == "emb_1_loop"; }));
    const auto* confetti = dialogs().childByTag<VnArmature>(Ranking::kConfettiTag);
    ASSERT_TRUE(confetti);
    EXPECT_TRUE(confetti->isVisible());
    ASSERT_TRUE(game.waitUntil([&] { return confetti->armature().currentMovement() == "emb_1_cnf_loop"; }));
    ASSERT_TRUE(game.waitUntil([&] { return game.widgetInSight("blank_btn") != nullptr; }));
    EXPECT_EQ(game.textOf("Label_HonorResult"), "Monster Hunter");
    game.screenshot("ranking/result_winner");

    game.tapWidget("yesButton");
    EXPECT_FALSE(emblem(game));
    // Back does not leave the ranking yet: it brings up the dialog about the ranking that now
    // runs, and the same screen then shows that one in place of the result.
    game.tapWidget("backButton");
    ASSERT_TRUE(game.waitUntil([&] { return game.shown<VnTitleRankingNowLayer>() && game.shows("Runs from"); }));
    game.wait(1);
    EXPECT_EQ(game.textOf("rankTitleLabel"), "Deepest of the Week");
    game.screenshot("ranking/now_dialog");
    game.tapWidget("yesButton");
    game.wait(1);
    EXPECT_FALSE(game.shown<Ranking>()->showsEventResult());
    EXPECT_FALSE(dynamic_cast<gui::Button*>(game.widgetInSight("homeButton"))->isTouchEnabled());
    // Only the back arrow goes on from here: the bar must not look as if it led anywhere.
    EXPECT_FALSE(game.widgetInSight("shortcutGachaButton")->isTouchEnabled());
    EXPECT_EQ(game.widgetInSight("shortcutGachaButton/icon")->shownColor(), kDisabledTint);
    game.screenshot("ranking/now");
    game.tapWidget("backButton");
    EXPECT_TRUE(game.waitUntil([&] { return game.shown<VnTitleNewsSceneLayer>() && !game.shown<Ranking>(); }));
}

TEST(SocialJourney, ALaterPlaceOfTheEndedRankingIsSpelledOnItsEmblem)
{
    test::TitleGame game;
    // A single metre keeps the player far down the list, where the emblem has to spell the rank in
    // digits.
    reachRankingResult(game, 1);
    ASSERT_TRUE(game.waitUntil([&] { return emblem(game) != nullptr; }));
    const auto& ranking = test::TitleGame::scenes().currentController()->model()->entity<VnRankingEntity>();
    const VnRankingEntity::Order& own = ranking.orders.at(game.shown<Ranking>()->ownIndex());
    // The digit checks below are written for a rank of two digits.
    ASSERT_GT(own.rank, 10);
    const VnArmature& band = *emblem(game);
    ASSERT_TRUE(game.waitUntil([&] { return game.widgetInSight("blank_btn") != nullptr; }));
    // This emblem has no loop to go on to: it is still in its entry movement when the button
    // appears.
    EXPECT_EQ(band.armature().currentMovement(), "white_in");
    // The bones are named by child number, padded to two digits, so child 5 is rank_05.
    const auto digit = [&](int child) { return !band.armature().findBone(formatText("rank_%02d", child))->isHidden(); };
    EXPECT_TRUE(digit(10 + own.rank % 10));
    EXPECT_TRUE(digit(20 + own.rank / 10));
    // A units digit that is not the rank's must be hidden. Normally that is 19, but a rank such as
    // 39 shows 19 itself, so 18 is checked instead.
    EXPECT_FALSE(digit(own.rank % 10 == 9 ? 18 : 19));
    // Child 5 belongs to the one-digit ranks and must not show beside two digits.
    EXPECT_FALSE(digit(5));
    game.screenshot("ranking/result_band");
}

} // namespace
} // namespace velorn
