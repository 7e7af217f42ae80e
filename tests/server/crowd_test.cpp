/*
 * Fills a server with hundreds of accounts and checks that requests which look for names, partners
 * or records stay cheap and still answer correctly. Cost is measured by the database's count of
 * rows read, and correctness by comparing the answers with a plain walk over every player. The
 * last test strips the index tables from a stored file and checks that opening it builds them
 * anew.
 */
#include "driver/temporary_directory.h"
#include "server/adventure/progress.h"
#include "server/core/database.h"
#include "server/player/account.h"
#include "server/player/social.h"
#include "server/server_test.h"

#include <sqlite3.h>

#include <algorithm>

namespace server {
namespace {

/// A server with many players besides the stocked one.
class ServerCrowd : public ServerTest {
protected:
    // Well above the bound of 100 rows below, so that a request reading the whole crowd is sure to
    // fail the test.
    static constexpr int kCrowd = 400;

    /// Named players of levels 1 to 40, each deeper in the endless dungeon than any simulated player.
    void gather(int count)
    {
        for (int i = 0; i < count; ++i) {
            server->edit(0, [&](Context& context) {
                // The account must be created first, because the depth below is written through
                // the context without naming a uid.
                Player& player = createAccount(context, "crowd-" + std::to_string(i), "");
                player.name = "Digger" + std::to_string(i);
                // 7 and 40 share no factor, so any 40 accounts in a row cover each level once, and
                // the crowd of 400 has ten of each.
                player.level = 1 + i * 7 % 40;
                // Depths run from 1000 to 1490 and repeat after 50 accounts, so in the full crowd
                // eight players share the deepest one.
                context.state<Progress>().dungeons[kEndless].bestDepth = 1000 + 10 * (i % 50);
            });
        }
    }

    std::size_t rowsRead()
    {
        // A running total, of which callers compare two readings.
        std::size_t rows = 0;
        server->edit(0, [&](Context& context) { rows = context.database().rowsRead(); });
        return rows;
    }

    static constexpr int kEndless = 9;
};

TEST_F(ServerCrowd, NoRequestReadsEveryPlayer)
{
    gather(kCrowd);
    client.call("friend/apply", {{"friend_uid", newcomer("Friend").uid}});
    // The two names take both ways through the name check: Digger7 belongs to the crowd, and
    // Lamplighter is free.
    const std::pair<const char*, Json> requests[] = {
        {"partner/list", {}},
        {"user/change_name", {{"name", "Digger7"}}},
        {"user/change_name", {{"name", "Lamplighter"}}},
        {"user/data", {}},
        {"map/missions", {{"dm_id", kEndless}}},
        {"ranking/list", {}},
    };
    // The player, their friends and the simulated ones, the strangers offered, and what each request keeps besides.
    constexpr std::size_t kBound = 100;
    for (const auto& [path, arguments] : requests) {
        const std::size_t before = rowsRead();
        client.call(path, arguments);
        EXPECT_LT(rowsRead() - before, kBound) << path;
    }
}

TEST_F(ServerCrowd, PartnersAreTheStrangersNearestInLevelAndTheRecordIsTheFirstToGoDeepest)
{
    gather(kCrowd);
    const int friendUid = newcomer("Friend").uid;
    change([&](Player& player) { player.level = 23; });
    server->edit(client.uid, [&](Context& context) {
        makeFriends(context, context.player(), *context.findPlayer(friendUid));
        // At distance 0 the friend would be among the nearest strangers if friends were not left
        // out.
        context.findPlayer(friendUid)->level = 23;
    });

    // Every player read one by one, as the index spares a request from doing.
    std::vector<std::pair<int, int>> everybody; // distance in level, uid
    Json record{{"uid", 0}, {"username", ""}, {"reached_depth", 0}};
    server->edit(0, [&](Context& context) {
        for (int uid = 1; uid < 1001 + kCrowd + 10; ++uid) {
            // Null for a uid that nobody has, so the loop may run past the last account.
            const Player* other = context.findPlayer(uid);
            if (!other || other->name.empty())
                continue;
            const int depth =
                other->simulated ? other->level * 17 : context.stateOf<Progress>(uid).in(kEndless).bestDepth;
            // Strictly greater, so among equal depths the lowest uid keeps the record. Accounts
            // are made in order, which makes that the first to get there.
            if (depth > record["reached_depth"])
                record = {{"uid", uid}, {"username", other->name}, {"reached_depth", depth}};
            if (uid != client.uid && uid != friendUid && !context.stateOf<Friends>(client.uid).uids.contains(uid))
                everybody.emplace_back(std::abs(other->level - 23), uid);
        }
    });
    // Pairs sort by distance and then by uid. The crowd alone has ten players of level 23 (i = 26,
    // 66, 106 and so on), so the five offered are all at distance 0 and the uid decides.
    std::ranges::sort(everybody);

    std::vector<int> strangers;
    for (const Json& partner : client.call("partner/list")) {
        if (partner["type"] == "other")
            strangers.push_back(partner["user"]["uid"]);
    }
    ASSERT_EQ(strangers.size(), 5u);
    for (std::size_t i = 0; i < strangers.size(); ++i)
        EXPECT_EQ(strangers[i], everybody[i].second) << i;
    EXPECT_EQ(client.call("map/missions", {{"dm_id", kEndless}})["dungeon"]["unlimited"], record);
}

TEST_F(ServerCrowd, AFileFromBeforeTheIndexIsIndexedWhenItOpens)
{
    const test::TemporaryDirectory directory;
    start({.dataDirectory = directory.path()});
    gather(20);
    // The server has to let go of the file before it is changed from outside.
    server.reset();

    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open((directory.path() + "/server.sqlite").c_str(), &file), SQLITE_OK);
    // Removes the index tables and sets the version back to 0, leaving the accounts themselves in
    // place.
    EXPECT_EQ(
        sqlite3_exec(file, "DROP TABLE players; DROP TABLE depths; PRAGMA user_version = 0", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(file);

    start({.dataDirectory = directory.path()});
    client = logInStocked("Again");
    EXPECT_EQ(client.call("user/change_name", {{"name", "Digger3"}})["status"], 10011);
    const Json record = client.call("map/missions", {{"dm_id", kEndless}})["dungeon"]["unlimited"];
    // The last of the 20 accounts has i = 19 and so the depth 1000 + 10 * 19 = 1190, which no
    // other reaches.
    EXPECT_EQ(record["username"], "Digger19");
    EXPECT_EQ(record["reached_depth"], 1190);
}

} // namespace
} // namespace server
