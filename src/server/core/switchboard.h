#pragma once

#include "server/game_server.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace server {

/// How the server presents itself at the moment, and the faults that tests have ordered. Safe for any thread.
class Switchboard {
public:
    static constexpr int kProgramVersion = 2;

    struct Switches {
        bool maintenance = false;
        int minimumProgramVersion = kProgramVersion;
        int dataVersion = 1;
        std::string serverMode = "production";
        std::string reviewFlag;
        std::map<std::string, std::string> downloads; ///< Stand-ins for files, by name.
    };

    Switches switches() const;
    void change(const std::function<void(Switches&)>& change);

    void inject(Fault fault);
    /// The oldest fault that waits for a request to `path`. A delay is served here: it blocks until it is over.
    std::optional<Fault> takeFault(const std::string& path);

    /// Ends the running delays, and forgets those that have not struck yet.
    void release();
    /// Ends every delay, now and from now on.
    void shutDown();

    void record(RequestRecord request);
    std::vector<RequestRecord> requests() const;
    /// Logs what a request did that the server has set right, and keeps it for tests.
    void note(const std::string& path, int uid, const std::string& what);
    std::vector<std::string> notes() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable released_;
    int releases_ = 0;
    bool shutDown_ = false;
    Switches switches_;
    std::deque<Fault> faults_;
    std::deque<RequestRecord> requests_;
    std::deque<std::string> notes_;
};

} // namespace server
