/*
 * Checks how entities are saved to and loaded from the repository folder, above all when files are
 * damaged, missing or cannot be written. Most tests use VnDefaultEntity, whose file 00000.bin also
 * has a .bak copy, and compare what a fresh entity loads with the bytes on disk. load() tells
 * whether a file was there, not whether it was readable, so the tests set a field beforehand and
 * see whether it changed. Master tables follow other rules: the packaged table replaces a damaged
 * one, and the last test covers how resource names are resolved.
 */
#include "common/stored_file.h"
#include "driver/damaged_file.h"
#include "engine/io/files.h"
#include "game/entity/entity_test.h"
#include "game/entity/local/vn_default_entity.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/social/vn_friend_invite_master_entity.h"
#include "game/entity/unit/vn_dig_unit_master_entity.h"
#include "game/net/vn_json.h"
#include "game/storage/vn_file_controller.h"
#include "game/storage/vn_file_utils.h"
#include "game/storage/vn_repository.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

namespace velorn {
namespace {

namespace fs = std::filesystem;

class EntityRepository : public EntityTest {
protected:
    const std::string path = VnFileController::repositoryPath() + "00000.bin";
};

TEST_F(EntityRepository, SavesPrivatelyAndLoadsAgain)
{
    VnDefaultEntity entity;
    // Nothing has been saved yet, and only a missing file makes load() return false.
    EXPECT_FALSE(entity.load());
    entity.serverIndex = 2;
    ASSERT_TRUE(entity.save());

    EXPECT_EQ(loadedEntity<VnDefaultEntity>().serverIndex, 2);
    // Only the owner may read or write the file, whatever the defaults of the system are.
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // This master entity cannot be saved by the game: save() reports false and no file appears.
    EXPECT_FALSE(VnFriendInviteMasterEntity().save());
    EXPECT_FALSE(fs::exists(VnFileController::repositoryPath() + "00510.bin"));
}

TEST_F(EntityRepository, ASaveThatChangesNothingLeavesTheFileAlone)
{
    // A write puts a new file in the old one's place.
    const auto fileNumber = [&] {
        struct stat status {};
        // The inode tells a replaced file from one left alone, even if the bytes are the same. 0
        // means that there is no file.
        return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
    };
    VnDefaultEntity entity;
    entity.serverIndex = 1;
    ASSERT_TRUE(entity.save());
    const auto first = fileNumber();
    ASSERT_TRUE(entity.save());
    EXPECT_EQ(fileNumber(), first);

    entity.serverIndex = 2;
    ASSERT_TRUE(entity.save());
    // The new file exists beside the old one before it takes its place, so the two cannot share a
    // number.
    EXPECT_NE(fileNumber(), first);
    EXPECT_EQ(loadedEntity<VnDefaultEntity>().serverIndex, 2);
}

TEST_F(EntityRepository, AFailedSaveKeepsTheOldFile)
{
    store<VnDefaultEntity>(R"({"server_index": "1"})");

    // A disk that is full after eight bytes.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit is lowered. The hard one stays, since an ordinary process could not
    // raise it again.
    const rlimit tiny{8, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool saved = VnDefaultEntity().save();
    // Lifted before the first expectation, because the limit holds for the whole process and would
    // also cut off a test log written to a file.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(saved);
    EXPECT_EQ(loadedEntity<VnDefaultEntity>().serverIndex, 1);
}

TEST_F(EntityRepository, ADamagedFileCountsAsThereAndChangesNothing)
{
    const auto file = [](std::string_view text, int id) {
        return *common::encodeRepositoryFile(text, common::repositoryKey(id));
    };
    const std::string good = file(R"({"server_index": "1"})", 0);
    // Besides files that are cut short or have their first four bytes overwritten, there is one
    // encoded with the key of another id, and two that decode properly but hold a list or
    // unfinished JSON where an object is needed.
    const std::string damaged[] = {
        "",
        "abc",
        good.substr(0, good.size() - 3),
        "\xff\xff\xff\xff" + good.substr(4),
        "\xff\xff\xff\x7f" + good.substr(4),
        file(R"({"server_index": "1"})", 3),
        file("[1]", 0),
        file("{", 0),
    };
    for (const std::string& bytes : damaged) {
        ASSERT_TRUE(engine::writeBytesAtomically(path, bytes));
        VnDefaultEntity entity;
        entity.serverIndex = 7;
        // There is no copy to fall back on here. The file still counts as found, and the 7 shows
        // that not even a part of it was taken over.
        EXPECT_TRUE(entity.load());
        EXPECT_EQ(entity.serverIndex, 7);
    }
}

TEST_F(EntityRepository, TheFilesThatTheServerCannotGiveBackComeBackFromTheirCopy)
{
    const std::string copy = path + ".bak";
    // Three outcomes can be told apart: -1 if no file was found, 7 if one was found but could not
    // be read, and otherwise the index that was stored.
    const auto serverIndexLoaded = [] {
        VnDefaultEntity entity;
        entity.serverIndex = 7;
        const bool found = entity.load();
        return found ? entity.serverIndex : -1;
    };

    for (const test::Damage damage : test::kEveryDamage) {
        SCOPED_TRACE(test::nameOf(damage));
        VnDefaultEntity entity;
        entity.serverIndex = 2;
        ASSERT_TRUE(entity.save());
        EXPECT_EQ(engine::readBytes(copy), engine::readBytes(path));

        test::damageFile(path, damage);
        EXPECT_EQ(serverIndexLoaded(), 2);
        EXPECT_EQ(engine::readBytes(path), engine::readBytes(copy)) << "the copy takes the damaged file's place";

        test::damageFile(copy, damage);
        EXPECT_EQ(serverIndexLoaded(), 2);
        // The entity is the same as at the first save, and its main file is sound. A save that
        // changes nothing must therefore still look after the copy.
        ASSERT_TRUE(entity.save());
        EXPECT_EQ(engine::readBytes(copy), engine::readBytes(path)) << "a save mends the copy";

        test::damageFile(path, damage);
        test::damageFile(copy, damage);
        // With both gone the entity was never saved, as far as load() can tell. With both damaged
        // it counts as found but stays as it was.
        EXPECT_EQ(serverIndexLoaded(), damage == test::Damage::Deleted ? -1 : 7);
        fs::remove(path);
        fs::remove(copy);
    }

    // Everything else can be fetched again, or matters little, and keeps no copy.
    store<VnFllowEntity>("{}");
    EXPECT_FALSE(fs::exists(VnFileController::repositoryPath() + "00300.bin.bak"));
}

TEST_F(EntityRepository, ADamagedMasterTableIsReadFromTheGamesOwnCopy)
{
    installPackagedMasters();
    const std::string table = VnFileController::repositoryPath() + "00505.bin";
    const std::size_t packagedUnits = loadedEntity<VnDigUnitMasterEntity>().units.size();
    ASSERT_GT(packagedUnits, 0U);
    // A master update downloads a table of its own, which the packaged copy only stands in for while it is damaged.
    store<VnDigUnitMasterEntity>(R"({"unit_master_list": [{"master_id": 1}]})");
    // One unit against the packaged number: that is how the checks below know which of the two
    // tables was read.
    ASSERT_EQ(loadedEntity<VnDigUnitMasterEntity>().units.size(), 1U);

    // Deletion is left out, because a missing table is not replaced, as the end of the test shows.
    for (const test::Damage damage : {test::Damage::Truncated, test::Damage::Zeroed, test::Damage::Flipped}) {
        SCOPED_TRACE(test::nameOf(damage));
        // Despite its name this holds the sound bytes, read before the damage is done. They are
        // put back at the end of each round, while `spoiled` holds the damaged ones.
        const auto damaged = engine::readBytes(table);
        test::damageFile(table, damage);
        const auto spoiled = engine::readBytes(table);
        testing::internal::CaptureStderr();
        VnDigUnitMasterEntity master;
        EXPECT_TRUE(master.load());
        EXPECT_EQ(master.units.size(), packagedUnits);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("the game's own copy stands in"));
        // Unlike the files with a .bak copy, the table on disk is not repaired by loading it.
        EXPECT_EQ(engine::readBytes(table), spoiled) << "the damaged file waits for the next update";
        ASSERT_TRUE(damaged && engine::writeBytesAtomically(table, *damaged));
    }

    // A missing table is for the caller to deal with, as before.
    fs::remove(table);
    EXPECT_FALSE(VnDigUnitMasterEntity().load());
}

TEST_F(EntityRepository, AFailedSaveIsLoggedWithItsReasonAndToldOnceUntilASaveGoesThrough)
{
    // As root, a directory's permissions stop no write; a file in its place does.
    const std::string repository = VnFileController::repositoryPath();
    // The repository folder itself, without the slash at the end, so that a plain file can be put
    // in its place.
    const std::string asFile = home.path() + "/repo";
    fs::remove_all(repository);
    home.write("repo", "");
    VnDefaultEntity entity;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        // A new value each time, so that the save has something to write and cannot succeed by
        // leaving the file alone.
        entity.serverIndex = attempt;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(entity.save());
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::HasSubstr("cannot save " + repository + "00000.bin: Not a directory"));
    }
    // Two saves have failed by now, yet only one failure is waiting. Asking for it also clears it.
    EXPECT_TRUE(VnRepository::takeUntoldFailure());
    EXPECT_FALSE(VnRepository::takeUntoldFailure()) << "told once, not at every save";

