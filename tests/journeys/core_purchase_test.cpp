/*
 * Takes coin purchases from the store dialog through their verification by the server to the point
 * where the store holds nothing unfinished, and interrupts them on the way. startPurchase only
 * opens the store; the test then confirms, cancels or goes back. Where a restart matters, each
 * life of the game runs in a process of its own over one data directory, so that only what was
 * stored carries over.
 */
#include "driver/base_game.h"
#include "driver/title_game.h"
#include "game/platform/java_classes.h"
#include "game/platform/vn_charge_controller.h"
#include "game/platform/vn_charge_manager.h"
#include "host/application.h"
#include "host/java_side.h"
#include "server/core/session.h"
#include "server/game_server.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace velorn {
namespace {

using server::Fault;
using test::BareGame;

/// Five paid coins.
constexpr int kHandful = 1;
constexpr int kHandfulCoins = 5;

std::size_t unfinished(BareGame& game)
{
    return game.application().javaSide().store().unfinished().size();
}

long verifications(BareGame& game)
{
    // The projection compares the path of each record, so the count covers this game's server from
    // its start.
    return std::ranges::count(game.server().requests(), "charge/verify", &server::RequestRecord::path);
}

/// As the shop does.
void startPurchase(BareGame& game)
{
    // The row is chosen between the two requests: the list has to be there first, and ChargeStart
    // goes out for the chosen row.
    game.request(VnAPI::ChargeList);
    VnChargeManager::getInstance().selectedRow = kHandful;
    game.request(VnAPI::ChargeStart);
    VnChargeController::purchase(kHandful);
}

int paidCoinsOnServer(BareGame& game)
{
    // Gives a verification time to finish. The request after it replaces the game's own figure
    // with the server's.
    game.wait(1);
    game.request(VnAPI::UserData);
    return game.user().getPayGold();
}

/// Either the server never heard of the purchase, or it credited it and its answer was lost.
TEST(CoreJourney, APurchaseInterruptedBeforeItsVerificationIsCreditedOnceAfterARestart)
{
    for (const Fault::Kind interruption : {Fault::Kind::DropBefore, Fault::Kind::DropAfter}) {
        // Each kind of interruption gets a new directory, and so a new account without coins.
        const test::TemporaryDirectory directory;
        test::inFreshProcess([&] {
            BareGame game({.dataDirectory = directory.path()});
            game.signUp();
            startPurchase(game);
            // Bound to the path, so that no other request can use up the fault.
            game.server().inject({.kind = interruption, .path = "charge/verify"});
            game.confirmPurchase();
            game.awaitAnswers();
            // Holds for DropAfter too: the server has credited the coins, but the game has not
            // heard of it.
            EXPECT_EQ(game.user().getPayGold(), 0);
            EXPECT_EQ(unfinished(game), 1u);
        });
        // The first restart sends the verification again and the second has nothing left to send.
        // Both find five coins, so the repeated verification after DropAfter adds none.
        for (const long expectedVerifications : {1, 0}) {
            test::inFreshProcess([&] {
                BareGame game({.dataDirectory = directory.path()});
                game.connect();
                game.request(VnAPI::UserLogin);
                EXPECT_EQ(paidCoinsOnServer(game), kHandfulCoins);
                EXPECT_EQ(verifications(game), expectedVerifications);
                EXPECT_EQ(unfinished(game), 0u);
            });
        }
    }
}

/// The saved session is void, so a verification ahead of the login could only fail, and lead back to the logo.
TEST(CoreJourney, AWaitingPurchaseLetsThePlayerLogInFirstAndIsTrackedAsWhatWasBought)
{
    const test::TemporaryDirectory directory;
    test::inFreshProcess([&] {
        test::BaseGame game({.dataDirectory = directory.path()});
        startPurchase(game);
        game.server().inject({.kind = Fault::Kind::DropBefore, .path = "charge/verify"});
        game.confirmPurchase();
        game.awaitAnswers();
        // Comes last, as the purchase needs a valid session up to this point.
        game.server().edit(game.user().getUserId(), server::closeSessions);
    });
    test::inFreshProcess([&] {
        test::TitleGame game({.dataDirectory = directory.path()});
        game.launch();
        std::vector<std::string> tracked;
        game.application().javaSide().classes().define(
            java_class::kDevice, "promoTrackPurchase",
            [&](const std::string& product, const std::string& /*currency*/, double price) {
                tracked.push_back(formatText("%s %g", product, price));
            });
        // The server no longer knows the session, so the login goes again at once under the built-in key.
        game.logIn();
        bool unreadable = false;
        ASSERT_TRUE(game.waitUntil([&] {
            // Remembers the message even if it is shown for a moment only, since the condition is
            // checked again and again.
            unreadable = unreadable || game.shows(message("GAME_MESS_0151"));
            return game.requestCount("item/list") == 1;
        }));
        EXPECT_FALSE(unreadable);
        // The login is through, yet the purchase still waits. It is taken up after the change of
        // scene below.
        EXPECT_EQ(game.requestCount("charge/verify"), 0);

        game.scenes().changeScene<VnSkeletonSceneController>();
        game.wait(1);
        EXPECT_THAT(tracked, testing::ElementsAre("ombry_dungeon_payment02jp 500"));
        // The row chosen in the first process was 1. It is 0 here, so the tracked product cannot
        // come from the selection.
        EXPECT_EQ(VnChargeManager::getInstance().selectedRow, 0);
    });
}

TEST(CoreJourney, OnlyAConfirmedAndRecordedPurchaseReachesTheServer)
{
    BareGame game;
    game.signUp();
    startPurchase(game);
    game.wait(0.2f);
    game.screenshot("host/store");
    game.cancelPurchase();
    startPurchase(game);
    game.pressBack();
    EXPECT_FALSE(game.showsStore());

    const std::string ledger = game.dataDirectory() + "/purchases";
    // A folder in the place of the ledger keeps the purchase from being recorded. The confirmation
    // then fails and the store stays open.
    std::filesystem::create_directory(ledger);
    startPurchase(game);
    game.confirmPurchase();
    EXPECT_TRUE(game.showsStore());
    game.wait(0.2f);
    game.screenshot("host/store_failed");
    // Covers all three tries: the cancelled one, the one left with the back button and the one
    // that could not be recorded.
    EXPECT_EQ(verifications(game), 0);

    std::filesystem::remove(ledger);
    // Confirms in the store that is still open, without a new startPurchase, so one handful is
    // credited.
    game.confirmPurchase();
    EXPECT_EQ(paidCoinsOnServer(game), kHandfulCoins);
    EXPECT_EQ(unfinished(game), 0u);
}

TEST(CoreJourney, SeveralWaitingPurchasesAreEachFinishedOnTheReturnToTheForeground)
{
    BareGame game;
    game.signUp();
    for (int count = 0; count < 2; ++count) {
        startPurchase(game);
        // The answer arrives but does not confirm the purchase, which stays unfinished while the
        // next one is made.
        game.server().inject({.kind = Fault::Kind::Body, .text = R"({"status":2})", .path = "charge/verify"});
        game.confirmPurchase();
        game.awaitAnswers();
    }
    EXPECT_EQ(unfinished(game), 2u);
    game.enterBackground();
    game.enterForeground();
    // Two purchases of five coins make ten, so neither was dropped or credited twice.
    EXPECT_EQ(paidCoinsOnServer(game), 2 * kHandfulCoins);
    EXPECT_EQ(unfinished(game), 0u);
}

} // namespace
} // namespace velorn
