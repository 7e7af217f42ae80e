/*
 * Plays the title screens against a server that is silent, has lost or damaged its data, or
 * refuses a session, and checks what the player is told and how the game goes on afterwards. A
 * start of the game is a block run by test::inFreshProcess, and what one start leaves for the next
 * lies in a temporary directory made outside those blocks. Damage to the server's files is done
 * between two starts, while faults and edits of the server's records go in before the launch of
 * the start that is to meet them. The order of these steps is therefore part of what is tested.
 */
#include "driver/title_game.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/net/vn_http_proxy.h"
#include "game/scene/title/vn_title_company_scene_layer.h"
#include "game/tools/text_format.h"
#include "game/ui/armature/vn_armature.h"
#include "server/core/database.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace velorn {
namespace {

using test::TitleGame;
using testing::HasSubstr;

// The client's own idea of who is playing. Tests compare it with the uid that the server gives, so
// both sides have to agree on the account.
VnUserEntity& user()
{
    return VnGameManager::getInstance().getUserEntity();
}

TEST(TitleJourney, WhileTheServerSaysNothingTheLogoShowsThatTheGameIsWaiting)
{
    // The system takes the connection for a socket that listens, and nothing ever answers it.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port, so the test cannot collide with another listener,
    // and the loopback address keeps the connection on this machine.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The system completes the connection from the backlog although nothing here calls accept.
    // That makes the client wait for an answer, where a closed port would refuse it at once.
    ASSERT_EQ(listen(silent, 1), 0);
    // Writes the port that the system picked back into address, in network byte order, which is
    // why the URL below passes it through ntohs.
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);

    TitleGame game;
    game.launch();
    // The launch comes first and the address is exchanged afterwards; the title is then restarted
    // so that it begins again with the silent one.
    VnHttpProxy::getInstance().setDefaultSourceURL(
        formatText("http://127.0.0.1:%d/server_info.txt", static_cast<int>(ntohs(address.sin_port))));
    VnTitleSceneLayer::restartTitle();
    game.setHoldsTime(false);
    game.wait(3);
    // After three seconds the logo must still be there with the armature on it: the wait is
    // neither given up nor invisible.
    EXPECT_NE(game.shown<VnTitleCompanySceneLayer>(), nullptr);
    EXPECT_NE(game.shown<VnArmature>(), nullptr) << "no lantern";
    game.screenshot("title/13_silent_server");

    // Giving up takes the whole time-out; a connection that breaks ends the wait at once.
    close(silent);
    // The working address goes back before the dialog is answered, so what is asked after the
    // answer goes to the game's own server again.
    VnHttpProxy::getInstance().setDefaultSourceURL(game.server().informationUrl());
    game.answerDialog("GAME_MESS_0133");
    game.awaitScreen<VnTitleAttensionSceneLayer>();
}

/// A player who signed up, and a server that has since lost all its data.
class ForgottenPlayer {
public:
    // The files are removed after the signing-up block and not inside it, so that no server of
    // that start is still running to write them again.
    ForgottenPlayer()
    {
        test::inFreshProcess([&] {
            TitleGame game({.dataDirectory = data.path()});
            game.launch();
            game.signUp();
        });
        // Empties the server's folder and leaves the rest of the directory alone, which is how the
        // device still knows an account that the server does not. The iterator does not descend,
        // and remove throws for a folder that is not empty, so the server's folder has to hold
        // plain files.
        for (const auto& file : std::filesystem::directory_iterator(data.path() + "/server"))
            std::filesystem::remove(file);
    }

    // Members are initialised before the constructor's body runs, so the path exists when the
    // first game starts. A test keeps its ForgottenPlayer alive over all its starts, as they share
    // this directory.
    const test::TemporaryDirectory data;
};

