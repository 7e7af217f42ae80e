#pragma once

#include "engine/net/http.h"

#include <deque>
#include <memory>

namespace engine {

/// Performs requests one after another on a thread of its own, and hands the answers back on the main thread: in the
/// order of sending, and at most one a frame.
class HttpClient {
public:
    static HttpClient& instance();
    ~HttpClient();

    /// Keeps the request until its answer has been delivered.
    void send(HttpRequest& request);
    void setConnectTimeout(int seconds);

    /// Requests whose answers have not been delivered yet.
    int pendingCount() const { return static_cast<int>(pending_.size()); }
    /// Blocks until the next answer is ready for delivery; returns at once when none is pending.
    void waitForAnswer();
    /// Breaks off all transfers; their answers are never delivered. The host calls this when the application ends.
    void cancelAll();

private:
    class Worker;

    HttpClient();
    void deliverOne();

    std::deque<Ref<HttpRequest>> pending_;
    std::unique_ptr<Worker> worker_;
};

} // namespace engine
