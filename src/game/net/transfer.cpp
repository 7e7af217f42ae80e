/*
 * Downloads files over HTTP with libcurl, either blocking in Transfer::perform or in the
 * background through FileFetches. Each background run has its own thread, which works through its
 * addresses and marks the run finished under a mutex. A scheduler update then collects finished
 * runs and calls their handlers, so a handler never runs on a worker thread. The limits are shared
 * by these runs and by the engine's HTTP client.
 */
#include "game/net/transfer.h"

#include "common/settings.h"
#include "engine/net/http_client.h"
#include "engine/scene/scheduler.h"
#include "game/net/vn_http_proxy.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace velorn {
namespace {

/// A server that accepts the connection and then says nothing must not freeze the game for good.
constexpr long kSilenceSeconds = 60;

std::size_t onBytes(char* bytes, std::size_t size, std::size_t count, void* transfer)
{
    // libcurl breaks a transfer off when the count returned differs from the count delivered, so 0
    // reports a refusal.
    return static_cast<const Transfer*>(transfer)->receive({bytes, size * count}) ? size * count : 0;
}

int onProgress(void* transfer, curl_off_t total, curl_off_t received, curl_off_t /*toSend*/, curl_off_t /*sent*/)
{
    // 512 of 2048 bytes gives 25; the check also avoids dividing by a total of 0.
    const double percent = total > 0 ? static_cast<double>(received) / static_cast<double>(total) * 100 : 0;
    return static_cast<const Transfer*>(transfer)->progress(static_cast<float>(percent)) ? 0 : 1;
}

} // namespace

bool Transfer::perform() const
{
    // A static local is initialised once even when several threads arrive together, so the global
    // setup is not repeated by parallel runs.
    static const bool libraryReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(libraryReady ? curl_easy_init() : nullptr,
                                                                     curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl)
        return false;

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Transfers run on worker threads, where libcurl must not use signals for its timeouts.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(totalTimeout.count()));
    if (maxBytes > 0)
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    // Less than one byte a second for kSilenceSeconds ends the transfer, even if totalTimeout is
    // 0.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBytes);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    if (progress) {
        // libcurl leaves progress reports off by default, and the callback would not be called
        // without this.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    }
    if (curl_easy_perform(curl) != CURLE_OK)
        return false;
    // However the connection ended, a file shorter than its server declared is cut.
    curl_off_t declared = -1;
    curl_off_t received = 0;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
    curl_easy_getinfo(curl, CURLINFO_SIZE_DOWNLOAD_T, &received);
    // A negative length means the server declared none, so there is nothing to compare. With 1000
    // declared and 800 received the result is false.
    return declared < 0 || declared == received;
}

engine::TransferLimits& transferLimits()
{
    static engine::TransferLimits limits{
        .connectSeconds = VnHttpProxy::kConnectTimeout,
        .totalSeconds = common::settings::kAnswerSeconds,
        .maxBytes = static_cast<std::size_t>(common::settings::kAnswerByteLimit),
    };
    return limits;
}

engine::HttpClient& httpClient()
{
    engine::HttpClient& client = engine::HttpClient::instance();
    // Set on each call, so a change made through transferLimits() reaches the client the next time
    // it is asked for.
    client.setLimits(transferLimits());
    return client;
}

namespace {

/// The runs of fetchFiles: each has a thread, and is handed over by the first frame after it has ended.
class FileFetches {
public:
    static FileFetches& instance()
    {
        static FileFetches fetches;
        return fetches;
    }

    ~FileFetches()
    {
        // The transfers notice within a second, and the game does not wait for a slow server to close.
        stopping_ = true;
        // Clearing joins the threads while stopping_ and mutex_ still exist. It must not hold the
        // mutex, because a worker needs it to finish. Handlers of runs dropped here are not
        // called.
        runs_.clear();
    }

