/*
 * Finds widgets by path, judges whether a finger could reach them, and taps or scrolls them.
 * Searches start from the visible nodes, keep those whose names fit, and sort them by the touch
 * priority of their GUI root; the index then counts those in sight. A tap goes through the real
 * touch input and is afterwards compared with the widget that the root named for that point.
 */
#include "driver/stage.h"
#include "engine/gui/button.h"
#include "engine/gui/root.h"
#include "engine/gui/scroll_panel.h"
#include "engine/scene/director.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace test {

using namespace engine;

namespace {

Point middleOf(const Node& node)
{
    return node.toWorld(node.localBounds().centre());
}

template <class T>
T* ancestorOf(const Node& node)
{
    for (Node* above = node.parent(); above; above = above->parent()) {
        if (auto* match = dynamic_cast<T*>(above))
            return match;
    }
    return nullptr;
}

bool isBelow(const Node& node, const Node& ancestor)
{
    return node.parent() && (node.parent() == &ancestor || isBelow(*node.parent(), ancestor));
}

bool answersTo(const gui::Widget& widget, std::string_view path)
{
    // For "Panel/Row/Button" the name must be Button, and some widget above, not necessarily the
    // parent, must answer to "Panel/Row". Without a slash, rfind gives npos, and npos + 1 wraps to
    // 0, so the whole path is the name.
    const std::size_t slash = path.rfind('/');
    if (widget.name() != path.substr(slash + 1))
        return false;
    const auto* above = ancestorOf<gui::Widget>(widget);
    while (slash != path.npos && above && !answersTo(*above, path.substr(0, slash)))
        above = ancestorOf<gui::Widget>(*above);
    return slash == path.npos || above;
}

bool isInSight(const gui::Widget& widget)
{
    const Point middle = middleOf(widget);
    for (auto* view = ancestorOf<gui::ScrollPanel>(widget); view; view = ancestorOf<gui::ScrollPanel>(*view)) {
        if (!view->localBounds().contains(view->toLocal(middle)))
            return false;
    }
    return Rect::of({}, Director::instance().visibleSize()).contains(middle);
}

/// The lower, the sooner the widget's root is offered a touch.
int rankOf(const gui::Widget* widget)
{
    const auto* root = ancestorOf<gui::Root>(*widget);
    return root && root->isTouchEnabled() ? root->getTouchPriority() : std::numeric_limits<int>::max();
}

/// A finger on a caption or a frame counts for the widget around or inside it; a button must take it itself.
bool standsFor(const gui::Widget& taker, const gui::Widget& aim)
{
    if (&taker == &aim || isBelow(taker, aim))
        return true;
    return isBelow(aim, taker) && !dynamic_cast<const gui::Button*>(&aim) &&
           !dynamic_cast<const gui::ScrollPanel*>(&taker);
}

} // namespace

std::vector<gui::Widget*> Stage::shownWidgets(std::string_view path) const
{
    std::vector<gui::Widget*> found;
    for (Node* node : shownNodes()) {
        if (auto* widget = dynamic_cast<gui::Widget*>(node); widget && answersTo(*widget, path))
            found.push_back(widget);
    }
    // Stable, so that widgets of equal rank keep their drawing order.
    std::ranges::stable_sort(found, {}, rankOf);
    return found;
}

gui::Widget* Stage::widgetInSight(std::string_view path, int index) const
{
    for (gui::Widget* widget : shownWidgets(path)) {
        // The index drops just for widgets in sight, as && skips the decrement otherwise.
        if (isInSight(*widget) && index-- == 0)
            return widget;
    }
    return nullptr;
}

std::string Stage::textOf(std::string_view path, int index) const
{
    const gui::Widget* widget = widgetInSight(path, index);
    EXPECT_NE(widget, nullptr) << "No widget " << path << " is in sight";
    return widget ? textOf(*widget) : "";
}

void Stage::tapWidget(std::string_view path, int index)
{
    ASSERT_FALSE(shownWidgets(path).empty()) << "No widget " << path << " is shown";
    gui::Widget* widget = widgetInSight(path, index);
    ASSERT_NE(widget, nullptr) << "The widget " << path << " is off screen";
    tapWidget(*widget);
}

void Stage::tapWidget(gui::Widget& widget)
{
    // The tap may remove the widget from the scene, yet the messages below still read its name.
    const Ref<gui::Widget> aim = &widget;
    ASSERT_TRUE(isInSight(widget)) << "The widget " << widget.name() << " is off screen";
    const Point point = middleOf(widget);
    const Ref<gui::Root> root = ancestorOf<gui::Root>(widget);
    // Asked before the press, since the tap itself may change what lies under the point.
    const Ref<gui::Widget> taker = root ? root->widgetAt(point) : nullptr;

    press(point);
    const bool reached = taker && taker->isHeld();
    // Lifted before the checks, which return on failure and would otherwise leave the finger down.
    lift(point);

    ASSERT_TRUE(taker) << "The widget " << widget.name() << " takes no touches";
    ASSERT_TRUE(standsFor(*taker, widget))
        << "The touch for " << widget.name() << " went to the widget " << taker->name();
    ASSERT_TRUE(reached) << "The touch for " << widget.name() << " did not reach its GUI root";
}

void Stage::scrollTo(gui::Widget& widget)
{
    if (auto* view = ancestorOf<gui::ScrollPanel>(widget)) {
        const Point offset = view->offset();
        // With the view's centre at y 200 and the widget's middle at y 50, the offset grows by
        // 150.
        view->jumpTo(offset + view->localBounds().centre() - view->toLocal(middleOf(widget)));
    }
    step();
}

} // namespace test
