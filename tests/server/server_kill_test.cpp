/*
 * Kills a server process at random moments while a client keeps drawing, and checks that no
 * answered draw is lost and no repeated one counts twice. The parent prepares the account with a
 * server of its own and closes it; each round then forks a child on the same directory, learns its
 * port through shared memory and draws until the connection breaks. A request cut off in one round
 * is sent again in the next. At the end the parent opens the data itself and compares units and
 * gold with its tally.
 */
#include "driver/temporary_directory.h"
#include "server/server_test.h"
#include "soak/soak_size.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

namespace server {
namespace {

const Json kOneDraw = {{"gg_id", 1}, {"ggm_id", 1}, {"pay_type", 2}, {"draw_num", 1}};

/// Where a server process tells the test the port it has taken.
struct Shared {
    std::atomic<int> port = 0;
};

/// Runs the server on `directory` in a process of its own, until it is killed.
pid_t startServerProcess(const std::string& directory, Shared& shared)
{
    // Cleared before the fork, or the parent could take the last child's port for the new one.
    shared.port = 0;
    // Output still buffered would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child != 0)
        return child;
    sigset_t signals;
    // Threads inherit this mask, so it is set before the server starts any. SIGKILL cannot be
    // blocked and still ends the process.
    sigfillset(&signals);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    const auto server = GameServer::start({.dataDirectory = directory});
    // Leaves without the exit handlers and static destructors that the child has inherited from
    // the test.
    if (!server)
        std::_Exit(EXIT_FAILURE);
    const std::string origin = server->origin();
    // Stored only once the server is up, as a port other than 0 tells the parent to begin.
    shared.port = std::stoi(origin.substr(origin.rfind(':') + 1));
    while (true)
        pause();
}

struct Tally {
    long kills = 0;
    long draws = 0;
    /// As the last answer told it.
    int gold = 0;
    /// Requests that were on their way when their server died, and those of them that it had already applied.
    long cutOff = 0;
    long appliedUnanswered = 0;
};

TEST(SoakServerKills, EveryChangeThatTheServerAnsweredOutlivesItsKill)
{
    const test::TemporaryDirectory data;
    const std::string directory = data.path() + "/server";
    // A shared mapping stays the same memory after a fork; an ordinary object would be copied, and
    // the child's port would never reach the parent.
    auto& shared =
        *new (mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Shared;
    std::mt19937 random(test::soakSize("OMBRY_SOAK_SEED", 1));
    const long kills = test::soakSize("OMBRY_SOAK_SERVER_KILLS", 5);

    WireClient client;
    std::size_t units = 0;
    {
        // Lives only in this block, so that it has closed the directory before the first child
        // opens it.
        auto server = GameServer::start({.dataDirectory = directory});
        ASSERT_TRUE(server);
        const AccountKeys keys = server->makeStockedAccount("Keeper", "keeper-device");
        server->edit(keys.uid, [&](Context& context) {
            Player& player = context.player();
            // Plenty of gold and room, since a draw refused for want of either would fail the test
            // in count.
            player.freeGold = 1'000'000;
            player.maxUnits = 1'000'000;
            units = player.units.size();
        });
        client = WireClient(server->origin());
        client.uid = keys.uid;
        client.deviceId = keys.deviceId;
        ASSERT_EQ(client.login().code(), 0);
    }

    Tally tally;
    std::string cutOff;
    // A failed ASSERT returns from the lambda only, hence the ASSERT_NO_FATAL_FAILURE around its
    // calls.
    const auto count = [&](const Answer& answer) {
        ASSERT_EQ(answer.code(), 0);
        ASSERT_EQ(answer.body["error"], 0);
        ++tally.draws;
        tally.gold = answer.body["ombry_coins"]["free"].get<int>() + answer.body["ombry_coins"]["pay"].get<int>();
    };
    // A request that its server did not answer is sent again, as the game's retry does, and counts when it is answered.
    const auto sendAgain = [&] {
        const std::size_t before = client.call("unit/list").size();
        // With 10 units at first and 4 answered draws, a list of 14 means that the cut-off draw
        // was lost with the server, and 15 that it was applied before the kill. Either way the
        // same bytes must end up as one draw.
        tally.appliedUnanswered += before > units + tally.draws ? 1 : 0;
        ASSERT_NO_FATAL_FAILURE(count(client.post("gacha/draw", cutOff)));
        cutOff.clear();
    };

    for (long round = 1; round <= kills; ++round) {
        const pid_t child = startServerProcess(directory, shared);
        ASSERT_GT(child, 0);
        while (shared.port == 0) {
            int status = 0;
            // Zero means that the child is still running. One that has exited fails the test here
            // instead of leaving it waiting for a port.
            ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the server did not start after kill " << round - 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        client.origin = "http://127.0.0.1:" + std::to_string(shared.port.load());
        // Done before the killer starts, so that the repeated request is not cut off itself.
        if (!cutOff.empty()) {
            ASSERT_NO_FATAL_FAILURE(sendAgain());
        }

        std::thread killer([&, delay = random() % 300'000] {
            std::this_thread::sleep_for(std::chrono::microseconds(delay));
            kill(child, SIGKILL);
        });
        while (cutOff.empty()) {
            // Kept so that a retry sends exactly the same bytes; preparing the request anew could
            // make it a different one.
            std::string bytes = client.prepare(kOneDraw);
            const Answer answer = client.post("gacha/draw", bytes);
            if (!answer.http.complete) {
                cutOff = std::move(bytes);
                ++tally.cutOff;
                break;
            }
            ASSERT_NO_FATAL_FAILURE(count(answer));
        }
        killer.join();
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the server ended by itself";
        ++tally.kills;
    }

    auto server = GameServer::start({.dataDirectory = directory});
    ASSERT_TRUE(server);
    client.origin = server->origin();
    if (!cutOff.empty()) {
        ASSERT_NO_FATAL_FAILURE(sendAgain());
    }
    server->edit(client.uid, [&](Context& context) {
        EXPECT_EQ(context.player().units.size(), units + tally.draws);
        EXPECT_EQ(context.player().gold(), tally.gold);
    });
    std::printf("%ld kills, over %ld draws; %ld cut off, of which the server had applied %ld\n", tally.kills,
                tally.draws, tally.cutOff, tally.appliedUnanswered);
}

} // namespace
} // namespace server
