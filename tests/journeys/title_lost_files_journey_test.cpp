/*
 * Damages or removes files of the saved repository before the game launches, and checks what the
 * player is told and which account ends up logged in. Each test prepares its data directory in one
 * process and plays on it in another, so nothing survives in memory and the game has to rely on
 * its files. The server's request counts show whether an account was recovered or newly
 * registered. The last test leaves the files alone and blocks the writing of new ones instead.
 */
#include "common/stored_file.h"
#include "driver/damaged_file.h"
#include "driver/title_game.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/unit/vn_dig_unit_master_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/entity/vn_entity_manager.h"

#include <filesystem>

namespace velorn {
namespace {

namespace fs = std::filesystem;
using test::TitleGame;

// Repository files are named after the number of their entity, and this is the number of the
// account's file.
constexpr int kAccount = static_cast<int>(VnEntityId::User);
/// Above every entity's id.
constexpr int kEntityIds = 1000;

// Reads the singleton of the running process, so it is called inside the process that plays the
// game.
VnUserEntity& user()
{
    return VnGameManager::getInstance().getUserEntity();
}

std::string repository(const test::TemporaryDirectory& data)
{
    return data.path() + "/repo/";
}

std::string accountFile(const test::TemporaryDirectory& data)
{
    return repository(data) + common::repositoryFileName(kAccount);
}

bool isSound(const std::string& path)
{
    return test::isSoundRepositoryFile(path, kAccount);
}

// All kinds of damage are dealt to the same directory in turn. Each round therefore needs the
// previous one to have left a sound file and a usable copy, which the last check of the round
// confirms for the file.
TEST(LostFilesJourney, ADamagedAccountFileComesBackFromItsCopyAndTheSameAccountLogsIn)
{
    const test::TemporaryDirectory data;
    test::inFreshProcess([&] { TitleGame({.dataDirectory = data.path()}).migrateVeteran(); });
    for (const test::Damage damage : test::kEveryDamage) {
        SCOPED_TRACE(test::nameOf(damage));
        test::inFreshProcess([&] {
            TitleGame game({.dataDirectory = data.path()});
            test::damageFile(accountFile(data), damage);
            game.launch();
            game.logIn();
            // The item list is requested once the login has gone through, so the user id is final
            // by then.
            ASSERT_TRUE(game.waitUntil([&] { return game.requestCount("item/list") > 0; }));
            EXPECT_EQ(user().getUserId(), game.uidOf("Veteran"));
            // Neither a new registration nor a takeover by transfer code may have stood in for the
            // recovery.
            EXPECT_EQ(game.requestCount("user/regist") + game.requestCount("user/inherit"), 0);
            EXPECT_TRUE(isSound(accountFile(data)));
        });
    }
}

TEST(LostFilesJourney, WithTheAccountFileAndItsCopyLostThePlayerIsToldAndTakesTheAccountBack)
{
    const test::TemporaryDirectory data;
    test::inFreshProcess([&] { TitleGame({.dataDirectory = data.path()}).migrateVeteran(); });
    test::inFreshProcess([&] {
        TitleGame game({.dataDirectory = data.path()});
        // The file stays in its place with worthless content while its copy is gone, so there is
        // nothing left to restore from.
        test::damageFile(accountFile(data), test::Damage::Zeroed);
        test::damageFile(accountFile(data) + ".bak", test::Damage::Deleted);
        game.launch();
        game.passNotice();
        ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("GAME_MESS_ACCOUNT_LOST")); }));
        game.wait(0.5f);
        game.screenshot("title/13_account_lost");
        // The code is issued for the veteran's own id, so the login below has to end in the same
        // account and not in a new one.
        game.takeBack(game.newTransferCode(game.uidOf("Veteran")));
        ASSERT_TRUE(game.waitUntil([&] { return game.requestCount("item/list") > 0; }));
        EXPECT_EQ(user().getUserId(), game.uidOf("Veteran"));
        EXPECT_EQ(game.requestCount("user/regist"), 0);
        EXPECT_TRUE(isSound(accountFile(data)));
    });
}