TEST(TitleJourney, AServerThatHasLostTheAccountSaysSoAndOffersToStartOver)
{
    const ForgottenPlayer player;
    test::inFreshProcess([&] {
        TitleGame game({.dataDirectory = player.data.path()});
        game.launch();
        game.logIn();
        ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("GAME_MESS_ACCOUNT_UNKNOWN")); }));
        // The lost account has a message of its own, and this other one must not come in its place
        // or beside it.
        EXPECT_FALSE(game.shows(message("GAME_MESS_0151")));
        game.wait(0.5f);
        game.screenshot("title/14_account_unknown");

        game.tapWidget("noButton");
        game.awaitScreen<VnTitleAttensionSceneLayer>();
        // The former user is already dropped when the screen appears, before anything new is
        // signed up.
        EXPECT_FALSE(VnGameManager::getInstance().isValidUser());
        game.signUp("Marlow");
        EXPECT_GT(user().getUserId(), 0);
    });
    // The second start proves that the new account was stored on both sides: the login gets as far
    // as the question about the story instead of the unknown account.
    test::inFreshProcess([&] {
        TitleGame game({.dataDirectory = player.data.path()});
        game.launch();
        game.logIn();
        // The new player has not seen the opening story yet.
        game.answerDialog("GAME_MESS_0189");
        game.awaitScreen<VnTitleAccountSceneLayer>();
    });
}

TEST(TitleJourney, AServerThatHasLostTheAccountSaysSoAgainAfterARestart)
{
    const ForgottenPlayer player;
    // The dialog is left unanswered in both passes, so the second start meets what the first one
    // left behind. A first start that altered the saved account or the server's answer would show
    // up in the second pass.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        // Closed at the dialog, and started again.
        test::inFreshProcess([&] {
            TitleGame game({.dataDirectory = player.data.path()});
            game.launch();
            game.logIn();
            ASSERT_TRUE(game.waitUntil([&] {
                // Waiting for either message lets the wrong one end the wait at once; the
                // expectation below then tells which of them it was.
                return game.shows(message("GAME_MESS_ACCOUNT_UNKNOWN")) || game.shows(message("GAME_MESS_0128", 14001));
            }));
            EXPECT_TRUE(game.shows(message("GAME_MESS_ACCOUNT_UNKNOWN")));
        });
    }
}

TEST(TitleJourney, ALoginRefusedForItsSessionGoesAgainOnceUnderTheBuiltInKey)
{
    const test::TemporaryDirectory data;
    test::inFreshProcess([&] {
        TitleGame game({.dataDirectory = data.path()});
        game.launch();
        game.signUp();
    });
    test::inFreshProcess([&] {
        TitleGame game({.dataDirectory = data.path()});
        // The fault is set before the launch, so it is in place when the first login is sent.
        game.server().inject({.kind = server::Fault::Kind::ErrorCode, .value = 14001, .path = "user/login"});
        game.launch();
        game.logIn();
        // The new player has not seen the opening story yet.
        game.answerDialog("GAME_MESS_0189");
        // One request was refused and one went through. A count of 1 would mean no second try, and
        // 3 or more would mean that it is repeated beyond the one time allowed.
        EXPECT_EQ(game.requestCount("user/login"), 2);
    });
}

/// The ways in which the server's file may be spoilt: cut short, its heading zeroed, or a simulated player's row
/// changed.
enum class StateDamage { Truncated, HeadingZeroed, RowFlipped };

