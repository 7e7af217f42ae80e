#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>

namespace host::web {

/// Transfers over HTTP and HTTPS, side by side and without ever blocking a frame. It has its own connections, so a slow
/// page does not hold up the game's requests.
class Fetcher {
public:
    struct Answer {
        /// Where the redirections ended.
        std::string address;
        /// 0 when no whole answer arrived.
        long status = 0;
        std::string body;

        bool succeeded() const { return status / 100 == 2; }
    };
    using Callback = std::function<void(Answer)>;

    Fetcher();
    Fetcher(const Fetcher&) = delete;
    Fetcher& operator=(const Fetcher&) = delete;
    ~Fetcher();

    /// A GET, or the POST of a form. A later update() calls back; the callback may fetch and cancel.
    void fetch(const std::string& address, const std::optional<std::string>& form, Callback callback);
    void cancelAll();
    bool isBusy() const { return !jobs_.empty(); }

    void update();
    /// Blocks until the network has something for update(), or for a moment.
    void wait();

private:
    struct Job;

    void* transfers_;
    std::list<Job> jobs_;
};

} // namespace host::web
