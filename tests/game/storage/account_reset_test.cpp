/*
 * Signs a user up, resets the account and checks what is left in the repository folder and in the
 * game's own state.
 */
#include "driver/bare_game.h"
#include "engine/io/files.h"
#include "game/storage/vn_file_controller.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

namespace velorn {
namespace {

namespace fs = std::filesystem;

TEST(GameManager, AccountResetKeepsOnlyTheChoiceOfServerAndFreshVersions)
{
    test::BareGame game;
    game.signUp();
    game.user().saveCoreDataToUserDefault();
    const test::TemporaryDirectory outside;
    outside.write("precious", "x");
    // The reset has to remove the link itself: following it would delete "precious", which lies
    // outside the repository.
    fs::create_directory_symlink(outside.path(), VnFileController::repositoryPath() + "link");

    VnGameManager::getInstance().resetUserEntity();

    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(VnFileController::repositoryPath()))
        files.insert(entry.path().filename());
    // The matcher compares in order, which works because a set hands out its names sorted.
    EXPECT_THAT(files, testing::ElementsAre("00000.bin", "00000.bin.bak", "00900.bin"));
    EXPECT_TRUE(fs::exists(outside.path() + "/precious"));
    EXPECT_FALSE(VnGameManager::getInstance().isValidUser());
    EXPECT_FALSE(VnGameManager::getInstance().hasLostAccount()) << "a reset is no loss";
    EXPECT_EQ(VnHttpProxy::getInstance().session(), "");
}

} // namespace
} // namespace velorn
