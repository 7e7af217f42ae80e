/*
 * Takes the title from launch to the map against a test server, with its detours for reviews,
 * unfinished sign-ups, migration, repair, maintenance and a lost connection. Each test waits for a
 * scene layer by its type before acting on it, recognises dialogs by their message key, and checks
 * the result in the user entity and in the number of requests sent. Where a second start matters,
 * both launches run in fresh processes over one temporary directory, so that only stored data
 * passes between them.
 */
#include "driver/title_game.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/net/vn_http_proxy.h"
#include "game/scene/maintenance/vn_maintenance_scene_layer.h"
#include "game/scene/title/vn_title_company_scene_layer.h"
#include "game/scene/title/vn_title_update_scene_layer.h"
#include "game/storage/vn_file_controller.h"
#include "game/tools/messages.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace velorn {
namespace {

using test::TitleGame;
using testing::HasSubstr;

VnUserEntity& user()
{
    return VnGameManager::getInstance().getUserEntity();
}

TEST(TitleJourney, AFreshInstallSignsUpAndReachesTheMapThroughTheOpeningStory)
{
    TitleGame game;
    // This account serves twice: its name is the one already in use, and its friend code is the
    // one that is finally accepted.
    const server::AccountKeys inviter = game.server().makeStockedAccount("Taken", "another-device");
    game.launch();
    game.screenshot("title/01_logo");
    game.awaitScreen<VnTitleAttensionSceneLayer>();
    game.screenshot("title/02_notice");
    game.awaitScreen<VnTitleTouchStartSceneLayer>();
    game.wait(1);
    game.screenshot("title/03_start");
    EXPECT_TRUE(game.shows(message("TITLE_PORTAL"))) << "the portal's button names the portal at the first start too";
    EXPECT_THAT(game.textOf("eButton/versionLabel"), HasSubstr("version: "));

    game.tap(TitleGame::kMiddle);
    // The second tap falls into the change of screen and must not disturb it.
    game.tap(TitleGame::kMiddle);
    game.awaitScreen<VnTitleAcceptPolicySceneLayer>();
    game.screenshot("title/04_terms");
    game.tapWidget("Button");
    EXPECT_THAT(game.pageText(), HasSubstr("Your account"));
    game.screenshot("title/05_terms_page");
    // The back key closes only the page with the terms; the question whether to accept them is
    // still open behind it.
    game.pressBack();
    game.tapWidget("noButton");
    game.wait(1);
    game.screenshot("title/04_terms_declined");
    game.answerDialog("GAME_MESS_0129");
    game.tapWidget("yesButton");
    // A second tap right after the first meets the fade to the account form. The single migration
    // panel counted below shows that it did not reach the form.
    game.tapWidget("yesButton");
    game.awaitScreen<VnTitleAccountSceneLayer>();
    game.wait(1);
    EXPECT_EQ(game.shownWidgets("Panel_AccountMigration").size(), 1U) << "a tap during the fade changed nothing";

    game.tapWidget("Button_Start");
    game.answerDialog("GAME_MESS_0131");
    // The emoji is refused on entry, without a tap on the start button.
    game.fillIn("Label_Name", "Marlow 😀");
    game.answerDialog("GAME_MESS_0070");
    game.fillIn("Label_Name", "Taken");
    // No player has this code, but the name is judged first. The 5 stays in the field through the
    // refusals that follow and is reported only once the name is accepted.
    game.fillIn("Label_Invite", "5");
    game.tapWidget("Button_Start");
    game.answerDialog("GAME_MESS_0154");
    // The server refuses what the form lets through: a character that shows nothing, and a look-alike of a name.
    game.fillIn("Label_Name", "Marl\u200Bow");
    game.tapWidget("Button_Start");
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("GAME_MESS_0153")); }));
    game.wait(0.3f);
    game.screenshot("title/06_account_hidden_character");
    game.answerDialog("GAME_MESS_0153");
    // The second letter is the Cyrillic one that looks like a Latin a. The bytes differ from those
    // of the name in use, so a plain comparison would let it pass.
    game.fillIn("Label_Name", "T\u0430ken");
    game.tapWidget("Button_Start");
    game.answerDialog("GAME_MESS_0154");
    game.fillIn("Label_Name", "Marlow");
    game.tapWidget("Button_Start");
    game.answerDialog("NOT_FOUND_USER_ERROR");
    game.wait(1);
    game.screenshot("title/06_account");
    game.fillIn("Label_Invite", std::to_string(inviter.friendCode));
    game.tapWidget("Button_Start");
    game.answerDialog("GAME_MESS_0130");
    // The form was sent several times, yet the account may be registered only once. Correcting a
    // name or an inviter must not create another.
    EXPECT_EQ(game.requestCount("user/regist"), 1);
    EXPECT_EQ(user().getName(), "Marlow");
    EXPECT_EQ(user().getInviteUid(), inviter.uid);

    game.awaitScreen<VnTitleUpdateSceneLayer>();
    game.screenshot("title/07_update");
    game.skipStory();
    EXPECT_TRUE(game.scenes().isNowMapController());
}

