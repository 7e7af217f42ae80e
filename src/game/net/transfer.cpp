#include "game/net/transfer.h"

#include <curl/curl.h>

#include <memory>

namespace velorn {
namespace {

/// A server that accepts the connection and then says nothing must not freeze the game for good.
constexpr long kSilenceSeconds = 60;

std::size_t onBytes(char* bytes, std::size_t size, std::size_t count, void* transfer)
{
    return static_cast<const Transfer*>(transfer)->receive({bytes, size * count}) ? size * count : 0;
}

int onProgress(void* transfer, curl_off_t total, curl_off_t received, curl_off_t /*toSend*/, curl_off_t /*sent*/)
{
    const double percent = total > 0 ? static_cast<double>(received) / static_cast<double>(total) * 100 : 0;
    return static_cast<const Transfer*>(transfer)->progress(static_cast<float>(percent)) ? 0 : 1;
}

} // namespace

bool Transfer::perform() const
{
    static const bool libraryReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(libraryReady ? curl_easy_init() : nullptr,
                                                                     curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl)
        return false;

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBytes);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    if (progress) {
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    }
    return curl_easy_perform(curl) == CURLE_OK;
}

std::optional<std::string> fetchBytes(const std::string& url, int connectTimeout)
{
    std::string file;
    const Transfer transfer{url, connectTimeout, [&](std::string_view bytes) {
                                file += bytes;
                                return true;
                            }};
    return transfer.perform() ? std::optional(std::move(file)) : std::nullopt;
}

} // namespace velorn
