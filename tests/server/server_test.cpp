/*
 * Gives each test a fresh server with a fixed seed and clock, and a stocked account logged in as
 * client. Some helpers go through requests as a game would, others reach into the state with
 * server->edit and hand out copies.
 */
#include "server/server_test.h"

#include "server/player/units.h"

namespace server {

void ServerTest::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(start({}));
    client = logInStocked("Tester");
}

void ServerTest::start(ServerOptions options)
{
    constexpr Seconds kSomeWednesday = 1'773'230'400;
    // The old server is gone before the new one starts, so a test may call start again; client
    // then gets the new origin but no new login.
    server.reset();
    options.seed = 1;
    std::string error;
    server = GameServer::start(options, &error);
    ASSERT_TRUE(server) << error;
    server->setTime(startOfDay(kSomeWednesday) + 12 * kHour);
    client.origin = server->origin();
}

WireClient ServerTest::logInStocked(const std::string& name)
{
    // Overwrites keys, which thus belong to the account made last and not necessarily to client.
    keys = server->makeStockedAccount(name, name + "-device");
    WireClient stocked(server->origin());
    stocked.uid = keys.uid;
    stocked.deviceId = keys.deviceId;
    EXPECT_EQ(stocked.login().code(), 0);
    stocked.renewPattern();
    return stocked;
}

WireClient ServerTest::newcomer(const std::string& name)
{
    WireClient fresh(server->origin());
    EXPECT_EQ(fresh.regist(name + "-device").code(), 0);
    EXPECT_EQ(fresh.call("user/change_name", {{"name", name}})["status"], 0);
    return fresh;
}

void ServerTest::advance(Seconds seconds)
{
    server->setTime(server->now() + seconds);
}

// A copy, so a value taken before a step stays as it was for comparison.
Player ServerTest::stateOf(int uid)
{
    Player copy;
    server->edit(uid, [&](Context& context) { copy = context.player(); });
    return copy;
}

Json ServerTest::belongings()
{
    return player();
}

void ServerTest::change(const std::function<void(Player&)>& work)
{
    server->edit(client.uid, [&](Context& context) { work(context.player()); });
}

std::string ServerTest::giveUnit(int masterId, int level)
{
    std::string id;
    server->edit(client.uid, [&](Context& context) { id = addUnit(context, masterId, level).id; });
    return id;
}

} // namespace server
