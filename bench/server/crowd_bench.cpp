// How the cost of a request grows with the number of players: the server is stocked with more and more accounts, and
// at each size the requests that once read every player are timed over HTTP, as the game sends them.
//
//     ombry-bench-server [largest number of accounts, 100000 by default]

#include "server/adventure/progress.h"
#include "server/core/context.h"
#include "server/player/account.h"
#include "server/player/player.h"
#include "server/wire_client.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRepetitions = 31;
constexpr int kEndless = 9;

double milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// A named account as a new player has one, of some level, with a depth in the endless dungeon.
void stock(server::GameServer& server, int number)
{
    server.edit(0, [&](server::Context& context) {
        server::Player& player = server::createAccount(context, "bench-" + std::to_string(number), "");
        player.name = "Digger" + std::to_string(number);
        player.level = 1 + number * 7 % 60;
        context.state<server::Progress>().dungeons[kEndless].bestDepth = number % 3000;
    });
}

/// The median time of a request, in milliseconds; a refusal in the envelope stops the run.
double timeRequest(const server::WireClient& client, const std::string& path, const server::Json& arguments)
{
    std::vector<double> times;
    for (int i = 0; i < kRepetitions; ++i) {
        const Clock::time_point start = Clock::now();
        const server::Answer answer = client.send(path, arguments);
        times.push_back(milliseconds(Clock::now() - start));
        if (answer.code() != 0) {
            std::fprintf(stderr, "%s was refused: %s\n", path.c_str(), answer.envelope.dump().c_str());
            std::exit(1);
        }
    }
    return median(times);
}

/// The median time of one player's "user/data" while another asks for their partners over and over.
double timeDataBesidePartners(const server::WireClient& one, const server::WireClient& other)
{
    std::atomic<bool> done = false;
    std::thread busy([&] {
        while (!done)
            other.send("partner/list");
    });
    const double time = timeRequest(one, "user/data", {});
    done = true;
    busy.join();
    return time;
}

server::WireClient logIn(server::GameServer& server, const std::string& name)
{
    const server::AccountKeys keys = server.makeStockedAccount(name, name + "-device");
    server::WireClient client(server.origin());
    client.uid = keys.uid;
    client.deviceId = keys.deviceId;
    client.login();
    client.renewPattern();
    return client;
}

} // namespace

int main(int argc, char** argv)
try {
    const int largest = argc > 1 ? std::stoi(argv[1]) : 100'000;
    // The players' state is kept in memory, so that the stocking does not wait for the disk.
    const auto server = server::GameServer::start({});
    if (!server) {
        std::fprintf(stderr, "the server cannot start\n");
        return 1;
    }
    const server::WireClient one = logIn(*server, "One");
    const server::WireClient other = logIn(*server, "Other");

    std::printf("%10s %14s %18s %18s %12s %16s %12s\n", "accounts", "partner/list", "change_name taken",
                "change_name free", "user/data", "user/data beside", "map/missions");
    int stocked = 0;
    for (int size = 100; size <= largest; size *= 10) {
        const Clock::time_point start = Clock::now();
        while (stocked < size)
            stock(*server, stocked++);
        const double stocking = milliseconds(Clock::now() - start);

        const double partners = timeRequest(one, "partner/list", {});
        const double taken = timeRequest(one, "user/change_name", {{"name", "Digger1"}});
        const double free = timeRequest(one, "user/change_name", {{"name", "One"}});
        const double data = timeRequest(one, "user/data", {});
        const double beside = timeDataBesidePartners(one, other);
        const double missions = timeRequest(one, "map/missions", {{"dm_id", kEndless}});
        std::printf("%10d %11.2f ms %15.2f ms %15.2f ms %9.2f ms %13.2f ms %9.2f ms   (stocked in %.0f s)\n", size,
                    partners, taken, free, data, beside, missions, stocking / 1000);
        std::fflush(stdout);
    }
    return 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
}
