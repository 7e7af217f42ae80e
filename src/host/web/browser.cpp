/*
 * Turns an address into a page that is laid out and kept up to date. load() gets the HTML, show()
 * stores it and marks it stale, and the next update() or finishLoading() builds the Page. Building
 * asks resource() for stylesheets and pictures; a remote one that arrives later marks the page
 * stale again, so it is laid out anew with it.
 */
#include "host/web/browser.h"

#include "game/platform/vn_web_view.h"
#include "game/tools/messages.h"
#include "host/web/address.h"

#include <utility>

namespace host::web {
namespace {

constexpr std::string_view kRetryLink = "view://retry";

} // namespace

void Browser::load(const std::string& address, std::optional<std::string> form)
{
    fetcher_.cancelAll();
    request_ = {address, std::move(form)};
    if (isRemote(address)) {
        fetcher_.fetch(address, request_.form, [this](Fetcher::Answer answer) {
            // A refusal that comes with a page explains itself.
            if (answer.succeeded() || (answer.status != 0 && !answer.body.empty()))
                show(std::move(answer.address), std::move(answer.body));
            else
                showFailure();
        });
    } else if (auto html = readLocal(address)) {
        show(address, std::move(*html));
    } else {
        showFailure();
    }
}

void Browser::show(std::string address, std::string html)
{
    // Fetches still running for the previous page would otherwise put their bytes into the new
    // page's resources_ and cause a needless layout.
    fetcher_.cancelAll();
    resources_.clear();
    address_ = std::move(address);
    html_ = std::move(html);
    ++pageNumber_;
    stale_ = true;
}

void Browser::follow(const std::string& reference)
{
    if (reference == kRetryLink) {
        // load() overwrites request_, so it is given a copy rather than references into it.
        const Request again = request_;
        load(again.address, again.form);
    } else if (page_ && !reference.starts_with('#')) {
        const std::string address = resolve(page_->baseAddress(), reference);
        // A remote page can lead only to remote addresses, a local one to both. An empty result
        // from resolve() is neither, so it leads nowhere.
        if (isRemote(address) || (isLocal(address) && isLocal(address_)))
            load(address);
    }
}

void Browser::setViewSize(engine::Size size)
{
    stale_ |= std::exchange(viewSize_, size) != size;
}

bool Browser::update()
{
    // Callbacks run first, so what has just arrived is part of the layout made in this same call.
    fetcher_.update();
    layOutIfStale();
    return std::exchange(changed_, false);
}

void Browser::finishLoading()
{
    // Laying out can start new fetches, for example for a picture named in a stylesheet that has
    // just come in, so isBusy() is asked again after each layout.
    for (layOutIfStale(); fetcher_.isBusy(); layOutIfStale()) {
        fetcher_.wait();
        fetcher_.update();
    }
}

void Browser::showFailure()
{
    using velorn::message;
    // The address lies in the package, which makes the page local and lets its stylesheet be read
    // without a network.
    show(std::string(velorn::VnWebView::kPackageAddress) + "html/",
         velorn::formatText("<link rel='stylesheet' href='css/page.css'><h1>%s</h1><div class='panel centre'><p>%s</p>"
                            "<a class='button' href='%s'>%s</a></div>",
                            message("HOST_WEB_FAILED_TITLE"), message("HOST_WEB_FAILED"), kRetryLink,
                            message("HOST_WEB_RETRY")));
}

const std::string* Browser::resource(const std::string& address)
{
    // The empty entry is made at once and stays if the fetch fails, so each address is requested
    // only once per page, however often it is laid out. show() clears the entries.
    const auto [entry, isNew] = resources_.try_emplace(address);
    if (isNew && isRemote(address)) {
        fetcher_.fetch(address, std::nullopt, [this, address](Fetcher::Answer answer) {
            if (!answer.succeeded())
                return;
            resources_[address] = std::move(answer.body);
            stale_ = true;
        });
    } else if (isNew && isLocal(address_)) {
        entry->second = readLocal(address);
    }
    const std::optional<std::string>& bytes = entry->second;
    return bytes ? &*bytes : nullptr;
}

void Browser::layOutIfStale()
{
    if (!stale_ || !html_ || viewSize_.width < 1 || viewSize_.height < 1)
        return;
    stale_ = false;
    changed_ = true;
    page_ = std::make_unique<Page>(
        *html_, address_, [this](const std::string& address) { return resource(address); }, viewSize_);
}

} // namespace host::web
