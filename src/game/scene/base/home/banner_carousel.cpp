/*
 * Keeps one scroll offset for a row of equal pages and places every page from it, so that the row
 * closes into a ring. Three things move the offset: a timed slide, a finger, and the snap after a
 * drag. The slide and the snap both end in settle(), which picks the current page, lights its dot
 * and starts the rest before the next slide. A touch stops whatever is moving, so that only one of
 * them drives the offset at a time.
 */
#include "game/scene/base/home/banner_carousel.h"

#include "engine/action/actions.h"
#include "engine/gui/image_view.h"
#include "game/net/served_picture.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

using namespace engine::action;

constexpr engine::Size kPage{720, 140};
constexpr engine::Size kPicture{600, 140};
constexpr float kDotSpacing = 40;
constexpr std::string_view kDot = "BaseLayout/GUI/slider_bar_button.qvp";
constexpr std::string_view kCurrentDot = "BaseLayout/GUI/slider_bar_button_on.qvp";

constexpr std::string_view kAutoMove = "autoMove";
constexpr float kRestSeconds = 4;
constexpr float kMoveSeconds = 1;
constexpr float kMoveEaseRate = 1.5f;
/// Points a frame.
constexpr float kSnapSpeed = 20;
constexpr float kTapSlack = 10;

/// Into [0, length).
float wrapped(float value, float length)
{
    // Rounding down rather than towards zero brings negative values in as well: -100 in a length
    // of 2160 becomes 2060.
    return value - std::floor(value / length) * length;
}

} // namespace

BannerCarousel::BannerCarousel(Widget& panel, Widget* dotBase, std::vector<Banner> banners, TapHandler onTap,
                               const WaitCounter& countWait)
    : panel_(panel), banners_(std::move(banners)), onTap_(std::move(onTap))
{
    // The pages must exist before the pictures are fetched, as fetchPictures pairs each banner
    // with the page at the same index.
    for (std::size_t at = 0; at < banners_.size(); ++at)
        addPage();
    fetchPictures(countWait);
    if (dotBase)
        addDots(*dotBase);
    if (!banners_.empty())
        onTouch(&panel_, {}, [this](Widget*, gui::Event event) { touchEvent(event); });
}

void BannerCarousel::addPage()
{
    auto* page = engine::make<Widget>();
    page->setSize(kPage);
    panel_.addChild(page);
    pages_.push_back(page);
}

void BannerCarousel::fetchPictures(const WaitCounter& countWait)
{
    if (banners_.empty())
        return;
    std::vector<std::string> paths;
    // The callback holds references to the pages and not `this`, so it can run after the carousel
    // is gone.
    std::vector<engine::Ref<Widget>> pages;
    for (std::size_t at = 0; at < banners_.size(); ++at) {
        paths.push_back(banners_[at].url);
        pages.emplace_back(pages_[at]);
    }
    // A page whose picture could not be had stays empty; the next visit tries again.
    fetchServedPictures(paths, [pages = std::move(pages), waited = countWait ? countWait() : std::function<void()>()](
                                   const std::vector<std::optional<std::string>>& files) {
        // The wait ends first, whether or not any picture could be had.
        if (waited)
            waited();
        for (std::size_t at = 0; at < files.size() && at < pages.size(); ++at) {
            if (!files[at])
                continue;
            auto* picture = engine::make<gui::ImageView>(*files[at]);
            picture->setSize(kPicture);
            picture->setPosition({kPage.width / 2, kPage.height / 2});
            pages[at]->addChild(picture);
        }
    });
}

void BannerCarousel::addDots(Widget& base)
{
    // Centres the row on the base: three dots stand at -40, 0 and 40.
    float x = -kDotSpacing * static_cast<float>(pageCount() - 1) / 2;
    for (int page = 0; page < pageCount(); ++page, x += kDotSpacing) {
        auto* dot = engine::make<gui::ImageView>(kDot);
        dot->setX(x);
        base.addChild(dot);
        dots_.push_back(dot);
    }
}

