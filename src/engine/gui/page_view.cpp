/*
 * Places pages side by side in slots as wide as the view and glides between them. Letting go of a
 * drag picks the nearest page, and all turns go through turnTo, which keeps the current index and
 * tells the listener.
 */
#include "engine/gui/page_view.h"

#include <algorithm>
#include <cmath>

namespace engine::gui {
namespace {

constexpr float kTurnSeconds = 0.25f;

} // namespace

PageView::PageView()
{
    setDirection(ScrollDirection::Horizontal);
    setInertia(false);
}

Widget* PageView::page(int index) const
{
    const std::vector<Widget*> all = pages();
    return index >= 0 && index < std::ssize(all) ? all[static_cast<std::size_t>(index)] : nullptr;
}

void PageView::scrollToPage(int index)
{
    turnTo(index, isRunning() ? kTurnSeconds : 0);
}

void PageView::turnTo(int index, float seconds)
{
    if (!page(index))
        return;
    glideTo({-static_cast<float>(index) * size().width, 0}, seconds, true);
    // The index changes before the listener is called, so currentPage() is already the new one
    // there.
    if (std::exchange(current_, index) != index)
        notify(turnListener_, Event::Ended);
}

void PageView::arrange()
{
    const std::vector<Widget*> all = pages();
    float left = 0;
    for (Widget* each : all) {
        const Point anchor{each->anchor().x * each->size().width, each->anchor().y * each->size().height};
        each->setPosition(Point{left, 0} + size().centre() - each->size().centre() + anchor);
        left += size().width;
    }
    setInnerSize({left, size().height});
    // Removed pages may leave the index too high. The inner max keeps the upper limit at 0 for an
    // empty view.
    current_ = std::clamp(current_, 0, std::max(0, static_cast<int>(all.size()) - 1));
}

void PageView::letGo()
{
    ScrollPanel::letGo();
    if (size().width <= 0 || pageCount() == 0)
        return;
    // A tap while a page is still sliding in must not send it back.
    const auto nearest = static_cast<int>(std::lround(-offset().x / size().width));
    // With a width of 300, an offset of -460 gives 1.53 and so page 2.
    const int target = wasDragged() ? std::clamp(nearest, 0, pageCount() - 1) : current_;
    scrollToPage(target);
}

} // namespace engine::gui