// Spoils the file in place, and has to run while no game has it open. A failed ASSERT returns from
// this function alone, so the calling test goes on with the file as it was.
void damageState(const std::string& file, StateDamage damage)
{
    std::string bytes;
    {
        // The inner block closes the reader before the same file is opened for writing below.
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // With more than 4096 bytes, the cut leaves at least 2048 and the 100 zeroed bytes lie well
    // inside the file.
    ASSERT_GT(bytes.size(), 4096u);
    switch (damage) {
    case StateDamage::Truncated: bytes.resize(bytes.size() / 2); break;
    // A SQLite file begins with a header of 100 bytes, so this wipes out the mark by which the
    // format is recognised and leaves the pages after it alone.
    case StateDamage::HeadingZeroed: std::fill_n(bytes.begin(), 100, '\0'); break;
    case StateDamage::RowFlipped: {
        // The file's structure stays whole in this case and just the content of one row is wrong,
        // so opening the file is not enough to notice it.
        const std::size_t row = bytes.find(R"("simulated":true)");
        ASSERT_NE(row, std::string::npos);
        // Inverts the 16 bytes before the match: the letter a, 0x61, becomes 0x9E, which is no
        // ASCII character. The subtraction cannot wrap below zero, since the 100-byte header comes
        // before any row.
        for (std::size_t at = row - 16; at < row; ++at)
            bytes[at] = static_cast<char>(~bytes[at]);
        break;
    }
    }
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // when the function returns.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(TitleJourney, ADamagedServerFileIsSetAsideAndThePlayerIsToldAndMayGoOn)
{
    for (const StateDamage damage : {StateDamage::Truncated, StateDamage::HeadingZeroed, StateDamage::RowFlipped}) {
        SCOPED_TRACE(static_cast<int>(damage));
        // A new directory for each kind of damage, so that no copy set aside in an earlier pass
        // can satisfy the comparison below.
        const test::TemporaryDirectory data;
        const std::string file = data.path() + "/server/server.sqlite";
        test::inFreshProcess([&] {
            TitleGame game({.dataDirectory = data.path()});
            game.launch();
            game.signUp();
        });
        damageState(file, damage);
        // Read back before the next start, because that start moves the file away.
        std::string damagedBytes;
        {
            std::ifstream in(file, std::ios::binary);
            damagedBytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        // Told at each start until the player chooses.
        for (int start = 0; start < 2; ++start) {
            test::inFreshProcess([&] {
                TitleGame game({.dataDirectory = data.path()});
                game.launch();
                game.logIn();
                ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("GAME_MESS_DATA_DAMAGED")); }));
                // One picture is enough for the six starts that show this dialog, three kinds of
                // damage with two starts each.
                if (start == 0 && damage == StateDamage::RowFlipped) {
                    game.wait(0.5f);
                    game.screenshot("title/16_data_damaged");
                }
            });
        }
        // Compared after both starts, so a second start that put some other file over the first
        // copy would be noticed.
        std::ifstream aside(file + ".damaged", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), damagedBytes) << "not kept aside";
        test::inFreshProcess([&] {
            TitleGame game({.dataDirectory = data.path()});
            game.launch();
            game.logIn();
            game.answerDialog("GAME_MESS_DATA_DAMAGED", "noButton");
            game.awaitScreen<VnTitleAttensionSceneLayer>();
            game.signUp("Marlow");
            EXPECT_GT(user().getUserId(), 0);
        });
    }
}

TEST(TitleJourney, APlayerWhoseOwnDataIsDamagedIsToldAndMayGoOn)
{
    const test::TemporaryDirectory data;
    test::inFreshProcess([&] {
        TitleGame game({.dataDirectory = data.path()});
        game.launch();
        game.signUp();
    });
    test::inFreshProcess([&] {
        TitleGame game({.dataDirectory = data.path()});
        // The uid is looked up by name while the record can still be read; the edit below needs
        // it.
        const int uid = game.uidOf("Marlow");
        game.server().edit(0, [&](server::Context& context) {
            // The text breaks off inside a string, so it is not valid JSON. The rest of the
            // database stays intact, unlike in the test before this one.
            context.database().setDocument("account", uid, R"({"device": "a1b2)");
        });
        game.launch();
        game.logIn();
        ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("GAME_MESS_DATA_DAMAGED")); }));
    });
    test::inFreshProcess([&] {
        TitleGame game({.dataDirectory = data.path()});
        game.launch();
        game.logIn();
        game.answerDialog("GAME_MESS_DATA_DAMAGED", "noButton");
        game.awaitScreen<VnTitleAttensionSceneLayer>();
        // The damaged account keeps its name.
        game.signUp("Quillon");
        // Asking the server by the new name makes sure that the client plays the new account and
        // not the damaged one.
        EXPECT_EQ(user().getUserId(), game.uidOf("Quillon"));
    });
}