    // Call this on the thread that runs the scheduler's updates: runs_ is changed here without the
    // lock, and workers touch only their own Run.
    void start(std::vector<std::string> urls, std::function<void(std::vector<std::optional<std::string>>)> done)
    {
        auto run = std::make_unique<Run>();
        run->done = std::move(done);
        // The raw pointer stays valid when runs_ grows, since each Run is allocated separately.
        // The limits are copied before the thread starts, so the worker does not read the shared
        // object.
        run->thread = std::jthread([run = run.get(), urls = std::move(urls), limits = transferLimits(), this] {
            // The player waits for the whole run, so a slow server gets the time of one transfer for all of it.
            using Clock = std::chrono::steady_clock;
            const Clock::time_point end = Clock::now() + std::chrono::seconds(limits.totalSeconds);
            std::vector<std::optional<std::string>> files;
            for (const std::string& url : urls) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
                // Zero must not be passed on, as Transfer takes it for no time limit. If 30
                // seconds are allowed and the first file takes 25, the second gets 5. Every
                // address adds an entry, even after the time is up, which keeps results in step
                // with addresses.
                files.push_back(left.count() > 0 ? fetch(url, limits, left) : std::nullopt);
            }
            const std::lock_guard lock(mutex_);
            run->files = std::move(files);
            run->finished = true;
        });
        if (!std::exchange(scheduled_, true))
            engine::Scheduler::instance().scheduleUpdate(this, 0, [this](float) { handOver(); });
        runs_.push_back(std::move(run));
    }

    bool isBusy()
    {
        const std::lock_guard lock(mutex_);
        // A run that has finished but awaits its handover no longer counts as busy.
        return std::ranges::any_of(runs_, [](const auto& run) { return !run->finished; });
    }

private:
    struct Run {
        std::function<void(std::vector<std::optional<std::string>>)> done;
        std::vector<std::optional<std::string>> files;
        bool finished = false;
        // Declared last so that it is destroyed, and thereby joined, before the fields its worker
        // writes.
        std::jthread thread;
    };

    std::optional<std::string> fetch(const std::string& url, const engine::TransferLimits& limits,
                                     std::chrono::milliseconds timeLeft) const
    {
        std::string file;
        bool tooLarge = false;
        const Transfer transfer{
            .url = url,
            .connectTimeout = limits.connectSeconds,
            .receive =
                [&](std::string_view bytes) {
                    // The file never grows past maxBytes, so the subtraction cannot wrap. With a
                    // limit of 100 and 90 bytes held, a piece of 11 is refused.
                    tooLarge = bytes.size() > limits.maxBytes - file.size();
                    if (!tooLarge)
                        file += bytes;
                    return !tooLarge;
                },
            .progress = [this](float /*percent*/) { return !stopping_; },
            .totalTimeout = timeLeft,
            .maxBytes = limits.maxBytes,
        };
        return transfer.perform() ? std::optional(std::move(file)) : std::nullopt;
    }

    void handOver()
    {
        std::vector<std::unique_ptr<Run>> finished;
        {
            const std::lock_guard lock(mutex_);
            // Unfinished runs move to the front and both groups keep their order: with A and C
            // finished, A B C becomes B, then A C.
            const auto ended = std::ranges::stable_partition(runs_, [](const auto& run) { return !run->finished; });
            std::ranges::move(ended, std::back_inserter(finished));
            runs_.erase(ended.begin(), ended.end());
        }
        // A handler may start another run.
        for (const std::unique_ptr<Run>& run : finished)
            run->done(std::move(run->files));
        // Checked after the handlers, so a run started by one of them keeps the update scheduled.
        if (runs_.empty() && std::exchange(scheduled_, false))
            engine::Scheduler::instance().unscheduleUpdate(this);
    }

    std::mutex mutex_;
    std::vector<std::unique_ptr<Run>> runs_;
    std::atomic<bool> stopping_ = false;
    bool scheduled_ = false;
};

} // namespace

void fetchFiles(std::vector<std::string> urls, std::function<void(std::vector<std::optional<std::string>> files)> done)
{
    FileFetches::instance().start(std::move(urls), std::move(done));
}

void fetchFile(std::string url, std::function<void(std::optional<std::string> file)> done)
{
    fetchFiles({std::move(url)}, [done = std::move(done)](std::vector<std::optional<std::string>> files) {
        // A run yields one entry for each address, so front() exists here even when the fetch
        // failed.
        done(std::move(files.front()));
    });
}

bool isFetchingFiles()
{
    return FileFetches::instance().isBusy();
}

} // namespace velorn
