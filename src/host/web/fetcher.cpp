/*
 * Runs HTTP transfers side by side on one curl multi handle, in the caller's thread. fetch() only
 * registers a job; update() moves the data, marks the jobs that have ended and then hands out
 * their answers. Callbacks run only inside update(), and cancelled jobs get none.
 */
#include "host/web/fetcher.h"

#include <curl/curl.h>

#include <algorithm>

namespace host::web {
namespace {

constexpr long kTimeoutSeconds = 30;
constexpr long kMaxRedirections = 8;
constexpr long kMaxConnections = 6;
constexpr std::size_t kMaxBytes = 16 << 20;
constexpr int kWaitMilliseconds = 10;

std::size_t onBytes(char* bytes, std::size_t size, std::size_t count, void* target)
{
    std::string& body = *static_cast<std::string*>(target);
    body.append(bytes, size * count);
    // Returning less than was given makes curl abort the transfer. A body over 16 << 20 =
    // 16,777,216 bytes thus ends as a failure with status 0.
    return body.size() <= kMaxBytes ? size * count : 0;
}

} // namespace

// Owns one easy handle. The destructor takes it out of the multi handle before freeing it, as curl
// requires, so erasing a job from jobs_ also stops its transfer.
struct Fetcher::Job {
    Job(CURLM* owner, Callback onAnswer) : transfers(owner), callback(std::move(onAnswer)) {}
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    ~Job()
    {
        curl_multi_remove_handle(transfers, handle);
        curl_easy_cleanup(handle);
    }

    CURLM* transfers;
    CURL* handle = curl_easy_init();
    Callback callback;
    Answer answer;
    bool ended = false;
};

Fetcher::Fetcher()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    transfers_ = curl_multi_init();
    curl_multi_setopt(transfers_, CURLMOPT_MAX_TOTAL_CONNECTIONS, kMaxConnections);
}

Fetcher::~Fetcher()
{
    // Jobs must go first, as their destructors still use transfers_; the list itself would be
    // destroyed only after this body.
    cancelAll();
    curl_multi_cleanup(transfers_);
}

void Fetcher::fetch(const std::string& address, const std::optional<std::string>& form, Callback callback)
{
    Job& job = jobs_.emplace_back(transfers_, std::move(callback));
    job.answer.address = address;
    CURL* curl = job.handle;
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirections);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // An idle connection would keep a thread of the local server waiting.
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBytes);
    // curl keeps this pointer during the transfer. It stays valid because a std::list does not
    // move its elements when others come or go.
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &job.answer.body);
    // curl makes its own copy here, so the form need not outlive this call.
    if (form)
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, form->c_str());
    // A job that could not be added counts as ended, so the next update() reports it with status 0
    // instead of leaving isBusy() true for good.
    job.ended = curl_multi_add_handle(transfers_, curl) != CURLM_OK;
}

void Fetcher::cancelAll()
{
    jobs_.clear();
}

void Fetcher::update()
{
    if (jobs_.empty())
        return;
    int count = 0;
    curl_multi_perform(transfers_, &count);
    while (const CURLMsg* news = curl_multi_info_read(transfers_, &count)) {
        Job& job = *std::ranges::find(jobs_, news->easy_handle, &Job::handle);
        job.ended = true;
        // The status stays 0 even if the server had sent one, so a 200 whose body broke off does
        // not count as a success.
        if (news->data.result != CURLE_OK)
            continue;
        const char* address = nullptr;
        curl_easy_getinfo(job.handle, CURLINFO_EFFECTIVE_URL, &address);
        curl_easy_getinfo(job.handle, CURLINFO_RESPONSE_CODE, &job.answer.status);
        job.answer.address = address;
    }

    // Searched from the start each time, because a callback may fetch or cancel and so invalidate
    // an iterator into jobs_.
    const auto nextEnded = [this] { return std::ranges::find(jobs_, true, &Job::ended); };
    for (auto job = nextEnded(); job != jobs_.end(); job = nextEnded()) {
        // Callback and answer are moved out and the job erased before the call, so a callback that
        // cancels everything does not destroy itself while running.
        const Callback callback = std::move(job->callback);
        Answer answer = std::move(job->answer);
        jobs_.erase(job);
        callback(std::move(answer));
    }
}

void Fetcher::wait()
{
    curl_multi_poll(transfers_, nullptr, 0, kWaitMilliseconds, nullptr);
}

} // namespace host::web
