/*
 * Turns a finger's place along the bar into a whole percentage, and draws the thumb and the trail
 * from that number. percent_ stays within 0 and 100 whether touched() or setPercent() writes it,
 * but only touched() tells the listener.
 */
#include "engine/gui/slider.h"

#include <algorithm>
#include <cmath>

namespace engine::gui {
namespace {

/// Bars are drawn thinner than a finger can hit.
constexpr float kLeastTouchThickness = 44;

} // namespace

Slider::Slider() : Widget(Origin::Anchor)
{
    setTouchEnabled(true);
    bar_.slice = Margin{};
}

void Slider::setBarPicture(std::string_view file)
{
    bar_.load(file);
    if (size() == Size{})
        setSize(bar_.size());
}

void Slider::setThumbPictures(std::string_view normal, std::string_view pressed)
{
    thumb_.load(normal);
    pressedThumb_.load(pressed);
}

void Slider::setTrailPicture(std::string_view file, float inset)
{
    trail_.load(file);
    const float end = trail_.size().height / 2;
    trail_.slice = Margin{end, 0, end, 0};
    trailInset_ = inset;
}

void Slider::setPercent(int percent)
{
    // A value that arrives while the finger holds on is dropped, not kept for later.
    if (!isHeld())
        percent_ = std::clamp(percent, 0, 100);
}

Rect Slider::touchArea() const
{
    // Half a thumb wider at each end, so that the thumb can be taken by its outer half at 0 and
    // 100. A bar of 200 by 10 with a thumb of 30 by 30 gives 230 by 44.
    const Size area{size().width + thumb_.size().width,
                    std::max({size().height, thumb_.size().height, kLeastTouchThickness})};
    return Rect::of(localBounds().centre() - area.centre(), area);
}

void Slider::touched(Event event, const Touch& touch)
{
    if ((event != Event::Began && event != Event::Moved) || size().width <= 0)
        return;
    // Local x does not start at 0, as the origin is the anchor. On a bar 200 wide, anchored at its
    // centre, x = -50 gives (-50 + 100) / 200, or 25 percent.
    const float share = std::clamp((toLocal(touch.location).x - localBounds().x) / size().width, 0.0f, 1.0f);
    const auto percent = static_cast<int>(std::lround(share * 100));
    if (std::exchange(percent_, percent) != percent)
        notify(percentListener_, Event::Moved);
}

void Slider::draw()
{
    const Rect bar = localBounds();
    bar_.draw(bar, shownColor());

    const Picture& thumb = isHeld() && !pressedThumb_.isEmpty() ? pressedThumb_ : thumb_;
    const Point centre{bar.x + bar.width * static_cast<float>(percent_) / 100, bar.centre().y};
    if (!trail_.isEmpty()) {
        // It reaches under the thumb, and never gets shorter than its own two ends, which the thumb hides at 0.
        const float height = bar.height - 2 * trailInset_;
        // With a bar of 200 by 20 and an inset of 2, 50 percent gives 100 - 2 = 98; 0 percent
        // would give -2, so the height of 16 is used.
        const float width = std::max(centre.x - bar.x - trailInset_, height);
        trail_.draw({bar.x + trailInset_, bar.y + trailInset_, width, height}, shownColor());
    }
    thumb.draw(Rect::of(centre - thumb.size().centre(), thumb.size()), shownColor());
}

} // namespace engine::gui
