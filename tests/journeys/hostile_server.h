#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

/// A server on loopback that stands between the game and the real one, and misbehaves for the paths that a test
/// names: it trickles, sends too much, or cuts an answer short. Every other request goes on to the real server, and
/// the server information that comes back names this one in place of it.
class HostileServer {
public:
    /// What to do with a request for one path.
    enum class Trick {
        Trickle,         ///< A header, then a byte every 0.9 s, for a minute or until the client lets go.
        FloodDeclared,   ///< `bytes` of junk, with their length declared.
        FloodUndeclared, ///< `bytes` of junk, sent in chunks of undeclared length.
        CutShort,        ///< The real answer with its declared length, but only `share` of its body.
    };

    struct Rule {
        Trick trick;
        std::size_t bytes = 0;
        double share = 1;
    };

    /// `realOrigin` is "http://127.0.0.1:<port>".
    explicit HostileServer(std::string realOrigin);
    ~HostileServer();
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    /// "http://127.0.0.1:<port>".
    const std::string& origin() const { return origin_; }

    /// For the requests from now on whose path ends in `path` ("banner/list", ".jpg"); strikes every time.
    void misbehave(const std::string& path, Rule rule);
    /// Lets every request go on to the real server again.
    void behave();
    /// The junk bytes that the last flood got out before the client broke the connection.
    std::size_t floodedBytes() const { return flooded_; }
    /// How many requests have met a trick.
    int tricksPlayed() const { return tricks_; }

private:
    void serve(int connection);
    bool play(int connection, const Rule& rule, const std::string& request);
    std::string forward(const std::string& request) const;

    std::string realOrigin_;
    int realPort_ = 0;
    std::string origin_;
    int listener_ = -1;
    std::atomic<bool> stopping_ = false;
    std::atomic<std::size_t> flooded_ = 0;
    std::atomic<int> tricks_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Rule> rules_;
    std::vector<std::jthread> connections_;
    std::jthread acceptor_;
};

} // namespace test
