#include "common/stored_file.h"
#include "engine/io/files.h"
#include "game/entity/entity_test.h"
#include "game/entity/local/vn_default_entity.h"
#include "game/entity/social/vn_friend_invite_master_entity.h"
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
    EXPECT_FALSE(entity.load());
    entity.serverIndex = 2;
    ASSERT_TRUE(entity.save());

    EXPECT_EQ(loadedEntity<VnDefaultEntity>().serverIndex, 2);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_FALSE(VnFriendInviteMasterEntity().save());
    EXPECT_FALSE(fs::exists(VnFileController::repositoryPath() + "00510.bin"));
}

TEST_F(EntityRepository, ASaveThatChangesNothingLeavesTheFileAlone)
{
    // A write puts a new file in the old one's place.
    const auto fileNumber = [&] {
        struct stat status {};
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
    const rlimit tiny{8, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool saved = VnDefaultEntity().save();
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
        EXPECT_TRUE(entity.load());
        EXPECT_EQ(entity.serverIndex, 7);
    }
}

TEST_F(EntityRepository, TheEngineDecodesResourcesAndRenamesOnlyMasterData)
{
    const std::string content = R"({"a": 1})";
    home.write("data/layout.QVS", *common::encodeResource(content));
    home.write("data/plain.q", content);
    home.write("data/repo/table.json", content);
    home.write("data/other.json", content);
    home.write("data/short.qvs", "abc");

    for (const char* name : {"layout.QVS", "plain.q", "repo/table.qvs"})
        EXPECT_EQ(VnJson::JSONObjectFromFile(name), json(content)) << name;
    for (const char* name : {"other.qvs", "short.qvs"})
        EXPECT_TRUE(VnJson::JSONObjectFromFile(name).isNone()) << name;
    EXPECT_EQ(VnFileUtils::convertOriginalFilename("repo/00004.bin"), "");
}

} // namespace
} // namespace velorn
