/*
 * Judges from the last few positions of a touch whether it was a flick, and draws the dots that
 * show the current page.
 */
#include "game/ui/paging.h"

#include "engine/gui/image_view.h"

#include <cmath>
#include <utility>

namespace velorn {
namespace {

constexpr float kShortestFlick = 15;
constexpr float kDotPitch = 40;

} // namespace

void PageFlick::follow(const Widget& sender, gui::Event event)
{
    if (event == gui::Event::Began) {
        // Equal positions make every distance 0, so nothing of the former touch counts.
        start_ = older_ = previous_ = last_ = sender.touchStart().x;
        moves_ = 0;
    } else if (event == gui::Event::Moved) {
        // A touch from 100 over 90 to 70 leaves 100, 90 and 70 here, and speed() gives -20.
        older_ = std::exchange(previous_, std::exchange(last_, sender.touchMove().x));
        ++moves_;
    }
}

float PageFlick::speed() const
{
    const float latest = last_ - previous_;
    const float before = previous_ - older_;
    return std::abs(latest) >= std::abs(before) ? latest : before;
}

int PageFlick::pagesFor(float movement, float reach) const
{
    // Both limits count as no flick: a distance of exactly `reach`, or a movement of exactly 15.
    if (std::abs(distance()) >= reach || std::abs(movement) <= kShortestFlick)
        return 0;
    return movement < 0 ? 1 : -1;
}

void showPageDots(Widget* holder, int pageCount, int currentPage)
{
    if (!holder)
        return;
    holder->removeAllWidgets();
    for (int page = 0; page < pageCount; ++page) {
        auto* dot = engine::make<gui::ImageView>(page == currentPage ? "BaseLayout/GUI/slider_bar_button_on.qvp"
                                                                     : "BaseLayout/GUI/slider_bar_button.qvp");
        // Three dots stand at -40, 0 and 40 from the centre, two at -20 and 20.
        const float fromMiddle = static_cast<float>(2 * page + 1 - pageCount) / 2;
        dot->setPosition(holder->localBounds().centre() + engine::Point{fromMiddle * kDotPitch, 0});
        holder->addChild(dot);
    }
}

} // namespace velorn
