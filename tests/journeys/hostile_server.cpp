/*
 * Accepts connections on one thread and answers each on a thread of its own, which reads one
 * request, picks a rule by the end of its path, and either plays the trick or passes the request
 * to the real server. The rules and the list of threads share one mutex, while the stop flag and
 * the counters are atomic, so a test can read them during a trick. One connection carries one
 * request and is closed after the answer.
 */
#include "journeys/hostile_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr auto kTrickleStep = 900ms;
// 66 steps of 0.9 s make 59.4 s, in which 66 of the 100000 declared bytes go out.
constexpr int kTrickleSteps = 66;
constexpr std::size_t kChunk = 64 * 1024;

bool sendAll(int connection, std::string_view bytes)
{
    while (!bytes.empty()) {
        // send may take less than it is given, hence the loop. Without MSG_NOSIGNAL, writing to a
        // client that has hung up would raise SIGPIPE, which by default ends the whole process.
        const ssize_t sent = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

/// The head and the body that its length declares; none when the peer closed first.
std::optional<std::string> readRequest(int connection)
{
    std::string request;
    char buffer[kChunk];
    std::size_t end = std::string::npos;
    std::size_t length = 0;
    while (end == std::string::npos || request.size() < end + 4 + length) {
        const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0)
            return std::nullopt;
        request.append(buffer, static_cast<std::size_t>(got));
        if (end != std::string::npos)
            continue;
        end = request.find("\r\n\r\n");
        // The field counts only before the blank line, so the same words in a body are ignored;
        // without it the body is taken as empty. With the head ending at 100 and a length of 20,
        // reading goes on until 124 bytes are there.
        const std::size_t field = request.find("Content-Length: ");
        length = end != std::string::npos && field < end ? std::stoul(request.substr(field + 16)) : 0;
    }
    return request;
}

std::string pathOf(const std::string& request)
{
    const std::size_t start = request.find(' ') + 1;
    return request.substr(start, request.find(' ', start) - start);
}

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

HostileServer::HostileServer(std::string realOrigin) : realOrigin_(std::move(realOrigin))
{
    realPort_ = std::stoi(realOrigin_.substr(realOrigin_.rfind(':') + 1));
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const bool listening = ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                           ::listen(listener_, 16) == 0 &&
                           ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    // With no port, requests fail at once, and so does the test that sends them.
    origin_ = listening ? "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) : "http://127.0.0.1:0";
    acceptor_ = std::jthread([this] {
        while (!stopping_) {
            pollfd waiting{.fd = listener_, .events = POLLIN};
            // The wait ends after 100 ms so that stopping_ is looked at again; a bare accept could
            // block the destructor's join for good.
            if (::poll(&waiting, 1, 100) <= 0)
                continue;
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0)
                continue;
            const std::lock_guard lock(mutex_);
            connections_.emplace_back([this, connection] {
                serve(connection);
                ::close(connection);
            });
        }
    });
}

HostileServer::~HostileServer()
{
    // The order matters. The flag ends the loops, joining the acceptor ensures that no connection
    // is added any more, and then the connection threads are joined without the mutex, which they
    // may still need. A trickle sees the flag after at most one step of 0.9 s.
    stopping_ = true;
    acceptor_ = {};
    connections_.clear();
    ::close(listener_);
}

void HostileServer::misbehave(const std::string& path, Rule rule)
{
    const std::lock_guard lock(mutex_);
    rules_[path] = rule;
}

void HostileServer::behave()
{
    const std::lock_guard lock(mutex_);
    rules_.clear();
}

void HostileServer::serve(int connection)
{
    const std::optional<std::string> request = readRequest(connection);
    if (!request)
        return;
    const std::string path = pathOf(*request);
    std::optional<Rule> rule;
    {
        const std::lock_guard lock(mutex_);
        // The last match in key order wins: with rules for ".jpg" and "gacha/background_1.jpg",
        // the second applies to that picture. The rule is copied out so that a long trick runs
        // without the lock; behave therefore does not stop one under way.
        for (const auto& [ending, each] : rules_)
            rule = path.ends_with(ending) ? std::optional(each) : rule;
    }
    if (rule) {
        // Counted before it is played, so a test can wait for a trick that is still going on.
        ++tricks_;
        play(connection, *rule, *request);
        return;
    }
    std::string answer = forward(*request);
    if (path.ends_with("server_info.txt")) {
        // The addresses in it lead here.
        const std::size_t head = answer.find("\r\n\r\n") + 4;
        std::string body = answer.substr(head);
        replaceAll(body, realOrigin_, origin_);
        // The two ports may differ in their number of digits, which changes the length of the
        // body, so the head is written anew.
        answer = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
                 "\r\nContent-Type: text/plain\r\n\r\n" + body;
    }
    sendAll(connection, answer);
}

bool HostileServer::play(int connection, const Rule& rule, const std::string& request)
{
    switch (rule.trick) {
    case Trick::Trickle:
        if (!sendAll(connection, "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 100000\r\n\r\n"))
            return false;
        for (int step = 0; step < kTrickleSteps && !stopping_; ++step) {
            std::this_thread::sleep_for(kTrickleStep);
            if (!sendAll(connection, "x"))
                return false;
        }
        return true;
    case Trick::FloodDeclared:
    case Trick::FloodUndeclared: {
        const bool declared = rule.trick == Trick::FloodDeclared;
        flooded_ = 0;
        if (!sendAll(connection, declared ? "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " +
                                                std::to_string(rule.bytes) + "\r\n\r\n"
                                          : std::string("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")))
            return false;
        const std::string junk(kChunk, 'A');
        char size[32];
        // Chunk sizes are hexadecimal: 65536 becomes "10000".
        std::snprintf(size, sizeof size, "%zx\r\n", junk.size());
        for (std::size_t sent = 0; sent < rule.bytes && !stopping_; sent += junk.size()) {
            if (!declared && !sendAll(connection, size))
                return false;
            if (!sendAll(connection, junk) || (!declared && !sendAll(connection, "\r\n")))
                return false;
            // Counts whole pieces that the socket took, which can be more than the client has
            // read.
            flooded_ += junk.size();
        }
        return declared || sendAll(connection, "0\r\n\r\n");
    }
    case Trick::CutShort: {
        const std::string answer = forward(request);
        const std::size_t head = answer.find("\r\n\r\n") + 4;
        // The head stays whole and still declares the full length: of a body of 1000 bytes, a
        // share of 0.9 sends 900.
        const auto kept = static_cast<std::size_t>(static_cast<double>(answer.size() - head) * rule.share);
        return sendAll(connection, answer.substr(0, head + kept));
    }
    }
    return false;
}

std::string HostileServer::forward(const std::string& request) const
{
    const int upstream = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(realPort_)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::string answer;
    if (::connect(upstream, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && sendAll(upstream, request)) {
        char buffer[kChunk];
        // Reads until the real server closes the connection. If it cannot be reached, the answer
        // stays empty.
        for (ssize_t got = 0; (got = ::recv(upstream, buffer, sizeof buffer, 0)) > 0;)
            answer.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(upstream);
    return answer;
}

} // namespace test
