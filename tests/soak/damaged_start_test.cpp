#include "common/pack_directory.h"
#include "common/stored_file.h"
#include "driver/damaged_file.h"
#include "driver/title_game.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/user/vn_user_entity.h"
#include "soak/soak_size.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

namespace velorn {
namespace {

namespace fs = std::filesystem;
using test::TitleGame;

/// What a start finds damaged.
enum class Target { AccountFile, ItsCopy, Both, AnotherFile, ServerFile };
constexpr std::array kTargets{Target::AccountFile, Target::ItsCopy, Target::Both, Target::AnotherFile,
                              Target::ServerFile};
constexpr const char* kTargetNames[] = {"the account file", "its copy", "both, then taken back by a transfer code",
                                        "another file", "the server's file"};

constexpr int kAccount = static_cast<int>(VnEntityId::User);
/// What every login fetches and saves again.
constexpr VnEntityId kRefreshed[] = {VnEntityId::DigUnit, VnEntityId::DigDeck, VnEntityId::Item};

std::string fileOf(const std::string& repository, VnEntityId id)
{
    return repository + common::repositoryFileName(static_cast<int>(id));
}

/// A file of the player's other than the account's, at random. The master tables come with the game, and its repair
/// button fetches them anew.
std::string anotherFile(const std::string& repository, std::mt19937& random)
{
    const fs::path masters = common::packDirectory() / "app/repo";
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(repository)) {
        const std::string name = entry.path().filename();
        if (!name.starts_with(common::repositoryFileName(kAccount)) && !fs::exists(masters / name))
            names.push_back(entry.path());
    }
    std::ranges::sort(names);
    return names.at(random() % names.size());
}

/// Whether the player is told that the account is gone: the server set its damaged file aside, or lost it.
bool isToldOfLoss(TitleGame& game)
{
    return game.shows(message("GAME_MESS_DATA_DAMAGED")) || game.shows(message("GAME_MESS_ACCOUNT_UNKNOWN"));
}

/// With the server's file set aside, the account is gone from this device: it comes back with a transfer code, as one
/// that lives on elsewhere would. Answers whether the player was told.
bool logInPastTheServersDamage(TitleGame& game)
{
    game.logIn();
    EXPECT_TRUE(game.waitUntil([&] { return game.requestCount("item/list") > 0 || isToldOfLoss(game); }));
    if (!isToldOfLoss(game))
        return false;
    const std::string code = game.server().makeStockedAccount("Veteran", "old-device").transferCode;
    game.wait(0.3f);
    game.tapWidget("yesButton");
    EXPECT_TRUE(game.waitUntil([&] { return game.showsPage(); }));
    for (const char digit : code)
        game.tapLink(std::string(1, digit));
    game.tapLink("Move the account");
    game.pressBack();
    return true;
}

TEST(SoakDamagedStarts, EveryStartKeepsTheOneAccountAndLeavesItsFilesSound)
{
    const test::TemporaryDirectory data;
    const std::string repository = data.path() + "/repo/";
    const std::string serverFile = data.path() + "/server/server.sqlite";
    const std::string account = fileOf(repository, VnEntityId::User);
    std::mt19937 random(test::soakSize("OMBRY_SOAK_SEED", 1));
    const long starts = test::soakSize("OMBRY_SOAK_DAMAGED_STARTS", 8);
    std::array<long, kTargets.size()> tally{};
    // A line for each start on a damaged server file that told the player; the others found the damage harmless.
    const std::string toldLog = data.path() + "/told";

    test::inFreshProcess([&] { TitleGame({.dataDirectory = data.path()}).migrateVeteran(); });
    for (long start = 1; start <= starts; ++start) {
        const Target target = kTargets[random() % kTargets.size()];
        const test::Damage damage = test::kEveryDamage[random() % test::kEveryDamage.size()];
        const std::string other = anotherFile(repository, random);
        ++tally[static_cast<std::size_t>(target)];
        const std::string round = std::to_string(start) + ": " + kTargetNames[static_cast<std::size_t>(target)] + ", " +
                                  std::string(test::nameOf(damage)) +
                                  (target == Target::AnotherFile ? " " + other.substr(repository.size()) : "");
        SCOPED_TRACE(round);
        std::printf("start %s\n", round.c_str());

        // The server opens its file as the driver is made.
        if (target == Target::ServerFile)
            test::damageFile(serverFile, damage);
        test::inFreshProcess([&] {
            TitleGame game({.dataDirectory = data.path()});
            if (target == Target::AnotherFile)
                test::damageFile(other, damage);
            if (target == Target::AccountFile || target == Target::Both)
                test::damageFile(account, damage);
            if (target == Target::ItsCopy || target == Target::Both)
                test::damageFile(account + ".bak", damage);
            game.launch();
            if (target == Target::ServerFile) {
                if (logInPastTheServersDamage(game))
                    std::ofstream(toldLog, std::ios::app) << start << '\n';
            } else if (target == Target::Both) {
                game.passNotice();
                game.takeBack(game.newTransferCode(game.uidOf("Veteran")));
            } else {
                game.logIn();
            }
            ASSERT_TRUE(game.waitUntil(
                [&] { return game.requestCount("item/list") > 0 && !game.scenes().isStillConnecting(); }));
            EXPECT_EQ(VnGameManager::getInstance().getUserEntity().getUserId(), game.uidOf("Veteran"));
            EXPECT_EQ(game.requestCount("user/regist"), 0) << "a second account";
            EXPECT_TRUE(test::isSoundRepositoryFile(account, kAccount));
            for (const VnEntityId id : kRefreshed)
                EXPECT_TRUE(test::isSoundRepositoryFile(fileOf(repository, id), static_cast<int>(id)))
                    << fileOf(repository, id);
        });
        if (HasFailure())
            break;
    }
    std::printf("%ld damaged starts, on", starts);
    for (std::size_t target = 0; target < kTargets.size(); ++target)
        std::printf(" %s %ld,", kTargetNames[target], tally[target]);
    std::ifstream toldLines(toldLog);
    const auto told = std::count(std::istreambuf_iterator<char>(toldLines), {}, '\n');
    std::printf(" the player told of a damaged server file %ld times, each with the same account\n",
                static_cast<long>(told));
}

} // namespace
} // namespace velorn
