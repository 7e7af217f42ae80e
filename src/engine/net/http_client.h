#pragma once

#include "engine/net/http.h"

#include <cstddef>
#include <deque>
#include <memory>

namespace engine {

/// What a transfer may take. A server is not trusted to be quick, nor to send only what it should.
struct TransferLimits {
    int connectSeconds = 30;
    /// From the start of the transfer to its last byte.
    int totalSeconds = 120;
    /// An answer longer than this, declared or received, fails.
    std::size_t maxBytes = std::size_t{16} << 20;
};

/// Performs requests one after another on a thread of its own, and hands the answers back on the main thread: in the
/// order of sending, and at most one a frame. An answer shorter than the length that its server declared has failed.
class HttpClient {
public:
    static HttpClient& instance();
    ~HttpClient();

    /// Keeps the request until its answer has been delivered.
    void send(HttpRequest& request);
    /// For the requests sent from now on.
    void setLimits(const TransferLimits& limits);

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
    TransferLimits limits_;
    std::unique_ptr<Worker> worker_;
};

} // namespace engine
