/*
 * Opens dialogs on the view's dialog layer, the system layer and the loading layer of an
 * OverlayGame, taps their widgets by name and checks what follows. Commands from makeCommand write
 * "ok" or "ng" into the game's list of answers, so that list shows which taps got through and in
 * what order. Other checks ask whether the screen below takes taps again, since a dialog holds
 * them back while it is up. The last group runs one test body over a table of dialogs that all end
 * in the title scene.
 */
#include "driver/overlay_game.h"
#include "driver/temporary_directory.h"
#include "engine/gui/panel.h"
#include "engine/io/files.h"
#include "game/scene/maintenance/vn_maintenance_scene_controller.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "host/application.h"
#include "host/java_side.h"

#include <gmock/gmock.h>

namespace velorn {
namespace {

using test::OverlayGame;
using testing::ElementsAre;

TEST(DialogOverlay, LockedButtonsCannotBePressed)
{
    OverlayGame game;
    // The closing false opens the dialog with its button locked, so the tap below must leave it
    // standing.
    game.view().openAttentionDialog("Not yet.", game.makeCommand(), nullptr, {}, false);
    game.tap(*game.widgetInSight("yesButton"));
    EXPECT_TRUE(game.dialog().isVisible());

    // The closing true asks for the tutorial form: a flame on the yes button, no title, and a no
    // button that does not answer. The single "ok" at the end proves that the tap on it went
    // nowhere.
    game.view().openYesNoDialog("Draw a unit?", game.makeCommand(), nullptr, {}, {}, true);
    game.wait(0.2f);
    game.screenshot("overlays/tutorial_yes_no");
    EXPECT_TRUE(game.widgetInSight("yesButton/tutoFlame"));
    EXPECT_FALSE(game.widgetInSight("titleBase"));
    game.tap(*game.widgetInSight("noButton"));
    game.tapWidget("yesButton");
    EXPECT_THAT(game.answers, ElementsAre("ok"));
}

TEST(DialogOverlay, AWidgetTakesThePlaceOfTitleAndMessageAndTheWindowGrowsAroundIt)
{
    OverlayGame game;
    auto* content = engine::make<gui::Panel>();
    content->setSize({500, 600});
    content->setY(160);
    game.view().openAttentionDialog("Title", "Message", nullptr, content);
    EXPECT_FALSE(game.shows("Title") || game.shows("Message"));
    const engine::Rect window = game.widgetInSight("backPanel")->bounds();
    EXPECT_EQ(window.centre(), (engine::Point{360, 640}));
    // The content starts at 160 and is 600 high, so a window that holds it has to be taller than
    // 760.
    EXPECT_GT(window.height, 760);
    // The middle of the 500-wide content, 250, must land on the screen's centre line at 360.
    EXPECT_EQ(content->toWorld({250, 0}).x, 360);
    game.tapWidget("yesButton");
    EXPECT_TRUE(game.screenTakesTaps());
}

TEST(DialogOverlay, AnAnswerMayOpenTheNextDialog)
{
    OverlayGame game;
    game.signUp();
    game.dialog().closeUILayer(true);
    // The handler runs while the first dialog is being answered, so closing that one must not take
    // down the dialog the handler has just opened.
    game.view().openItemDetailDialog(
        10001, game.screen().makeCommand([&] { game.view().openYesNoDialog("Sell it?", game.makeCommand()); }));
    EXPECT_TRUE(game.shows("Honest metal"));
    game.screenshot("overlays/item_detail");
    game.tapWidget("itemDialogBackButton");
    EXPECT_FALSE(game.shows("Honest metal"));
    game.tapWidget("noButton");
    EXPECT_THAT(game.answers, ElementsAre("ng"));
}

TEST(DialogOverlay, AChoiceReportsItsButtonAndLocksTheOthersWhileHeld)
{
    OverlayGame game;
    int chosen = 0;
    VnDialogCommand* command = game.makeCommand();
    // The handler is given the pressed button itself; its tag tells which one it was.
    command->selectHandler = [&](engine::Object* button) { chosen = static_cast<Widget*>(button)->tag(); };
    std::vector<Widget*> buttons;
    Widget* widget = VnSnapTool::snap(VnWidgetFactory::createUnitOverDialog(buttons), VnSnapTool::PLACE::Centre);
    // The dialog gets the same list the factory filled, which is how it knows the buttons to lock
    // while one is held.
    game.dialog().openMultiDialogWithWidget(command, widget, buttons);
    ASSERT_EQ(buttons.size(), 3U);

    // Holding the first button locks the third. The finger then leaves and lifts elsewhere, which
    // chooses nothing but must unlock the others, or the tap on the third could not report 3.
    game.press(buttons[0]->worldPosition());
    EXPECT_FALSE(buttons[2]->isTouchEnabled());
    game.moveTo({10, 10});
    game.lift({10, 10});
    game.tapWidget(*buttons[2]);
    EXPECT_EQ(chosen, 3);

    // Emptied so that index 1 below is the new dialog's middle button and not one of the dialog
    // before.
    buttons.clear();
    widget = VnWidgetFactory::createMultiButtonsDialog(buttons, "Left", "Down", "Right", "Which way?");
    game.dialog().openMultiDialogWithWidget(command, widget, buttons, "BaseLayout/multiButtonsDialog.qvs");
    // The tag is read when the button is tapped, so a change made after opening still counts.
    buttons.at(1)->setTag(7);
    game.wait(0.3f);
    // The tap lands on the label, which must let it through to the button.
    game.tap(*game.findText("Down"));
    EXPECT_EQ(chosen, 7);
}

TEST(SystemOverlay, ALeavingDialogIsRefusedUntilADialogIsClosedAndTheNewDataForGood)
{
    using Open = void (VnSystemSceneLayer::*)(std::string_view, std::string_view);
    // One way to leave the game, held as a member pointer so that the loop can put all three
    // through the same steps.
    struct Case {
        Open open;
        bool opensAfterClose;
    };
    OverlayGame game;
    // While "first" is up, "second" is refused. An ordinary dialog replaces it, yet "third" is
    // still refused, because no dialog has been closed since. After the tap "fourth" opens, except
    // for the new data. The refusal is kept for each kind apart: the maintenance dialog's "first"
    // shows although the day dialog's "fourth" is still open.
    for (const Case& leaving :
         {Case{&VnSystemSceneLayer::openNewDataDialog, false}, Case{&VnSystemSceneLayer::openDayDialog, true},
          Case{&VnSystemSceneLayer::openMaintenanceDialog, true}}) {
        (game.system().*leaving.open)("Title", "first");
        (game.system().*leaving.open)("Title", "second");
        EXPECT_TRUE(game.shows("first"));
        game.system().openDialog("Title", "other", "Close");
        (game.system().*leaving.open)("Title", "third");
        EXPECT_TRUE(game.shows("other"));
        game.tapWidget("yesButton");
        EXPECT_FALSE(game.system().isVisible());
        (game.system().*leaving.open)("Title", "fourth");
        EXPECT_EQ(game.system().isVisible(), leaving.opensAfterClose);
        EXPECT_EQ(game.shows("fourth"), leaving.opensAfterClose);
    }
    // The last case left its "fourth" dialog open, and that is the maintenance one, so this tap
    // leads to the maintenance scene.
    game.tapWidget("yesButton");
    EXPECT_TRUE(dynamic_cast<VnMaintenanceSceneController*>(&game.controller()));
}

TEST(SystemOverlay, AnAnswerHidesTheDialogAndReachesOnlyARegisteredCommand)
{
    OverlayGame game;
    auto* command = game.makeCommand();
    // Handing a command to openDialog is not enough; it has to be registered as well to hear the
    // answer.
    game.system().registerCommand(command);

    game.system().openDialog({}, "Carry on?", "Yes", "No", command);
    EXPECT_TRUE(game.widgetInSight("titleBase"));
    EXPECT_FALSE(game.screenTakesTaps());
    game.tapWidget("noButton");
    EXPECT_FALSE(game.system().isVisible());
    EXPECT_FALSE(game.system().hasDialog());

    game.system().openDialog({}, "Carry on?", "Return", command);
    EXPECT_FALSE(game.widgetInSight("titleBase"));
    game.tapWidget("yesButton");

    // Registered twice, it is held twice, and let go of entirely once it is taken off.
    const int held = command->referenceCount();
    game.system().registerCommand(command);
    game.system().unregisterCommand(command);
    EXPECT_EQ(command->referenceCount(), held - 1);
    // The command is passed again but no longer registered: the tap closes the dialog and adds no
    // answer. The "ok" in the list comes from the "Return" dialog.
    game.system().openDialog("Title", "Carry on?", "Yes", "No", command);
    game.tapWidget("yesButton");
    EXPECT_FALSE(game.system().isVisible());
    EXPECT_THAT(game.answers, ElementsAre("ng", "ok"));
    EXPECT_TRUE(game.screenTakesTaps());
}

TEST(SystemOverlay, ADialogRaisedBeforeTheNewSceneHasEnteredIsShownWhenItHas)
{
    OverlayGame game;
    ASSERT_TRUE(game.scenes().changeScene<VnSkeletonSceneController>());
    // The new scene is in place but has not entered yet, which is the moment this test is about.
    // The dialog must be kept until it has.
    ASSERT_FALSE(game.view().isRunning());
    game.controller().showMaintenance();
    game.wait(0.5f);
    EXPECT_TRUE(game.system().isVisible());
    EXPECT_TRUE(game.shows(message("GAME_MESS_0125")));
}

TEST(SystemOverlay, ADialogWhoseLayoutCannotBeReadLeavesTheScreenFree)
{
    OverlayGame game;
    const test::TemporaryDirectory damaged;
    damaged.write("sysm/attentionDialog.qvs", "not a layout");
    engine::Files& files = engine::Files::instance();
    const std::vector<std::string> searched = files.searchPaths();
    // With the damaged directory as the sole search path, the broken layout is the one that gets
    // read. The miss has to be expected before the dialog is opened, and the old paths are put
    // back straight afterwards.
    files.setSearchPaths({damaged.path()});
    game.expectMiss("unreadable: sysm/attentionDialog.qvs");
    game.system().openDialog("Title", "Carry on?", "Return");
    files.setSearchPaths(searched);

    EXPECT_FALSE(game.system().isVisible());
    // A layer that took the touches before its layout failed would block the screen with nothing
    // to tap.
    EXPECT_TRUE(game.screenTakesTaps());
}

TEST(SystemOverlay, ANewDayLeadsToTheTitleSceneAndIsNoNewsThere)
{
    OverlayGame game;
    game.controller().showOverTheDay();
    game.tapWidget("yesButton");
    ASSERT_TRUE(game.scenes().isNowTitleController());
    // The same news raised in the title scene shows nothing, as the player is already where it
    // would lead.
    game.controller().showOverTheDay();
    EXPECT_FALSE(game.system().isVisible());
}

// One dialog that ends in the title scene. The name serves as screenshot file and as test name, so
// it must be unique and made of letters, digits and underscores. The opener is a plain function
// pointer, so its lambda cannot capture anything.
struct Farewell {
    const char* name;
    void (*open)(VnLoadingSceneLayer&);
    const char* button;
    bool opensBrowser;
};

using LoadingOverlay = testing::TestWithParam<Farewell>;

TEST_P(LoadingOverlay, EndsInTheTitleScene)
{
    OverlayGame game;
    GetParam().open(game.loading());
    game.screenshot(std::string("overlays/") + GetParam().name);
    game.tapWidget(GetParam().button);
    EXPECT_TRUE(game.scenes().isNowTitleController());
    // Compares both ways: a dialog that should open the browser must have done so, and the others
    // must not.
    EXPECT_EQ(!game.application().javaSide().device().openedAddresses().empty(), GetParam().opensBrowser);
}

const Farewell kFarewells[] = {
    {"give_up", [](auto& loading) { loading.openConnectErrorDialog(message("GAME_MESS_0127", 0), false); }, "noButton",
     false},
    {"no_retry", [](auto& loading) { loading.openConnectErrorDialog(message("GAME_MESS_0128", 9004), true); },
     "yesButton", false},
    {"banned", [](auto& loading) { loading.openBanUserDialog(); }, "yesButton", true},
    {"inquiry", [](auto& loading) { loading.openInquiryDialog(); }, "yesButton", true},
    {"new_version", [](auto& loading) { loading.openNewVersionDialog(); }, "yesButton", true},
};

INSTANTIATE_TEST_SUITE_P(Dialogs, LoadingOverlay, testing::ValuesIn(kFarewells),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace velorn
