#include "engine/net/http_client.h"

#include "engine/scene/scheduler.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {
namespace {

/// A transfer that moves no byte for this long has failed.
constexpr long kStallSeconds = 60;
constexpr int kPollMilliseconds = 1000;

/// The worker's own copy of a request: reference counts are for the main thread only.
struct Job {
    HttpRequest::Method method;
    std::string url;
    std::vector<std::string> headers;
    std::string body;
    TransferLimits limits;
};

struct Outcome {
    bool succeeded = false;
    int status = 0;
    bool tooLarge = false;
    std::string body;
};

/// Where the answer's bytes go, and how many it may have.
struct Receiver {
    Outcome& outcome;
    std::size_t maxBytes;
};

std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* receiver)
{
    auto& [outcome, maxBytes] = *static_cast<Receiver*>(receiver);
    // Refused as it comes, so that an endless answer takes no more memory than the largest that is accepted.
    if (size * count > maxBytes - outcome.body.size()) {
        outcome.tooLarge = true;
        return 0;
    }
    outcome.body.append(bytes, size * count);
    return size * count;
}

} // namespace

class HttpClient::Worker {
public:
    Worker() : thread_([this] { run(); }) {}

    ~Worker()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        curl_multi_wakeup(transfers_.get());
        thread_.join();
    }

    void add(Job job)
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        changed_.notify_all();
    }

    void waitForOutcome()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !outcomes_.empty(); });
    }

    std::optional<Outcome> takeOutcome()
    {
        const std::lock_guard lock(mutex_);
        if (outcomes_.empty())
            return std::nullopt;
        Outcome outcome = std::move(outcomes_.front());
        outcomes_.pop_front();
        return outcome;
    }

private:
    void run()
    {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_)
                return;
            const Job job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            Outcome outcome = perform(job);
            lock.lock();
            outcomes_.push_back(std::move(outcome));
            changed_.notify_all();
        }
    }

    Outcome perform(const Job& job)
    {
        Outcome outcome;
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
        CURL* transfer = owner.get();
        if (!transfer)
            return outcome;

        // An empty "Expect" spares a large POST the wait for the server's go-ahead.
        curl_slist* headers = curl_slist_append(nullptr, "Expect:");
        for (const std::string& line : job.headers)
            headers = curl_slist_append(headers, line.c_str());

        curl_easy_setopt(transfer, CURLOPT_URL, job.url.c_str());
        curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(transfer, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
        // On a kept connection the library would silently send a dropped request a second time.
        curl_easy_setopt(transfer, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, static_cast<long>(job.limits.connectSeconds));
        // A server that trickles a byte now and then never stalls, so the whole transfer has a time too.
        curl_easy_setopt(transfer, CURLOPT_TIMEOUT, static_cast<long>(job.limits.totalSeconds));
        curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        curl_easy_setopt(transfer, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.limits.maxBytes));
        Receiver receiver{outcome, job.limits.maxBytes};
        curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &receiver);
        if (job.method == HttpRequest::Method::Post) {
            curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, job.body.data());
            curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
        }

        const CURLcode result = drive(transfer);
        long status = 0;
        curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
        // A cut answer is never taken for a whole one, however the connection ended.
        curl_off_t declared = -1;
        curl_easy_getinfo(transfer, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
        const bool whole = declared < 0 || static_cast<std::size_t>(declared) == outcome.body.size();
        curl_slist_free_all(headers);
        outcome.status = static_cast<int>(status);
        outcome.tooLarge = outcome.tooLarge || result == CURLE_FILESIZE_EXCEEDED;
        outcome.succeeded = result == CURLE_OK && whole && !outcome.tooLarge && status / 100 == 2;
        return outcome;
    }

    /// Runs the transfer to its end, or until the worker is told to stop.
    CURLcode drive(CURL* transfer)
    {
        curl_multi_add_handle(transfers_.get(), transfer);
        int running = 0;
        while (curl_multi_perform(transfers_.get(), &running) == CURLM_OK && running > 0 && !stopping_)
            curl_multi_poll(transfers_.get(), nullptr, 0, kPollMilliseconds, nullptr);

        int unread = 0;
        const CURLMsg* report = curl_multi_info_read(transfers_.get(), &unread);
        const CURLcode result = report ? report->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(transfers_.get(), transfer);
        return result;
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> transfers_{curl_multi_init(), curl_multi_cleanup};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    std::deque<Outcome> outcomes_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

HttpClient::HttpClient()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpClient::~HttpClient()
{
    cancelAll();
}

HttpClient& HttpClient::instance()
{
    static HttpClient client;
    return client;
}

void HttpClient::send(HttpRequest& request)
{
    if (!worker_) {
        worker_ = std::make_unique<Worker>();
        Scheduler::instance().schedule(this, "deliver", 0, [this](float) { deliverOne(); });
    }
    pending_.emplace_back(&request);
    worker_->add({request.method, request.url, request.headers, request.body, limits_});
}

void HttpClient::setLimits(const TransferLimits& limits)
{
    limits_ = limits;
}

void HttpClient::waitForAnswer()
{
    if (!pending_.empty())
        worker_->waitForOutcome();
}

void HttpClient::cancelAll()
{
    Scheduler::instance().unscheduleAll(this);
    worker_.reset();
    pending_.clear();
}

void HttpClient::deliverOne()
{
    std::optional<Outcome> outcome = worker_->takeOutcome();
    if (!outcome)
        return;
    const Ref<HttpRequest> request = std::move(pending_.front());
    pending_.pop_front();
    // A copy, because the handler may give the request a new one as it sends it again.
    if (const auto handler = request->onResponse)
        handler({*request, outcome->succeeded, outcome->status, outcome->tooLarge, std::move(outcome->body)});
}

} // namespace engine