TEST(LostFilesJourney, WithEveryFileLostTheSignedUpPlayerIsToldAndMayStartOver)
{
    const test::TemporaryDirectory data;
    test::inFreshProcess([&] {
        TitleGame game({.dataDirectory = data.path()});
        game.launch();
        // This account is signed up on the device itself, unlike the migrated one of the other
        // tests.
        game.signUp();
    });
    test::inFreshProcess([&] {
        TitleGame game({.dataDirectory = data.path()});
        // The whole folder goes, copies included. The game must still tell of a lost account, so
        // its knowledge that someone had signed up cannot rest on a file in here.
        fs::remove_all(repository(data));
        game.launch();
        game.passNotice();
        game.answerDialog("GAME_MESS_ACCOUNT_LOST", "noButton");
        game.awaitScreen<VnTitleTouchStartSceneLayer>();
        game.tap(TitleGame::kMiddle);
        game.awaitScreen<VnTitleAcceptPolicySceneLayer>();
        // Starting over leads to the policy first, and no account may be registered before that is
        // accepted.
        EXPECT_EQ(game.requestCount("user/regist"), 0);
    });
}

TEST(LostFilesJourney, ADamagedMasterTableIsReadFromTheGamesOwnCopy)
{
    const test::TemporaryDirectory data;
    test::inFreshProcess([&] { TitleGame({.dataDirectory = data.path()}).migrateVeteran(); });
    test::inFreshProcess([&] {
        TitleGame game({.dataDirectory = data.path()});
        const std::string unitMaster =
            repository(data) + common::repositoryFileName(static_cast<int>(VnEntityId::DigUnitMaster));
        // Only the table of units is cut short. The account's file stays whole, so the login has
        // to work as usual.
        test::damageFile(unitMaster, test::Damage::Truncated);
        game.launch();
        // The login shows diggers of the table, which every unit on every screen is read against.
        game.passNotice();
        game.awaitScreen<VnTitleLoginSceneLayer>();
        // Checked before the tap that logs in, so the units must have been there already when the
        // login screen appeared.
        EXPECT_FALSE(VnEntityManager::master<VnDigUnitMasterEntity>().units.empty());
        game.wait(0.5f);
        game.screenshot("title/15_damaged_master");
        game.tap(TitleGame::kMiddle);
        ASSERT_TRUE(game.waitUntil([&] { return game.requestCount("item/list") > 0; }));
        EXPECT_EQ(user().getUserId(), game.uidOf("Veteran"));
    });
}

TEST(LostFilesJourney, SavesThatFailAreToldOnceAndThePlayerPlaysOn)
{
    const test::TemporaryDirectory data;
    test::inFreshProcess([&] { TitleGame({.dataDirectory = data.path()}).migrateVeteran(); });
    test::inFreshProcess([&] {
        TitleGame game({.dataDirectory = data.path()});
        // A folder in the place of each file's temporary makes every write fail and every file still readable,
        // without the rights that a read-only mount needs.
        for (int id = 0; id < kEntityIds; ++id) {
            const std::string name = repository(data) + common::repositoryFileName(id);
            // A file cannot be opened for writing where a folder has its name. Both the file and
            // its copy are blocked, and the numbers without an entity do no harm. The repository
            // folder has to exist already, or this call throws.
            fs::create_directory(name + ".new");
            fs::create_directory(name + ".bak.new");
        }
        game.launch();
        ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("GAME_MESS_SAVE_ERROR")); }));
        game.wait(0.5f);
        game.screenshot("title/14_cannot_save");
        game.tapWidget("yesButton");
        game.logIn();
        ASSERT_TRUE(game.waitUntil([&] { return game.requestCount("item/list") > 0; }));
        // Leaves time for the saves that follow the login, which fail as well and must not bring
        // the dialog back.
        game.wait(3);
        EXPECT_FALSE(game.shows(message("GAME_MESS_SAVE_ERROR"))) << "told once, not at every save";
        EXPECT_EQ(user().getUserId(), game.uidOf("Veteran"));
    });
}

} // namespace
} // namespace velorn
