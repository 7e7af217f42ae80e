/*
 * Moves and scales a container node behind a clipped window. Touches are kept in fingers_: one
 * finger drags through ScrollMotion, two zoom about the point midway between them. Both end in
 * moveTo(), which places the container, then calls scrolled(), then the delegate. A timer started
 * by each accepted touch carries the motion on after the last finger has gone.
 */
#include "engine/gui/scroll_view.h"

#include "engine/render/graphics.h"
#include "engine/scene/draw_transform.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kMotionTimer = "scroll motion";
/// How far a finger may wander and still tap.
constexpr float kDragThreshold = 12;
constexpr std::size_t kMostFingers = 2;

} // namespace

ScrollView::ScrollView()
{
    motion_.direction = ScrollDirection::Both;
    setSwallowsTouches(false);
    // Makes the empty default layer, so that container_ is set from the start; the size, offset
    // and zoom getters use it unchecked.
    setContainer(nullptr);
}

bool ScrollView::initWithViewSize(Size viewSize, Node* container)
{
    // Comes before setContainer(), which gives a default container the view's size.
    Layer::setSize(viewSize);
    setContainer(container);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setContainer(Node* container)
{
    removeChild(container_);
    container_ = container;
    if (!container_) {
        container_ = makeRef<Layer>();
        container_->setSize(size());
    }
    // With the anchor at the lower left corner, the container's position is the offset that
    // ScrollMotion expects, and scaling leaves that corner in place.
    container_->setAnchor({});
    addChild(container_);
}

Rect ScrollView::offsetRange() const
{
    return ScrollMotion::rangeOf(size(), contentSize() * zoomScale());
}

void ScrollView::setContentOffset(Point offset)
{
    motion_.stop();
    // While a finger is down the timer has to stay, because lifting the finger does not start it
    // again.
    if (fingers_.empty())
        unschedule(kMotionTimer);
    moveTo(motion_.bounces ? offset : ScrollMotion::clamp(offset, offsetRange()));
}

void ScrollView::moveTo(Point offset)
{
    container_->setPosition(offset);
    scrolled();
    if (delegate_)
        delegate_->scrollViewDidScroll(*this);
}

void ScrollView::zoomAbout(Point pivot, float scale)
{
    const float before = zoomScale();
    // Should the limits cross, the lower one wins, where std::clamp would be undefined.
    scale = std::max(minScale_, std::min(scale, maxScale_));
    if (scale == before || before == 0)
        return;
    container_->setScale(scale);
    // Keeps the content under the pivot in place, unless the range forbids it. With the pivot at
    // 50, an offset of -50 and a zoom from 1 to 2, the offset becomes 50 - 100 * 2 = -150, and
    // content point 100 is still at 50. The scale is set first because offsetRange() depends on
    // it.
    moveTo(ScrollMotion::clamp(pivot + (contentOffset() - pivot) * (scale / before), offsetRange()));
    if (delegate_)
        delegate_->scrollViewDidZoom(*this);
}

bool ScrollView::touchBegan(const Touch& touch)
{
    const Point point = toLocal(touch.location);
    if (!isVisibleInTree() || fingers_.size() == kMostFingers || !localBounds().contains(point))
        return false;

    fingers_.push_back({touch.id, point});
    // A second finger rules out a tap, even if neither moves.
    touchMoved_ = fingers_.size() > 1;
    motion_.hold();
    schedule(kMotionTimer, 0, [this](float seconds) {
        if (motion_.isAtRest(contentOffset(), offsetRange()))
            unschedule(kMotionTimer);
        else if (const Point next = motion_.step(contentOffset(), offsetRange(), seconds); next != contentOffset())
            moveTo(next);
    });
    return true;
}

void ScrollView::touchMoved(const Touch& touch)
{
    const auto finger = std::ranges::find(fingers_, touch.id, &Finger::id);
    if (finger == fingers_.end())
        return;
    const Point point = toLocal(touch.location);

    if (fingers_.size() == kMostFingers) {
        const auto span = [this] { return (fingers_.front().point - fingers_.back().point).length(); };
        const float before = span();
        finger->point = point;
        // Fingers that were 100 apart and are now 150 apart multiply the zoom by 1.5. From a
        // distance of 0 there is no ratio, so only the new point is kept.
        if (before > 0)
            zoomAbout(mix(fingers_.front().point, fingers_.back().point, 0.5f), zoomScale() * span() / before);
    } else if (touchMoved_ || motion_.along(point - finger->point).length() > kDragThreshold) {
        // Until the threshold is passed the finger's point stays where it came down, so small
        // movements add up: three of 5 make 15, and the first drag then covers all 15.
        touchMoved_ = true;
        moveTo(motion_.drag(contentOffset(), point - std::exchange(finger->point, point), offsetRange()));
    }
}

void ScrollView::touchEnded(const Touch& touch)
{
    liftFinger(touch);
}

void ScrollView::endTouchInPlace(const Touch& touch)
{
    liftFinger(touch);
    if (fingers_.empty()) {
        // Has to follow liftFinger(), whose release() may have let the content coast.
        motion_.stop();
        unschedule(kMotionTimer);
    }
}

void ScrollView::liftFinger(const Touch& touch)
{
    std::erase_if(fingers_, [&](const Finger& finger) { return finger.id == touch.id; });
    // Only the last finger ends the gesture. The content coasts if the gesture had moved it, and
    // the flag is cleared for the next one.
    if (fingers_.empty())
        motion_.release(std::exchange(touchMoved_, false));
}

void ScrollView::visit()
{
    if (!isVisible())
        return;
    const DrawTransformScope ownSpace(toParent());
    const ScissorScope window(localBounds());
    drawWithChildren();
}

} // namespace engine
