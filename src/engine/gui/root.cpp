/*
 * Follows one finger from its landing to its end and shares it between the widget hit and the
 * scroll panels around it. touchBegan records the gesture, touchMoved lets at most one scroller
 * take the drag, and the ending calls clear the record before they tell the widget. Listeners may
 * change the tree or end the gesture, so the code holds references and checks again after calling
 * out.
 */
#include "engine/gui/root.h"

#include "engine/gui/scroll_panel.h"

namespace engine::gui {
namespace {

Widget* searchTag(const Node& parent, int tag)
{
    for (Node* child : parent.children()) {
        auto* widget = dynamic_cast<Widget*>(child);
        // The variable is reused: it becomes the match from the subtree, or null, and then the
        // loop goes on. Widgets below a plain node are not searched.
        if (widget && widget->tag() != tag)
            widget = searchTag(*widget, tag);
        if (widget)
            return widget;
    }
    return nullptr;
}

} // namespace

Root::Root() = default;
Root::~Root() = default;

void Root::removeAllWidgets()
{
    // Walks a copy, because removeChild changes the list.
    for (Node* child : std::vector(children())) {
        if (dynamic_cast<Widget*>(child))
            removeChild(child);
    }
}

Widget* Root::widgetByTag(int tag) const
{
    return searchTag(*this, tag);
}

Widget* Root::widgetAt(Point world) const
{
    // Backwards, so that of two overlapping children the later one is hit.
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto* widget = dynamic_cast<Widget*>(child->get());
        if (Widget* hit = widget ? widget->widgetAt(world) : nullptr)
            return hit;
    }
    return nullptr;
}

bool Root::touchBegan(const Touch& touch)
{
    const Ref<Widget> widget = widgetAt(touch.location);
    // A second finger must not reach what lies behind the widget either.
    if (!widget || gesture_)
        return widget != nullptr;

    gesture_ = Gesture{touch.id, widget, {}, nullptr};
    for (Widget* above = widget; above && !widget->keepsDrag(); above = above->parentWidget()) {
        if (auto* scroller = dynamic_cast<ScrollPanel*>(above); scroller && scroller->isTouchEnabled()) {
            gesture_->scrollers.emplace_back(scroller);
            scroller->grab();
        }
    }
    widget->handleTouch(Event::Began, touch, true);

    // The listener may have switched this root off, and then the touch's end never comes.
    if (gesture_ && !(isRunning() && Layer::isTouchEnabled()))
        endGesture();
    return true;
}

void Root::touchMoved(const Touch& touch)
{
    Gesture* followed = gestureOf(touch);
    if (!followed)
        return;
    for (ScrollPanel* scroller : followed->scrollers) {
        // The innermost willing scroller wins and keeps the drag until the gesture ends.
        if (!followed->dragged && scroller->takesDrag(touch))
            followed->dragged = scroller;
    }

    // A copy, because drag() may lead to the gesture being ended, and its references keep the
    // widget and scrollers alive until this call is over.
    const Gesture gesture = *followed;
    if (gesture.dragged)
        gesture.dragged->drag(touch);
    if (gesture.widget->isRunning() && gesture_)
        gesture.widget->handleTouch(Event::Moved, touch, !gesture.dragged && gesture.widget->contains(touch.location));
}

void Root::touchEnded(const Touch& touch)
{
    const std::optional<Gesture> gesture = endGestureOf(touch);
    if (!gesture || !gesture->widget->isRunning())
        return;
    // A drag that a scroller took never counts as a tap, even when the finger lifts over the
    // widget.
    const bool isTap = !gesture->dragged && gesture->widget->contains(touch.location);
    gesture->widget->handleTouch(isTap ? Event::Ended : Event::Cancelled, touch, false);
    for (ScrollPanel* scroller : gesture->scrollers) {
        // Checked for each scroller, since the widget's handler or an earlier tapped() may have
        // taken it off the stage.
        if (isTap && scroller->isRunning())
            scroller->tapped(touch);
    }
}

void Root::touchCancelled(const Touch& touch)
{
    const std::optional<Gesture> gesture = endGestureOf(touch);
    if (gesture && gesture->widget->isRunning())
        gesture->widget->handleTouch(Event::Cancelled, touch, false);
}

void Root::touchLost(const Touch& touch)
{
    // Clears the pressed state and lets the scrollers go, but sends the widget no event.
    endGestureOf(touch);
}

std::optional<Root::Gesture> Root::endGestureOf(const Touch& touch)
{
    return gestureOf(touch) ? endGesture() : std::nullopt;
}

std::optional<Root::Gesture> Root::endGesture()
{
    // Emptied first, so that a call coming back here from letGo() finds no gesture to end twice.
    std::optional<Gesture> gesture = std::exchange(gesture_, std::nullopt);
    if (gesture) {
        gesture->widget->held_ = gesture->widget->pressed_ = false;
        for (ScrollPanel* scroller : gesture->scrollers)
            scroller->letGo();
    }
    return gesture;
}

void Root::runningChanged()
{
    if (isRunning()) {
        setTouchMode(TouchMode::OneByOne);
        setTouchEnabled(true);
    }
    Layer::runningChanged();
}

} // namespace engine::gui
