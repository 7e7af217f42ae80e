/*
 * Limits the size of the files the game may write, and checks that the login and the download each
 * name the full disk and go on once the limit is lifted. A prepared account logs in against a
 * server whose help package is small as a zip and large once unpacked, so a limit between the two
 * sizes lets the login through and stops the package. At the end the unpacked file must match the
 * source byte for byte.
 */
#include "driver/file_size_limit.h"
#include "driver/title_game.h"
#include "engine/io/files.h"
#include "game/scene/title/vn_title_login_scene_layer.h"
#include "game/scene/title/vn_title_update_scene_layer.h"
#include "game/storage/vn_file_controller.h"

#include <minizip/zip.h>

#include <filesystem>
#include <optional>

namespace velorn {
namespace {

namespace fs = std::filesystem;
using test::TitleGame;

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

/// A zip of one deflated file.
std::string deflatedZipOf(const std::string& name, const std::string& bytes)
{
    const test::TemporaryDirectory directory;
    const std::string path = directory.path() + "/package.zip";
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_BEST_COMPRESSION);
    zipWriteInFileInZip(zip, bytes.data(), bytes.size());
    zipCloseFileInZip(zip);
    // Closing writes the zip's central directory, so the bytes can be read only afterwards. They
    // are returned as a string, which outlives the temporary directory.
    zipClose(zip, nullptr);
    return *engine::readBytes(path);
}

TEST(TitleJourney, AFullDiskIsNamedAtTheLoginAndInTheDownloadAndBothGoOnOnceThereIsRoom)
{
    const test::TemporaryDirectory data;
    test::inFreshProcess([&] { TitleGame({.dataDirectory = data.path()}).migrateVeteran(); });
    test::inFreshProcess([&] {
        TitleGame game({.dataDirectory = data.path()});
        // Small to download, and large once unpacked.
        const std::string zeros(8 * kMegabyte, '\0');
        game.server().replaceDownload("help.android.v", "roomy");
        game.server().replaceDownload("help.android.zip", deflatedZipOf("help/zeros.bin", zeros));
        game.launch();
        game.passNotice();
        game.awaitScreen<VnTitleLoginSceneLayer>();
        const std::string storageFull = message("GAME_MESS_STORAGE_FULL");

        // A limit of 0 lets no file grow at all. The optional allows the limit to be lifted and
        // set again in the middle of the test.
        std::optional<test::FileSizeLimit> disk(std::in_place, 0);
        game.tap(TitleGame::kMiddle);
        ASSERT_TRUE(game.waitUntil([&] { return game.shows(storageFull); }));
        EXPECT_TRUE(game.shows(message("GAME_WORD_STORAGE_FULL")));
        EXPECT_FALSE(game.shows(message("GAME_WORD_COMM_ERROR")));
        // Lifted before the screenshot, which has to be written to a file too.
        disk.reset();
        game.screenshot("title/13_full_disk_login");

        // Room for the login, but not for the package.
        disk.emplace(kMegabyte);
        game.tapWidget("yesButton");
        ASSERT_TRUE(game.waitUntil([&] { return game.shown<VnTitleUpdateSceneLayer>(); }));
        ASSERT_TRUE(game.waitUntil([&] { return game.shows(storageFull); }, 300));
        disk.reset();
        game.screenshot("title/14_full_disk_download");
        const std::string unpacked = VnFileController::downloadPath() + "help/zeros.bin";
        // Neither a finished file, nor a partial one, nor the downloaded zip may stay behind,
        // where they would take up room or pass for a complete package.
        EXPECT_FALSE(fs::exists(unpacked));
        EXPECT_FALSE(fs::exists(unpacked + ".partial"));
        EXPECT_FALSE(fs::exists(VnFileController::downloadPath() + "dtmp_help.zip"));

        game.tapWidget("yesButton");
        // After the failed download the player logs in once more, and the update starts again from
        // there.
        game.logIn();
        game.awaitScreen<VnTitleUpdateSceneLayer>();
        ASSERT_TRUE(game.waitUntil([&] { return !game.shown<VnTitleUpdateSceneLayer>(); }, 300));
        // The optional result is compared whole, so a missing file fails the check instead of
        // being dereferenced.
        EXPECT_EQ(engine::readBytes(unpacked), zeros);
    });
}

} // namespace
} // namespace velorn