    fs::remove(asFile);
    fs::create_directory(asFile);
    ASSERT_TRUE(entity.save());
    // The save that went through leaves nothing to tell, and it makes the next failure count as a
    // new one.
    EXPECT_FALSE(VnRepository::takeUntoldFailure());
    fs::remove_all(asFile);
    home.write("repo", "");
    entity.serverIndex = 9;
    EXPECT_FALSE(entity.save());
    EXPECT_TRUE(VnRepository::takeUntoldFailure()) << "told again once saves fail anew";
}

TEST_F(EntityRepository, TheEngineDecodesResourcesAndRenamesOnlyMasterData)
{
    const std::string content = R"({"a": 1})";
    home.write("data/layout.QVS", *common::encodeResource(content));
    home.write("data/plain.q", content);
    home.write("data/repo/table.json", content);
    home.write("data/other.json", content);
    home.write("data/short.qvs", "abc");

    // The ending is matched in either case, plain content is read as it is, and a .qvs name below
    // repo/ leads to the .json file.
    for (const char* name : {"layout.QVS", "plain.q", "repo/table.qvs"})
        EXPECT_EQ(VnJson::JSONObjectFromFile(name), json(content)) << name;
    // Outside repo/ the ending is not swapped, so other.json is not found. The three bytes of
    // short.qvs are too few to decode and give an empty value, not an error.
    for (const char* name : {"other.qvs", "short.qvs"})
        EXPECT_TRUE(VnJson::JSONObjectFromFile(name).isNone()) << name;
    EXPECT_EQ(VnFileUtils::convertOriginalFilename("repo/00004.bin"), "");
}

} // namespace
} // namespace velorn