TEST(TitleJourney, UnderReviewTheFormAsksForANameAloneAndNoInviter)
{
    TitleGame game;
    game.launch();
    game.passNotice();
    game.awaitScreen<VnTitleTouchStartSceneLayer>();
    game.tap(TitleGame::kMiddle);
    game.awaitScreen<VnTitleAcceptPolicySceneLayer>();
    // Set after the terms are up and before the form is built, since the form decides on its
    // fields when it opens.
    VnGameManager::getInstance().setUnderReview(true);
    game.tapWidget("yesButton");
    game.awaitScreen<VnTitleAccountSceneLayer>();
    game.wait(1);
    game.screenshot("title/06_account_review");
    EXPECT_TRUE(game.shows(message("TITLE_NAME_HELP")));
    EXPECT_FALSE(game.shows(message("TITLE_ACCOUNT_HELP")));
    EXPECT_TRUE(game.shownWidgets("Panel_Invite").empty());

    game.fillIn("Label_Name", "Marlow");
    game.tapWidget("Button_Start");
    game.answerDialog("GAME_MESS_0130");
    EXPECT_EQ(user().getName(), "Marlow");
    // Without the field there is no inviter to report, so the request must be left out altogether,
    // not sent empty.
    EXPECT_EQ(game.requestCount("invite/add"), 0);
}

TEST(TitleJourney, APlayerWhoLeftDuringTheStoryIsAskedForAnInviterAgain)
{
    const test::TemporaryDirectory data;
    // This process ends after the sign-up and before the story is over, which leaves the account
    // on the server and the opening unfinished.
    test::inFreshProcess([&] {
        TitleGame game({.dataDirectory = data.path()});
        game.launch();
        game.signUp();
    });
    test::inFreshProcess([&] {
        TitleGame game({.dataDirectory = data.path()});
        game.launch();
        game.logIn();
        game.answerDialog("GAME_MESS_0189");
        game.awaitScreen<VnTitleAccountSceneLayer>();
        game.screenshot("title/08_invitation");
        // The one field left says what it is for, where the name's field and its help stood.
        EXPECT_TRUE(game.shows(message("TITLE_INVITE_HELP")));
        EXPECT_FALSE(game.shows(message("TITLE_ACCOUNT_HELP")));
        EXPECT_TRUE(game.shownWidgets("Panel_Name").empty());
        // The field is left empty. That is allowed, but GAME_MESS_0132 has to be accepted first,
        // as it is in the maintenance test, where no inviter is given either.
        game.tapWidget("Button_Start");
        game.wait(1);
        game.screenshot("title/08_invitation_skipped");
        game.answerDialog("GAME_MESS_0132");
        game.awaitStory();
        // During the opening the back key brings up a message and does not end the story, which is
        // still there to be skipped afterwards.
        game.pressBack();
        game.answerDialog("TUTO_BACKKEY_MESSAGE");
        game.skipStory();
        EXPECT_TRUE(game.scenes().isNowMapController());
        // The name was settled in the first run, so this form must not send it again.
        EXPECT_EQ(game.requestCount("user/change_name"), 0);
    });
}

