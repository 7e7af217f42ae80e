/*
 * Plays the game's overlays as a player meets them: dialogs, the loading animation, the tips and
 * the update panel are opened, tapped and waited for, and the tests check what is shown and
 * whether the screen beneath takes taps. Each test builds its own OverlayGame, which gives access
 * to the view, the server and the list of answers that a dialog's command has received. Faults are
 * put into the server before the request that is to meet them. Both update tests go through
 * startUpdate(), which has to leave the assets manager with something to fetch before the panel is
 * shown.
 */
#include "driver/overlay_game.h"
#include "engine/gui/loading_bar.h"
#include "engine/render/particle_system.h"
#include "game/entity/loading/vn_loading_tips_master_entity.h"
#include "game/tools/messages.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/overlay/vn_update_scene_layer.h"
#include "server/game_server.h"

#include <gmock/gmock.h>

namespace velorn {
namespace {

using server::Fault;
using test::OverlayGame;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(DialogOverlayJourney, OnlyTheTopDialogReactsAndOnlyARegisteredCommandHears)
{
    OverlayGame game;
    VnDialogCommand* command = game.makeCommand();
    game.view().openYesNoDialog("Sell Units", "Sell these 3 units for 1,200 coins?", command, nullptr, "Sell", "Keep");
    game.screenshot("overlays/yes_no");
    EXPECT_FALSE(game.screenTakesTaps());
    // Both positions are noted while this dialog is on top, so that later taps and the drag can go
    // to a point, whatever covers it by then.
    const engine::Point yes = game.widgetInSight("yesButton")->worldPosition();
    const engine::Point no = game.widgetInSight("noButton")->worldPosition();

    game.controller().openDialogWithMessageID("PURCHASE_ERROR");
    game.wait(1);
    game.screenshot("overlays/system_over_yes_no");
    // The tap goes beside the covered dialog's button while the system dialog lies on top. Neither
    // may react: the upper one stays open, and the answers are still empty further down.
    game.tap({no.x + 100, no.y});
    EXPECT_TRUE(game.system().isVisible());
    // Both dialogs have a widget of this name; the one meant is the system dialog's, so its
    // closing must not count as an answer to the dialog below.
    game.tapWidget("yesButton");
    EXPECT_FALSE(game.system().isVisible());

    // A drag that starts on the button and ends 300 away from it is no press, so the dialog stays
    // and nothing is answered.
    game.drag(yes, {yes.x, yes.y + 300});
    EXPECT_TRUE(game.dialog().isVisible());
    EXPECT_THAT(game.answers, IsEmpty());
    game.tap(yes);
    EXPECT_GT(game.shown<engine::ParticleSystem>()->particleCount(), 0U);
    // This follows the first tap without a wait. A dialog gives one answer at most, so the list
    // holds a single "ok" although both buttons were hit.
    game.tap(no);
    EXPECT_THAT(game.answers, ElementsAre("ok"));
    EXPECT_TRUE(game.screenTakesTaps());

    game.view().registerCommand(command);
    game.view().openYesNoDialog("Sure?", command);
    // The command is taken away while its dialog is still open. The tap closes the dialog all the
    // same, but the list keeps just the "ok" from before.
    game.view().unregisterCommand(command);
    game.tapWidget("noButton");
    EXPECT_FALSE(game.dialog().isVisible());
    EXPECT_THAT(game.answers, ElementsAre("ok"));
}

// Half dark, a window of the screen behind a dialog reads as a part of it: its title seems to head the dialog.
TEST(DialogOverlayJourney, ADialogOverAWindowOfTheScreenDarkensItDeeper)
{
    OverlayGame game;
    auto* root = VnUILayer::createIn(game.screen());
    engine::gui::Widget* window = root->addLayout("kit/sample_dialog.qvs");
    window->setVisible(false);
    // The dialog is told of the window once, while it is hidden. What counts is whether the window
    // is visible when a dialog opens, so the first opening gives the plain opacity to compare
    // with.
    game.dialog().addDialogBehind(window);

    game.view().openAttentionDialog("", "Over the screen alone", nullptr);
    const int overScreen = game.dialog().backdropOpacity();
    window->setVisible(true);
    game.view().openAttentionDialog("", "Over the window", nullptr);
    game.wait(0.5f);
    game.screenshot("overlays/dialog_over_window");
    EXPECT_GT(game.dialog().backdropOpacity(), overScreen);

    // The window goes with its root, and the dialog is not told. The next opening must cope with
    // that and return to the plain opacity.
    root->removeFromParent();
    game.view().openAttentionDialog("", "The window has gone", nullptr);
    EXPECT_EQ(game.dialog().backdropOpacity(), overScreen);
}

TEST(DialogOverlayJourney, ASlowRequestBlocksAtOnceAndARetryBlocksUntilItsAnswer)
{
    OverlayGame game;
    game.signUp();
    game.setHoldsTime(false);

    game.server().inject({Fault::Kind::Delay, 600000});
    game.model().syncUser();
    EXPECT_FALSE(game.screenTakesTaps());
    // Taps are blocked at once, but the animation comes later: not yet after 1.6, and there by 1.6
    // + 0.25 = 1.85. A short request therefore blocks without a flash of the animation.
    game.wait(1.6f);
    EXPECT_FALSE(game.shown<VnArmature>());
    game.wait(0.25f);
    EXPECT_TRUE(game.shown<VnArmature>());
    game.screenshot("overlays/loading");
    game.server().releaseDelayed();
    game.awaitAnswers();
    EXPECT_TRUE(game.screenTakesTaps());

    // The faults are used up in the order they are injected: the first makes the sync end in the
    // connection error, the second holds back the retry that yesButton starts.
    game.server().inject({Fault::Kind::DropAfter});
    game.server().inject({Fault::Kind::Delay, 600000});
    game.model().syncUser();
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("GAME_WORD_COMM_ERROR")); }));
    game.screenshot("overlays/connection_error");
    game.tapWidget("yesButton");
    game.wait(2);
    EXPECT_FALSE(game.system().isVisible());
    // The error dialog is gone by now, so it is the retry still under way that blocks the screen.
    EXPECT_FALSE(game.screenTakesTaps());
    game.server().releaseDelayed();
    game.awaitAnswers();
    EXPECT_TRUE(game.screenTakesTaps());
}

