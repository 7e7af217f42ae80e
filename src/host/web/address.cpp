/*
 * Turns references into absolute addresses and reads local files, with curl's URL parser doing the
 * splitting and joining. A local path is decoded and normalised first, and is read only if it then
 * begins with the package's path or the writable one.
 */
#include "host/web/address.h"

#include "engine/io/files.h"
#include "game/platform/vn_web_view.h"

#include <curl/curl.h>

#include <filesystem>
#include <memory>

namespace host::web {
namespace {

class Url {
public:
    /// A relative address counts from the one set before.
    bool set(const std::string& address)
    {
        return curl_url_set(handle_.get(), CURLUPART_URL, address.c_str(), CURLU_ALLOW_SPACE) == CURLUE_OK;
    }

    std::string get(CURLUPart part, unsigned flags = 0) const
    {
        char* text = nullptr;
        curl_url_get(handle_.get(), part, &text, flags);
        // curl allocates the string, so it has to be released with curl_free. If the part cannot
        // be had, the pointer stays null and the result is empty.
        const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
        return text ? text : "";
    }

private:
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle_{curl_url(), curl_url_cleanup};
};

} // namespace

std::string resolve(const std::string& base, const std::string& reference)
{
    // "a.html#top" becomes "a.html", while "#top" becomes empty and so yields the base itself.
    const std::string target = reference.substr(0, reference.find('#'));
    Url url;
    url.set(base);
    return target.empty() || url.set(target) ? url.get(CURLUPART_URL) : "";
}

bool isRemote(const std::string& address)
{
    return address.starts_with("http://") || address.starts_with("https://");
}

bool isLocal(const std::string& address)
{
    return address.starts_with("file://");
}

std::optional<std::string> readLocal(const std::string& address)
{
    constexpr std::string_view kPackage = velorn::VnWebView::kPackageAddress.substr(std::string_view("file://").size());
    Url url;
    if (!isLocal(address) || !url.set(address))
        return std::nullopt;
    const auto normal = [](const std::string& path) { return std::filesystem::path(path).lexically_normal().string(); };
    // Decoding comes before normalising, so that "%2e%2e" is folded as ".." before the prefixes
    // are compared.
    const std::string path = normal(url.get(CURLUPART_PATH, CURLU_URLDECODE));

    const engine::Files& files = engine::Files::instance();
    // The package's path in an address stands for packagePath() on disk, so the prefix is
    // exchanged.
    if (path.starts_with(kPackage))
        return files.read(files.packagePath() + '/' + path.substr(kPackage.size()));
    return path.starts_with(normal(files.writablePath() + '/')) ? files.read(path) : std::nullopt;
}

} // namespace host::web
