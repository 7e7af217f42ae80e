#pragma once

#include "host/web/fetcher.h"
#include "host/web/page.h"

#include <map>

namespace host::web {

/// Gets a page and what it refers to, and keeps it laid out. A page stays until the next has arrived, and one that
/// cannot be had is replaced by an apology. Only a local page may use local files.
class Browser {
public:
    /// With a form, the request is a POST.
    void load(const std::string& address, std::optional<std::string> form = std::nullopt);
    void show(std::string address, std::string html);
    /// Goes where a link of the page leads, if that is allowed.
    void follow(const std::string& reference);
    void setViewSize(engine::Size size);

    /// Answers whether the page has changed, which voids what was read from the old one.
    bool update();
    /// Blocks until everything that has been asked for has arrived.
    void finishLoading();

    /// None before the first has arrived.
    const Page* page() const { return page_.get(); }
    const std::string& address() const { return address_; }
    /// Grows with each new page, but not when a page is only laid out anew.
    int pageNumber() const { return pageNumber_; }

private:
    struct Request {
        std::string address;
        std::optional<std::string> form;
    };

    void showFailure();
    const std::string* resource(const std::string& address);
    void layOutIfStale();

    Fetcher fetcher_;
    Request request_;
    std::string address_;
    std::optional<std::string> html_;
    /// None for one that is missing, or still on its way.
    std::map<std::string, std::optional<std::string>> resources_;
    engine::Size viewSize_;
    std::unique_ptr<Page> page_;
    int pageNumber_ = 0;
    bool stale_ = false;
    bool changed_ = false;
};

} // namespace host::web