void BannerCarousel::onEnter()
{
    // settle() takes a remainder by the page count, which must not be 0.
    if (!banners_.empty())
        settle();
}

void BannerCarousel::scrollTo(float offset)
{
    const float length = kPage.width * static_cast<float>(pageCount());
    offset_ = offset;
    float place = -offset;
    for (Widget* page : pages_) {
        // A page that has gone out to the left joins the end of the row.
        const float last = length - kPage.width;
        // Puts each page between one page width left of the resting place and the end of the row.
        // With three pages and an offset of 800, the first would be at -800 and goes to 1360
        // instead, right behind the third at 640.
        page->setX((panel_.size().width - kPage.width) / 2 + last - wrapped(last - place, length));
        place += kPage.width;
    }
}

void BannerCarousel::settle()
{
    // A slide off the last of three pages ends at 2160, which gives page 3 % 3 = 0 and sets the
    // offset back to 0 with no visible jump.
    currentPage_ = static_cast<int>(std::lround(offset_ / kPage.width)) % pageCount();
    scrollTo(kPage.width * static_cast<float>(currentPage_));
    refreshPageMenuButton();
}

void BannerCarousel::refreshPageMenuButton()
{
    int page = 0;
    for (Widget* dot : dots_)
        setPicture(dot, {}, page++ == currentPage_ ? kCurrentDot : kDot);
    scheduleOnce(kAutoMove, kRestSeconds, [this] { startBannerMove(); });
}

void BannerCarousel::startBannerMove()
{
    const float from = offset_;
    // Goes to the next page edge on the right, also from a place between pages: 300 leads to 720,
    // and 720 to 1440.
    const float to = (std::floor(from / kPage.width) + 1) * kPage.width;
    const auto slide = [this, from, to](Node&, float share) { scrollTo(std::lerp(from, to, share)); };
    runAction(
        sequence({eased(engine::ease::inOut(kMoveEaseRate), tween(kMoveSeconds, slide)), call([this] { settle(); })}));
}

void BannerCarousel::update(float /*seconds*/)
{
    const float way = snapTarget_ - offset_;
    // Within half a step the snap is over; another full step would overshoot and swing back and
    // forth around the target.
    if (std::abs(way) > kSnapSpeed / 2) {
        scrollTo(offset_ + std::copysign(kSnapSpeed, way));
        return;
    }
    unscheduleUpdate();
    settle();
}

void BannerCarousel::touchEvent(gui::Event event)
{
    if (event == gui::Event::Began) {
        unscheduleUpdate();
        unschedule(kAutoMove);
        // Also drops the slide's closing settle(), which would start the timer again under the
        // finger.
        stopAllActions();
    }
    const std::optional<TouchTrail::Step> step = trail_.follow(panel_, event);
    if (!step)
        return;
    // Wrapping keeps the offset from going negative, which the page index of a tap relies on.
    scrollTo(wrapped(offset_ - (step->x - step->earlier), kPage.width * static_cast<float>(pageCount())));
    if (!step->released)
        return;

    if (step->distance > kTapSlack) {
        // May be the full length of the ring, as from 1900 to 2160 with three pages; settle()
        // turns that into page 0.
        snapTarget_ = std::round(offset_ / kPage.width) * kPage.width;
        scheduleUpdate();
        return;
    }
    // Otherwise the ring stands until the next touch.
    // A touch beyond what is left in sight of the page on the left is on the next one.
    int tapped = static_cast<int>(offset_ / kPage.width);
    // At an offset of 300 the left page shows 420 points, so a touch at 500 is on the next one.
    if (step->x > kPage.width - (offset_ - static_cast<float>(tapped) * kPage.width))
        ++tapped;
    tapped %= pageCount();
    if (onTap_(banners_[static_cast<std::size_t>(tapped)]))
        refreshPageMenuButton();
}

} // namespace velorn
