#include "server/game_server.h"
#include "server/wire_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

/// A connection to the server that has sent the first half of a request's head, and then says nothing.
class HalfSent {
public:
    explicit HalfSent(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            ADD_FAILURE() << "cannot connect";
        const std::string half = "POST /api/user/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 400\r\n";
        if (::send(socket_, half.data(), half.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(half.size()))
            ADD_FAILURE() << "cannot send";
    }
    HalfSent(HalfSent&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
    HalfSent(const HalfSent&) = delete;
    HalfSent& operator=(const HalfSent&) = delete;
    HalfSent& operator=(HalfSent&&) = delete;
    ~HalfSent()
    {
        if (socket_ >= 0)
            ::close(socket_);
    }

    /// Whether the server has closed its side, after whatever it said before that; waits up to `milliseconds`.
    bool isClosed(int milliseconds = 0) const
    {
        pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
        while (::poll(&ready, 1, milliseconds) > 0) {
            char bytes[512];
            if (::recv(socket_, bytes, sizeof bytes, MSG_DONTWAIT) <= 0)
                return true;
        }
        return false;
    }

private:
    int socket_;
};

int portOf(const std::string& origin)
{
    return std::stoi(origin.substr(origin.rfind(':') + 1));
}

TEST(ServerListener, ClientsThatSendHalfARequestNeitherStarveTheOthersNorStayConnected)
{
    constexpr int kSlowClients = 300;
    // The server's patience for each read, and some time to spare on a busy machine.
    constexpr auto kPatience = std::chrono::seconds(5);
    constexpr auto kLeeway = std::chrono::seconds(10);

    const auto server = GameServer::start({});
    ASSERT_TRUE(server);
    std::vector<HalfSent> slow;
    for (int i = 0; i < kSlowClients; ++i)
        slow.emplace_back(portOf(server->origin()));
    const Clock::time_point held = Clock::now();

    const HttpAnswer fresh = httpGet(server->informationUrl());
    EXPECT_TRUE(fresh.complete);
    EXPECT_EQ(fresh.status, 200);
    // Answered while every slow client was still being waited for, not after they had timed out.
    ASSERT_LT(Clock::now() - held, kPatience);
    EXPECT_EQ(std::ranges::count_if(slow, [](const HalfSent& client) { return client.isClosed(); }), 0);

    for (const HalfSent& client : slow) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(held + kPatience + kLeeway - Clock::now());
        ASSERT_TRUE(client.isClosed(static_cast<int>(std::max<long>(left.count(), 0)))) << "a slow client was kept";
    }
}

} // namespace
} // namespace server