TEST(DialogOverlayJourney, TheLoadingScreenShowsATipUntilTheRequestsHaveEnded)
{
    OverlayGame game;
    game.signUp();
    // Requests that start while the tips are shown start no animation.
    game.view().startTipsAndCharacters();
    // Shuffled again, the panel still has one animation.
    game.view().startTipsAndCharacters();
    game.loading().startRequest();
    game.loading().startRequest();
    game.wait(2);
    game.screenshot("overlays/tips");
    const std::vector<engine::Node*> shown = game.shownNodes();
    EXPECT_EQ(std::ranges::count_if(shown, [](engine::Node* node) { return dynamic_cast<VnArmature*>(node); }), 1);
    EXPECT_EQ(game.shown<VnArmature>()->parent(), game.widgetInSight("decoImage"));
    // The tips are shuffled, so the text can't be foretold; it only has to be one of the master's.
    const auto& tips = game.view().entity<VnLoadingTipsMasterEntity>().tips;
    EXPECT_THAT(tips, testing::Contains(testing::Field(&VnLoadingTipsMasterEntity::LoadingTipsMaster::info,
                                                       game.textOf("tipsTextLabel"))));

    // Two requests were started, so the first end leaves one open and the tip stays; the second
    // end frees the screen.
    game.loading().endRequest();
    EXPECT_TRUE(game.widgetInSight("tipsTextLabel"));
    game.loading().endRequest();
    EXPECT_TRUE(game.screenTakesTaps());

    // An end too many is not held against the next requests.
    game.loading().endRequest();
    game.loading().startRequest();
    game.loading().startRequest();
    game.loading().endRequest();
    // The count stays at 0 on the surplus end, so two starts and one end leave 1 and the screen is
    // blocked. Had it sunk to -1, the sum would be -1 + 2 - 1 = 0 and the screen would be free.
    EXPECT_FALSE(game.screenTakesTaps());
    EXPECT_FALSE(game.widgetInSight("tipsTextLabel"));
}

/// Makes every package stale and shows the panel, as the title scene does.
VnUpdateSceneLayer& startUpdate(OverlayGame& game)
{
    game.view().registerUpdateLayer();
    VnUpdateSceneLayer& panel = *game.view().getUpdateLayer();
    EXPECT_TRUE(game.setupServerInformation(panel.assetsManager()));
    // This has to come before checkUpdate(), which is expected to find an update because no
    // version is stored any more.
    panel.assetsManager().deleteVersion();
    EXPECT_TRUE(game.checkUpdate(panel.assetsManager()));
    panel.assetsManager().updateStart();
    panel.setVisible(true);
    game.setHoldsTime(false);
    return panel;
}

TEST(DialogOverlayJourney, TheUpdatePanelCountsUpAndFadesAway)
{
    OverlayGame game;
    VnUpdateSceneLayer& panel = startUpdate(game);
    EXPECT_FALSE(game.screenTakesTaps());
    // The second line is the average progress.
    const auto percent = [&] {
        const std::string text = game.textOf("upDateValueLabel");
        const auto line = text.find('\n');
        // For "85 / 85\n100.00%" the part after the line break is "100.00%", and stof stops at the
        // percent sign and gives 100. Until there is a second line the progress counts as 0.
        return line == std::string::npos ? 0.0f : std::stof(text.substr(line + 1));
    };
    ASSERT_TRUE(game.waitUntil([&] { return percent() > 40; }, 300));
    game.screenshot("overlays/update");

    // The final text is read halfway through the fade, while the label can still be seen; 0.7
    // later the panel must no longer block taps.
    ASSERT_TRUE(game.waitUntil([&] { return panel.opacity() < 128; }, 300));
    EXPECT_EQ(game.textOf("upDateValueLabel"), "85 / 85\n100.00%");
    game.screenshot("overlays/update_fading");
    game.wait(0.7f);
    EXPECT_TRUE(game.screenTakesTaps());
}

TEST(DialogOverlayJourney, AFailedUpdateStartsTheTitleSceneOver)
{
    OverlayGame game;
    // The broken archive must be in place before startUpdate(), which already starts the download.
    game.server().replaceDownload("repo.android.zip", "no archive");
    startUpdate(game);
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("GAME_MESS_0160")); }, 300));
    game.screenshot("overlays/update_failed");
    game.tapWidget("yesButton");
    EXPECT_TRUE(game.scenes().isNowTitleController());
    game.wait(0.5f);
}

} // namespace
} // namespace velorn