TEST(TitleJourney, AMigratedAccountSkipsTheStoryAndARepairFetchesEverythingAgain)
{
    const test::TemporaryDirectory data;
    test::inFreshProcess([&] {
        TitleGame game({.dataDirectory = data.path()});
        const server::AccountKeys keys = game.migrateVeteran();
        EXPECT_EQ(user().getUserId(), keys.uid);
        // A migrated player has the opening behind them, so no story layer may be up.
        EXPECT_EQ(game.shown<VnLayerDemo>(), nullptr);
    });
    test::inFreshProcess([&] {
        TitleGame game({.dataDirectory = data.path()});
        game.launch();
        const std::string lost = VnFileController::downloadPath() + "sysm/tapeff.qvl";
        // remove() returns false for a file that is not there, so this also proves that the first
        // run had stored it.
        ASSERT_TRUE(std::filesystem::remove(lost));
        game.passNotice();
        game.awaitScreen<VnTitleLoginSceneLayer>();
        game.wait(1);
        game.screenshot("title/09_login");

        game.pressBack();
        // Declining to quit must leave the login screen usable, as the repair is started from it.
        game.answerDialog("GAME_MESS_0156", "noButton");
        game.tapWidget("Button_Repair");
        game.answerDialog("RES_DL_MSG");
        game.awaitScreen<VnTitleUpdateSceneLayer>();
        // The layer has to be seen before its absence is awaited. Without the line above, this
        // would succeed at once, before the repair had begun.
        ASSERT_TRUE(game.waitUntil([&] { return !game.shown<VnTitleUpdateSceneLayer>(); }));
        EXPECT_TRUE(std::filesystem::exists(lost));
    });
}

TEST(TitleJourney, ARefusedMigrationReturnsToTheFormAndTheBackKeyQuits)
{
    TitleGame game;
    game.launch();
    game.reachAccountForm();
    game.tapWidget("Button_DataLoad");
    game.screenshot("title/10_migration");
    game.pressBack();
    game.wait(1);
    // One request went out, but no identity was taken over, so the UUID is still empty and the
    // form can be used for a new account.
    EXPECT_EQ(game.requestCount("user/inherit"), 1);
    EXPECT_EQ(user().getVarnexUUID(), "");

    // A back key over another dialog leaves the key free for later.
    game.tapWidget("Button_Start");
    // The dialog about the missing name is up, so this press must not ask about quitting. The next
    // one, with no dialog in the way, does.
    game.pressBack();
    game.answerDialog("GAME_MESS_0131");
    game.pressBack();
    game.answerDialog("GAME_MESS_0156");
    EXPECT_TRUE(engine::Director::instance().hasEnded());
}

TEST(TitleJourney, AMaintenanceHasItsSceneUntilTheServerAnswersAgain)
{
    TitleGame game;
    game.launch();
    game.reachAccountForm();
    game.fillIn("Label_Name", "Marlow");
    // The server closes only once the form is filled in, so it is the sign-up itself that runs
    // into the maintenance.
    game.server().setMaintenance(true);
    game.tapWidget("Button_Start");
    game.answerDialog("GAME_MESS_0132");
    game.answerDialog("GAME_MESS_0124");
    ASSERT_TRUE(game.waitUntil([&] { return game.showsPage(); }));
    EXPECT_THAT(game.pageText(), HasSubstr("The mine is closed"));
    // The button to try again starts out locked, so the server is not asked over and over. The
    // wait of 10 below is what releases it.
    EXPECT_FALSE(game.widgetInSight("button2")->isTouchEnabled());

    game.wait(10);
    game.screenshot("title/11_maintenance");
    game.tapWidget("button2");
    // The failed attempt locks the button again. Waiting slightly longer than 10 makes sure that
    // it is free for the next tap.
    game.wait(10.1f);
    EXPECT_NE(game.shown<VnMaintenanceSceneLayer>(), nullptr);
    game.server().setMaintenance(false);
    game.tapWidget("button2");
    // The title has started over by now, so the whole sign-up is run from its beginning and not
    // from the form filled in earlier.
    game.signUp();
}

TEST(TitleJourney, WithoutAServerTheLogoOffersToTryAgain)
{
    TitleGame game;
    game.launch();
    // Nothing is expected to listen on this local port, so the connection fails quickly. The title
    // has to be restarted to use the new address.
    VnHttpProxy::getInstance().setDefaultSourceURL("http://127.0.0.1:1/");
    VnTitleSceneLayer::restartTitle();
    game.wait(3);
    game.screenshot("title/12_no_server");
    EXPECT_NE(game.shown<VnTitleCompanySceneLayer>(), nullptr);

    // The working address is put back before the dialog is answered, because the answer starts the
    // next attempt.
    VnHttpProxy::getInstance().setDefaultSourceURL(game.server().informationUrl());
    game.answerDialog("GAME_MESS_0133");
    game.awaitScreen<VnTitleAttensionSceneLayer>();
}

} // namespace
} // namespace velorn
