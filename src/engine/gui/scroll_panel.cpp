/*
 * Keeps one offset that places the children inside a larger inner area, and changes it in answer
 * to drags, glides and new sizes. ScrollMotion works out each next offset, and a timer started by
 * grab() or glideTo() applies it step by step until the motion rests. Those changes pass through
 * moveTo(), which tells the listener; a resize sets the offset directly and tells nobody.
 */
#include "engine/gui/scroll_panel.h"

#include <algorithm>

namespace engine::gui {
namespace {

constexpr std::string_view kMotionTimer = "scroll motion";
/// How far a finger may wander and still tap.
constexpr float kDragThreshold = 12;
/// How far a child may draw beyond its own rectangle without being cut short when it is scrolled out of sight.
constexpr float kOverhang = 200;

} // namespace

ScrollPanel::ScrollPanel()
{
    setTouchEnabled(true);
    setClipping(true);
}

Size ScrollPanel::fullSize() const
{
    return {std::max(innerSize_.width, size().width), std::max(innerSize_.height, size().height)};
}

Size ScrollPanel::innerSize()
{
    arrange();
    return fullSize();
}

void ScrollPanel::setInnerSize(Size size)
{
    resize(this->size(), size);
}

void ScrollPanel::setSize(Size size)
{
    resize(size, innerSize_);
}

void ScrollPanel::resize(Size view, Size inner)
{
    if (view == size() && inner == innerSize_)
        return;
    // Measured from the top edge while the old sizes still hold, since range() depends on both.
    // With a view 100 high and an inner height of 300 the top is at -200, so an offset of -150 is
    // 50 down; at an inner height of 400 it becomes -300 + 50 = -250.
    const float scrolled = offset_.y - range().y;
    Panel::setSize(view);
    innerSize_ = inner;
    offset_ = ScrollMotion::clamp({offset_.x, range().y + scrolled}, range());
    // A glide under way was aimed at an offset of the old range.
    motion_.stop();
}

Point ScrollPanel::offset()
{
    arrange();
    return offset_;
}

void ScrollPanel::jumpTo(Point offset)
{
    glideTo(offset, 0, false);
}

void ScrollPanel::scrollToPercent(float percent, float seconds, bool slowsDown)
{
    arrange();
    const Rect limits = range();
    // Zero percent is the range's right and lowest offset, which shows the content's top left. If
    // y runs from -200 to 0, 25 percent gives -200 + 200 * 0.25 = -150.
    const Point start{limits.right(), limits.y};
    glideTo(start + motion_.along({-limits.width, limits.height}) * (percent / 100), seconds, slowsDown);
}

void ScrollPanel::glideTo(Point offset, float seconds, bool slowsDown)
{
    arrange();
    offset = ScrollMotion::clamp(offset, range());
    if (seconds > 0) {
        motion_.glide(offset_, offset, seconds, slowsDown);
        keepMoving();
    } else {
        motion_.stop();
        moveTo(offset);
    }
}

bool ScrollPanel::isMoving() const
{
    return !motion_.isAtRest(offset_, range());
}

void ScrollPanel::moveTo(Point offset)
{
    // The new offset is stored before the listener hears of it, and an unchanged one is not
    // reported.
    if (std::exchange(offset_, offset) != offset)
        notify(scrollListener_, Event::Scrolling);
}

void ScrollPanel::keepMoving()
{
    schedule(kMotionTimer, 0, [this](float seconds) {
        if (isMoving())
            moveTo(motion_.step(offset_, range(), seconds));
        else
            unschedule(kMotionTimer);
    });
}

void ScrollPanel::grab()
{
    motion_.hold();
    // Makes wasDragged() false for the new finger, and lets its first drag be measured from where
    // it came down.
    dragPoint_.reset();
    keepMoving();
}

bool ScrollPanel::takesDrag(const Touch& touch) const
{
    return isTouchEnabled() && motion_.along(toLocal(touch.location) - toLocal(touch.start)).length() > kDragThreshold;
}

void ScrollPanel::drag(const Touch& touch)
{
    // The first drag covers the whole way from the touch's start, so the distance spent on
    // reaching the threshold is not lost.
    const Point from = std::exchange(dragPoint_, touch.location).value_or(touch.start);
    moveTo(motion_.drag(offset_, toLocal(touch.location) - toLocal(from), range()));
}

void ScrollPanel::letGo()
{
    motion_.release(coasts_);
}

void ScrollPanel::drawChildren()
{
    const Size reach{size().width + 2 * kOverhang, size().height + 2 * kOverhang};
    // In the children's space, because localBounds() starts at minus the offset. A panel of 300 by
    // 200 looks for children in 700 by 600 around its centre.
    const Rect sight = Rect::of(localBounds().centre() - reach.centre(), reach);
    // By index, because drawing code may add and remove children.
    for (std::size_t i = 0; i < children().size(); ++i) { // NOLINT(modernize-loop-convert)
        Node& child = *children()[i];
        // A child without a size is drawn wherever it is, as its bounds don't tell what it covers.
        if (!clipsChildren() || child.size() == Size{} || child.bounds().intersects(sight))
            child.visit();
    }
}

} // namespace engine::gui
