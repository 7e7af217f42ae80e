/*
 * Shows the browser's page in a frame, painted in strips that are kept as textures and reused
 * until the browser reports a change. update() picks up such changes and carries the scrolling on,
 * handle() turns touches into a tap or a drag, and draw() puts the strips, the pressed link and
 * the bar on the screen. They all work from `scrolled_`. Page rows count downwards, while the
 * screen's y grows upwards.
 */
#include "host/web/viewport.h"

#include "engine/render/graphics.h"
#include "host/view/look.h"

#include <algorithm>
#include <cmath>

namespace host::web {
namespace {

using engine::Rect;

constexpr int kStripHeight = 256;
/// Strips further out of sight than this many are dropped.
constexpr int kSpareStrips = 4;
constexpr float kTapSlack = 16;
constexpr float kWheelStep = 120;

constexpr float kBarWidth = 6;
constexpr float kBarMargin = 6;
constexpr float kBarLeastLength = 48;
constexpr engine::Color kBarColor = look::kTan.withAlpha(200);
constexpr engine::Color kPressedColor = look::kGold.withAlpha(60);

} // namespace

Viewport::Viewport()
{
    motion_.bounces = false;
}

Viewport::~Viewport() = default;

void Viewport::setFrame(Rect frame)
{
    frame_ = frame;
    browser_.setViewSize(frame.size());
}

void Viewport::scrollTo(float distance)
{
    motion_.stop();
    scrolled_ = std::clamp(distance, 0.0f, maxScroll());
}

Rect Viewport::toScreen(Rect onPage) const
{
    // With the frame's top at 900 and 100 scrolled, a place at page y 250 and 20 high gets y 1000
    // - 250 - 20 = 730, its lower edge on the screen.
    const float pageTop = frame_.top() + std::round(scrolled_);
    return {frame_.x + onPage.x, pageTop - onPage.y - onPage.height, onPage.width, onPage.height};
}

void Viewport::update(float seconds)
{
    if (browser_.update()) {
        // The strips show the old state. A page that has merely changed keeps its place, clamped
        // to its new height; a new one starts at the top and drops a tap that began on its
        // predecessor.
        strips_.clear();
        const bool isNewPage = std::exchange(pageNumber_, browser_.pageNumber()) != browser_.pageNumber();
        scrollTo(isNewPage ? 0 : scrolled_);
        tapping_ &= !isNewPage;
    }
    scrolled_ = motion_.step({0, scrolled_}, range(), seconds).y;
}

void Viewport::draw()
{
    engine::Graphics& graphics = engine::Graphics::instance();
    if (!graphics.isRasterising())
        return;
    const engine::ScissorScope inside(frame_);
    if (const Page* page = browser_.page())
        drawPage(*page);
    else
        graphics.fillRect(frame_, look::kGround);

    if (const Page::Link* link = tapping_ ? linkAt(touchStart_) : nullptr) {
        for (const Rect place : link->places)
            graphics.fillRect(toScreen(place), kPressedColor);
    }
    drawScrollBar();
}

std::optional<std::string> Viewport::handle(const InputEvent& event)
{
    using enum InputEvent::Kind;
    if (event.kind == Wheel) {
        scrollTo(scrolled_ - event.notches * kWheelStep);
    } else if (event.kind == Press) {
        // A finger that catches a coasting page only stops it.
        tapping_ = motion_.isAtRest({0, scrolled_}, range());
        touchStart_ = touchLatest_ = event.location;
        motion_.hold();
    } else if (event.kind == Move) {
        // Once past the slack, `&=` keeps the touch a drag even if the finger returns.
        // `touchLatest_` follows during a tap as well, so the page does not jump by the slack when
        // dragging begins.
        tapping_ &= (event.location - touchStart_).length() <= kTapSlack;
        if (!tapping_)
            scrolled_ = motion_.drag({0, scrolled_}, event.location - touchLatest_, range()).y;
        touchLatest_ = event.location;
    } else if (event.kind == Lift) {
        motion_.release(!tapping_);
        if (const Page::Link* link = std::exchange(tapping_, false) ? linkAt(touchStart_) : nullptr)
            return link->reference;
    }
    return std::nullopt;
}

float Viewport::maxScroll() const
{
    const Page* page = browser_.page();
    return page ? std::max(0.0f, static_cast<float>(page->height()) - frame_.height) : 0;
}

const Page::Link* Viewport::linkAt(engine::Point point) const
{
    const Page* page = browser_.page();
    return page ? page->linkAt({point.x - frame_.x, frame_.top() + scrolled_ - point.y}) : nullptr;
}

void Viewport::drawPage(const Page& page)
{
    // With 300 scrolled and a frame 700 high, strips 1 to 3 are drawn and -3 to 7 may stay. A
    // strip dropped here is painted again when it comes back.
    const int first = static_cast<int>(scrolled_) / kStripHeight;
    const int last = static_cast<int>(std::round(scrolled_) + frame_.height) / kStripHeight;
    std::erase_if(strips_, [&](const auto& strip) {
        return strip.first < first - kSpareStrips || strip.first > last + kSpareStrips;
    });
    for (int number = first; number <= last; ++number) {
        const int top = number * kStripHeight;
        engine::Ref<engine::Texture>& strip = strips_[number];
        if (!strip)
            strip = engine::makeRef<engine::Texture>(page.paint(top, kStripHeight));
        const Rect place = toScreen(Rect::of({0, static_cast<float>(top)}, strip->size()));
        engine::Graphics::instance().drawQuad({.texture = strip}, place, strip->bounds());
    }
}

void Viewport::drawScrollBar() const
{
    // Also keeps the divisions by maxScroll() below from being by zero.
    if (maxScroll() == 0)
        return;
    const float track = frame_.height - 2 * kBarMargin;
    // A frame of 700 over a page of 1400 has a track of 688 and a bar of 344, which at 350
    // scrolled starts 172 below the track's top.
    const float length = std::max(kBarLeastLength, track * frame_.height / (frame_.height + maxScroll()));
    const float top = frame_.top() - kBarMargin - (track - length) * scrolled_ / maxScroll();
    engine::Graphics::instance().fillRect({frame_.right() - kBarMargin - kBarWidth, top - length, kBarWidth, length},
                                          kBarColor);
}

} // namespace host::web
