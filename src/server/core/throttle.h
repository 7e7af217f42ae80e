#pragma once

#include "server/core/calendar.h"

#include <map>
#include <mutex>
#include <string>

namespace server {

/// Holds back a client that does something too often. Clients are told apart by their address, which, unlike anything
/// in a request, they cannot choose at will. Safe for any thread.
class Throttle {
public:
    struct Rule {
        int free = 0;             ///< Events that need no wait.
        Seconds firstDelay = 0;   ///< The wait after the first of the others; each next one waits twice as long.
        Seconds longestDelay = 0; ///< The doubling stops here.
        Seconds memory = 0;       ///< A client's events are forgotten this long after its last.
    };

    explicit Throttle(Rule rule) : rule_(rule) {}

    /// How long the client has still to wait; 0 when it may go on.
    Seconds waitFor(const std::string& client, Seconds now);
    /// Counts one event of the client's.
    void count(const std::string& client, Seconds now);

private:
    struct Record {
        int events = 0;
        Seconds last = 0;
        Seconds readyAt = 0;
    };

    /// Drops those whose events are forgotten, when there are many.
    void prune(Seconds now);

    const Rule rule_;
    std::mutex mutex_;
    std::map<std::string, Record> clients_;
    std::size_t nextPrune_ = 0;
};

} // namespace server
