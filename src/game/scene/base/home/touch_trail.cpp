/*
 * Remembers the last two places of a touch, so that its users can tell drags, flicks and taps
 * apart without keeping their own history.
 */
#include "game/scene/base/home/touch_trail.h"

#include "game/platform/vn_device.h"

#include <cmath>
#include <utility>

namespace velorn {

std::optional<TouchTrail::Step> TouchTrail::follow(const engine::gui::Widget& widget, engine::gui::Event event)
{
    using engine::gui::Event;
    const float fit = VnDevice::getScreenScaleWidthFit();
    if (event == Event::Began) {
        // With all three equal, the first move is measured from the start.
        start_ = previous_ = earlier_ = widget.touchStart().x / fit;
        moves_ = 0;
        touched_ = true;
        return std::nullopt;
    }
    if (!touched_)
        return std::nullopt;

    // Stays so for a cancelled touch, whose pull from `earlier` is thus 0.
    float x = earlier_;
    if (event == Event::Moved) {
        x = widget.touchMove().x / fit;
        ++moves_;
    } else if (event == Event::Ended) {
        x = widget.touchEnd().x / fit;
    }
    touched_ = event == Event::Moved;
    const Step step{x, previous_, earlier_, std::abs(x - start_), moves_, !touched_};
    earlier_ = std::exchange(previous_, x);
    return step;
}

} // namespace velorn