TEST(TitleJourney, ADeviceThatLostItsSavedGameIsToldBeforeANewAccountLeavesTheOldBehind)
{
    const test::TemporaryDirectory data;
    test::inFreshProcess([&] {
        TitleGame game({.dataDirectory = data.path()});
        game.launch();
        game.signUp();
    });
    // The device keeps its id.
    std::filesystem::remove_all(data.path() + "/repo");
    std::filesystem::remove(data.path() + "/settings.xml");
    test::inFreshProcess([&] {
        TitleGame game({.dataDirectory = data.path()});
        game.launch();
        game.reachAccountForm();
        game.fillIn("Label_Name", "Quillon");
        game.tapWidget("Button_Start");
        game.answerDialog("GAME_MESS_0132");
        ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("GAME_MESS_ACCOUNT_LOST")); }));
        // uidOf gives 0 for a name without an account: the sign-up has to be held back until the
        // player has answered.
        EXPECT_EQ(game.uidOf("Quillon"), 0) << "a second account in silence";
        game.wait(0.5f);
        game.screenshot("title/17_former_account");
        game.tapWidget("noButton");
        // Told once: starting over signs up.
        ASSERT_TRUE(game.waitUntil([&] {
            // The dialog is answered whenever a poll still finds it. The wait ends when the screen
            // is there and armed, so the tap that follows is not lost; the first half of the
            // condition guards the second against a null pointer.
            if (game.shows(message("GAME_MESS_ACCOUNT_LOST")))
                game.tapWidget("noButton");
            return game.shown<VnTitleAttensionSceneLayer>() && game.shown<VnTitleAttensionSceneLayer>()->isArmed();
        }));
        game.tap(TitleGame::kMiddle);
        game.awaitScreen<VnTitleTouchStartSceneLayer>();
        game.tap(TitleGame::kMiddle);
        game.awaitScreen<VnTitleAcceptPolicySceneLayer>();
        game.tapWidget("yesButton");
        game.awaitScreen<VnTitleAccountSceneLayer>();
        // The same name is entered again, and it is still free because the first attempt made no
        // account.
        game.fillIn("Label_Name", "Quillon");
        game.tapWidget("Button_Start");
        game.answerDialog("GAME_MESS_0132");
        game.answerDialog("GAME_MESS_0130");
        game.awaitStory();
        EXPECT_EQ(user().getUserId(), game.uidOf("Quillon"));
        EXPECT_NE(game.uidOf("Marlow"), 0) << "the former account is still there";
    });
}

TEST(TitleJourney, AServerThatHasLostTheAccountLetsAnotherBeTransferredHere)
{
    const ForgottenPlayer player;
    test::inFreshProcess([&] {
        TitleGame game({.dataDirectory = player.data.path()});
        // The account to be moved is made on the server of this start and belongs to another
        // device, so nothing but its transfer code leads to it from here.
        const server::AccountKeys veteran = game.server().makeStockedAccount("Veteran", "old-device");
        game.launch();
        game.logIn();
        game.answerDialog("GAME_MESS_ACCOUNT_UNKNOWN");
        ASSERT_TRUE(game.waitUntil([&] { return game.showsPage(); }));
        // The portal's keypad is made of links, one for each digit, so the code is entered by one
        // tap per digit.
        for (const char digit : veteran.transferCode)
            game.tapLink(std::string(1, digit));
        game.tapLink("Move the account");
        game.pressBack();
        // A request for the item list is the sign that the login has gone on after the transfer;
        // before that the client's id says nothing.
        ASSERT_TRUE(game.waitUntil([&] { return game.requestCount("item/list") > 0; }));
        EXPECT_EQ(user().getUserId(), veteran.uid);
    });
}

TEST(TitleJourney, WrongTransferCodesMakeThePortalWaitBeforeTheRightOne)
{
    const ForgottenPlayer player;
    test::inFreshProcess([&] {
        TitleGame game({.dataDirectory = player.data.path()});
        const server::AccountKeys veteran = game.server().makeStockedAccount("Veteran", "old-device");
        std::string wrong = veteran.transferCode;
        // Changes just the last digit, so the code keeps its length and is sure to differ: one
        // that ends in 7 now ends in 0, and one that ends in 0 now ends in 1.
        wrong.back() = wrong.back() == '0' ? '1' : '0';
        game.launch();
        game.logIn();
        game.answerDialog("GAME_MESS_ACCOUNT_UNKNOWN");
        ASSERT_TRUE(game.waitUntil([&] { return game.showsPage(); }));
        const auto enter = [&](const std::string& code) {
            for (const char digit : code)
                game.tapLink(std::string(1, digit));
        };
        // Five wrong codes get the ordinary answer. The sixth entry is the right code, and it has
        // to be put off all the same.
        for (int i = 0; i < 5; ++i) {
            enter(wrong);
            EXPECT_THAT(game.pageText(), HasSubstr("No account has this code")) << i;
            game.tapLink("Enter another code");
        }
        enter(veteran.transferCode);
        EXPECT_THAT(game.pageText(), HasSubstr("Too many wrong codes have come from here. Please try again in"));
        game.screenshot("title/transfer_code_wait");

        // Moves the server's clock on instead of waiting; the same code is then accepted.
        game.server().setTime(game.server().now() + 5);
        game.tapLink("Enter another code");
        enter(veteran.transferCode);
        game.tapLink("Move the account");
        game.pressBack();
        ASSERT_TRUE(game.waitUntil([&] { return game.requestCount("item/list") > 0; }));
        EXPECT_EQ(user().getUserId(), veteran.uid);
    });
}

} // namespace
} // namespace velorn
