/*
 * Publishes asset packages on the test server and follows their update from the version check
 * through download and unpacking to the saved record, with failures at several of these stages.
 * Installation is both the game and the delegate of its asset manager, so download() can block
 * until the manager reports success or failure. Its constructor installs everything once, which
 * leaves later updates to deal only with what a test publishes. The tests then read the collected
 * errors and the files below the download path.
 */
#include "common/stored_file.h"
#include "driver/bare_game.h"
#include "driver/file_size_limit.h"
#include "driver/read_only_directory.h"
#include "engine/io/files.h"
#include "game/entity/local/vn_data_version_entity.h"
#include "game/entity/user/vn_user_level_master_entity.h"
#include "game/storage/vn_file_controller.h"
#include "game/tools/messages.h"
#include "game/tools/vn_message_manager.h"
#include "server/game_server.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <minizip/zip.h>
#include <unistd.h>

#include <filesystem>
#include <random>

namespace velorn {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// A zip of one file, stored without compression.
std::string zipOf(const std::string& name, const std::string& bytes)
{
    const test::TemporaryDirectory directory;
    const std::string path = directory.path() + "/package.zip";
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    // Method 0 puts the content into the archive byte for byte, which lets a test find the text in
    // the zip and damage it.
    zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
    zipWriteInFileInZip(zip, bytes.data(), bytes.size());
    zipCloseFileInZip(zip);
    // Closing writes the directory at the end of the archive. Read before this, the file would not
    // be a complete zip.
    zipClose(zip, nullptr);
    // The bytes are read into memory here, before the temporary directory goes out of scope.
    return *engine::readBytes(path);
}

/// A game that has every package installed, and the listener of its updates.
class Installation final : public test::BareGame, private VnAssetsDelegateProtocol {
public:
    std::vector<VnAssetsError> errors;
    int mostRunning = 0;
    int finished = 0;

    Installation()
    {
        connect();
        assets().setDelegate(this);
        // A new installation counts as out of date, as update() expects to find something. After
        // this, only published packages are new.
        EXPECT_TRUE(update());
    }

    // Publishing again under the same version still counts as an update as long as that version
    // has not been installed. The tests of failed packages rely on this.
    void publish(const std::string& package, const std::string& zip, const std::string& version = "new")
    {
        server().replaceDownload(package + ".android.v", version);
        server().replaceDownload(package + ".android.zip", zip);
    }

    /// Whether it succeeds.
    bool update()
    {
        // Calling update() with nothing new on the server fails the test.
        EXPECT_TRUE(checkUpdate());
        return download();
    }

    bool download()
    {
        errors.clear();
        // Has to be emptied before the start, or the result of the run before would end the wait
        // at once.
        result_.reset();
        mostRunning = 0;
        assets().updateStart();
        EXPECT_TRUE(waitUntil(
            [&] {
                // Sampled each time the condition is checked, so this is the highest number seen
                // during the run.
                mostRunning = std::max(mostRunning, assets().running());
                return result_.has_value();
            },
            600));
        // A run that reports nothing within the limit counts as failed.
        return result_.value_or(false);
    }

private:
    // An error is only noted here. The wait ends with onSuccess or onFail.
    void onError(VnAssetsError code) override { errors.push_back(code); }
    void onTotalProgress(int count, float /*percent*/) override { finished = count; }
    void onSuccess() override { result_ = true; }
    void onFail() override { result_ = false; }

