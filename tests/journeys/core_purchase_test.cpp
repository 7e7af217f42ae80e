#include "driver/bare_game.h"
#include "game/platform/vn_charge_controller.h"
#include "game/platform/vn_charge_manager.h"
#include "host/application.h"
#include "host/java_side.h"
#include "server/game_server.h"

#include <gtest/gtest.h>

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
    return std::ranges::count(game.server().requests(), "charge/verify", &server::RequestRecord::path);
}

/// As the shop does.
void startPurchase(BareGame& game)
{
    game.request(VnAPI::ChargeList);
    VnChargeManager::getInstance().selectedRow = kHandful;
    game.request(VnAPI::ChargeStart);
    VnChargeController::purchase(kHandful);
}

int paidCoinsOnServer(BareGame& game)
{
    game.wait(1);
    game.request(VnAPI::UserData);
    return game.user().getPayGold();
}

/// Either the server never heard of the purchase, or it credited it and its answer was lost.
TEST(CoreJourney, APurchaseInterruptedBeforeItsVerificationIsCreditedOnceAfterARestart)
{
    for (const Fault::Kind interruption : {Fault::Kind::DropBefore, Fault::Kind::DropAfter}) {
        const test::TemporaryDirectory directory;
        test::inFreshProcess([&] {
            BareGame game({.dataDirectory = directory.path()});
            game.signUp();
            startPurchase(game);
            game.server().inject({.kind = interruption, .path = "charge/verify"});
            game.confirmPurchase();
            game.awaitAnswers();
            EXPECT_EQ(game.user().getPayGold(), 0);
            EXPECT_EQ(unfinished(game), 1u);
        });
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
    std::filesystem::create_directory(ledger);
    startPurchase(game);
    game.confirmPurchase();
    EXPECT_TRUE(game.showsStore());
    game.wait(0.2f);
    game.screenshot("host/store_failed");
    EXPECT_EQ(verifications(game), 0);

    std::filesystem::remove(ledger);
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
        game.server().inject({.kind = Fault::Kind::Body, .text = R"({"status":2})", .path = "charge/verify"});
        game.confirmPurchase();
        game.awaitAnswers();
    }
    EXPECT_EQ(unfinished(game), 2u);
    game.enterBackground();
    game.enterForeground();
    EXPECT_EQ(paidCoinsOnServer(game), 2 * kHandfulCoins);
    EXPECT_EQ(unfinished(game), 0u);
}

} // namespace
} // namespace velorn