    // Empty while a run has not reported its end.
    std::optional<bool> result_;
};

TEST(CoreJourney, TenPackagesInstallEightAtATime)
{
    Installation game;
    EXPECT_FALSE(game.checkUpdate());
    EXPECT_EQ(message("GAME_WORD_END"), "Ended");

    // Eight packages here and the two below make ten, two more than may run at once.
    for (int index = 0; index < 8; ++index)
        game.publish(formatText("anim_%05d", index), zipOf(formatText("anim/%d.txt", index), "moves"));
    // N holds a number and not a text, to show further down that such an entry gives no message.
    game.publish("sysm", zipOf("sysm/sysm.qvs", *common::encodeResource(R"({"GAME_WORD_END":"Over","N":1})")));
    const auto table = common::encodeRepositoryFile(R"({"my_user_level_list":[{"lv":1,"max_stamina":77}]})",
                                                    common::repositoryKey(511), 0);
    // The number in the file name is the one from which the key was made, 511.
    game.publish("repo", zipOf("repo/00511.bin", *table));
    ASSERT_TRUE(game.update());
    EXPECT_EQ(game.assets().total(), 10);
    EXPECT_EQ(game.finished, 10);
    EXPECT_EQ(game.mostRunning, 8);

    // Messages already loaded stay in use until they are read again from the new file.
    VnMessageManager::getInstance().reload();
    EXPECT_EQ(message("GAME_WORD_END"), "Over");
    EXPECT_EQ(VnMessageManager::getInstance().getMessageFromKey("N"), nullptr);
    const auto levels = loadedEntity<VnUserLevelMasterEntity>().levels;
    ASSERT_EQ(levels.size(), 1U);
    EXPECT_EQ(levels[0].maxStamina, 77);
    EXPECT_EQ(engine::Files::instance().read("anim/7.txt"), "moves");
    EXPECT_FALSE(fs::exists(VnFileController::downloadPath() + "dtmp_sysm.zip"));

    // The versions are saved, and compared byte for byte.
    VnGameManager::getInstance().getDataVersionEntity().load();
    // The records were just read back from storage, so a version that had not been saved would
    // show up here as an update.
    EXPECT_FALSE(game.checkUpdate());
    // Differs from the installed version by one line break, which is enough. The zip can be empty
    // because only the check is made.
    game.publish("sysm", "", "new\n");
    EXPECT_TRUE(game.checkUpdate());
}

TEST(CoreJourney, ABadPackageFailsAndInstallsOnceRepaired)
{
    Installation game;
    const std::string outside = game.dataDirectory() + "/escaped";
    const std::string target = VnFileController::downloadPath() + "help/page.txt";
    const std::string good = zipOf("help/page.txt", "sound content");
    std::string damaged = good;
    // Changes one letter of the content but not the checksum stored beside it. The zip can still
    // be opened, and the fault shows only when the file is unpacked.
    damaged[damaged.find("sound")] = 'S';

    // In turn: no archive at all, a wrong checksum, a relative name that climbs out of the
    // download folder, and an absolute name outside it.
    for (const std::string& zip :
         {std::string("no zip"), damaged, zipOf("help/../../escaped", "x"), zipOf(outside, "x")}) {
        game.publish("help", zip);
        EXPECT_FALSE(game.update());
        EXPECT_THAT(game.errors, ElementsAre(VnAssetsError::Uncompress));
        EXPECT_FALSE(fs::exists(outside));
        // Not even the damaged zip, whose entry has a proper name, may leave its file behind.
        EXPECT_FALSE(fs::exists(target));
    }

    game.publish("help", good);
    const std::string zipPath = VnFileController::downloadPath() + "dtmp_help.zip";
    // A folder that bears the name of the zip keeps the download from creating its file. The good
    // package thus fails with CreateFile, not Uncompress.
    fs::create_directory(zipPath);
    EXPECT_FALSE(game.update());
    EXPECT_THAT(game.errors, ElementsAre(VnAssetsError::CreateFile));
    fs::remove(zipPath);

    // The failed tries did not record the version as installed, so the package is still offered.
    EXPECT_TRUE(game.update());
    EXPECT_EQ(engine::readBytes(target), "sound content");
}

TEST(CoreJourney, AFolderThatRefusesWritesKeepsTheWholePackageForTheNextTry)
{
    Installation game;
    game.publish("help", zipOf("help/page.txt", "sound content"));
    const std::string folder = VnFileController::downloadPath() + "help";
    const std::string zipPath = VnFileController::downloadPath() + "dtmp_help.zip";
    // The folder must exist before it can be locked.
    fs::create_directories(folder);
    {
        // The lock is confined to this block, because the second try has to write into the same
        // folder.
        const test::ReadOnlyDirectory locked(folder);
        // Permission bits do not hold back root on many systems, and without a refusal there is
        // nothing to test.
        if (!locked.locked())
            GTEST_SKIP() << "this file system cannot make a folder read-only for root";
        EXPECT_FALSE(game.update());
        // Storage is to blame, not the package.
        EXPECT_THAT(game.errors, ElementsAre(VnAssetsError::CreateFile));
        EXPECT_TRUE(fs::exists(zipPath));
    }
    // Gone from the server, the package still installs from what was downloaded.
    game.server().replaceDownload("help.android.zip", "no zip");
    // Had the zip been fetched again, this would fail, since the server now holds something that
    // cannot be unpacked.
    EXPECT_TRUE(game.update());
    EXPECT_EQ(engine::readBytes(folder + "/page.txt"), "sound content");
    EXPECT_FALSE(fs::exists(zipPath));
}

TEST(CoreJourney, ADownloadThatFillsTheDiskSaysSoAndInstallsOnceThereIsRoom)
{
    Installation game;
    std::string noise(std::size_t{1} << 20, '\0');
    // The fixed seed yields the same bytes on each run.
    std::generate(noise.begin(), noise.end(), std::mt19937(1));
    // Must come before the limit below, since zipOf itself writes the whole archive to a file.
    game.publish("help", zipOf("help/noise.bin", noise));
    const std::string zipPath = VnFileController::downloadPath() + "dtmp_help.zip";
    {
        // Files may grow to 65536 bytes, while the package holds 1048576 bytes of noise, so the
        // download breaks off after about a sixteenth.
        const test::FileSizeLimit fullSoon(std::size_t{64} << 10);
        EXPECT_FALSE(game.update());
    }
    EXPECT_THAT(game.errors, ElementsAre(VnAssetsError::StorageFull));
    // The part that came would only keep the disk full.
    EXPECT_FALSE(fs::exists(zipPath));

    EXPECT_TRUE(game.update());
    EXPECT_EQ(engine::readBytes(VnFileController::downloadPath() + "help/noise.bin"), noise);
}

TEST(CoreJourney, AZipThatCameWholeBeforeIsUnpackedWithoutDownloadingAgain)
{
    Installation game;
    // Were it downloaded, this would fail to unpack.
    game.publish("help", "no zip", "v2");
    ASSERT_TRUE(game.checkUpdate());
    // Marks the published version as downloaded but not as installed, which is the state after a
    // stop between the two steps.
    for (VnDataVersionEntity::Version& record : VnGameManager::getInstance().getDataVersionEntity().versions) {
        if (record.packageUrl == "help.android.zip")
            record.downloadedVersion = "v2";
    }
    ASSERT_TRUE(engine::writeBytesAtomically(VnFileController::downloadPath() + "dtmp_help.zip",
                                             zipOf("help/page.txt", "came before")));

    // Calls download() alone, because the check was made before the record was edited.
    ASSERT_TRUE(game.download());
    EXPECT_EQ(engine::readBytes(VnFileController::downloadPath() + "help/page.txt"), "came before");
    EXPECT_FALSE(game.checkUpdate());
}

/// Accepts connections and never says a word.
class SilentServer {
public:
    SilentServer()
    {
        // The port stays 0, so the system picks a free one. getsockname() then fills in which it
        // was.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
        // Nothing calls accept(). The system completes the connection by itself, so a client can
        // connect and send, and then waits for an answer.
        listen(socket_, 4);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        url = formatText("http://127.0.0.1:%d/", ntohs(address.sin_port));
    }
    ~SilentServer() { close(socket_); }

    std::string url;

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

TEST(CoreJourney, AStalledDownloadIsGivenUpAndCanBeBrokenOff)
{
    Installation game;
    const SilentServer silent;
    const auto prepareStall = [&] {
        game.connect();
        game.publish("help", "");
        ASSERT_TRUE(game.checkUpdate());
        // Set after the check, so that the version is still read from the real server and only the
        // download stalls. The next call therefore has to connect again first.
        VnGameManager::getInstance().getDataVersionEntity().setDownloadURL(silent.url);
    };
    // Time has to pass while the transfer hangs, or it would not come to be given up.
    game.setHoldsTime(false);

    prepareStall();
    EXPECT_FALSE(game.download());
    EXPECT_THAT(game.errors, ElementsAre(VnAssetsError::Network));

    prepareStall();
    game.errors.clear();
    // Started directly, because download() would block until a result, and a run that is broken
    // off reports none of its errors.
    game.assets().updateStart();
    game.step();
    game.assets().clearAllAssetList();
    game.step(5);
    EXPECT_THAT(game.errors, testing::IsEmpty());
}

} // namespace
} // namespace velorn
