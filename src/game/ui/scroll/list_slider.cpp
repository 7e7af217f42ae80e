/*
 * Couples a scroll list with a slider through a listener on each side: scrolling sets the slider's
 * percentage, and moving the slider makes the list glide there.
 */
#include "game/ui/scroll/list_slider.h"

#include "engine/gui/scroll_panel.h"
#include "game/ui/widget/vn_slider.h"

#include <algorithm>

namespace velorn {
namespace {

namespace gui = engine::gui;

constexpr float kShareOfList = 0.9f;
constexpr float kGlideSeconds = 0.2f;

} // namespace

VnSlider* createListSlider(float listHeight)
{
    VnSlider* slider = VnSlider::create();
    slider->setup();
    slider->setTouchEnabled(true);
    // A list 400 high gets a slider of 360.
    slider->setSizeReverce({slider->getSizeReverce().width, listHeight * kShareOfList});
    return slider;
}

int scrolledPercent(gui::ScrollPanel& list)
{
    const float range = list.innerSize().height - list.size().height;
    if (range <= 0)
        return 0;
    // The offset runs from -range at the top to 0 at the bottom. With a range of 600, an offset of
    // -150 leaves a quarter below and gives 75. The clamp holds an offset beyond either end to 0
    // or 100.
    const float shareBelow = std::clamp(-list.offset().y / range, 0.0f, 1.0f);
    return 100 - static_cast<int>(shareBelow * 100);
}

void scrollToSlider(gui::ScrollPanel& list, const gui::Slider& slider)
{
    list.scrollToPercent(static_cast<float>(slider.percent()), kGlideSeconds);
}

void linkListAndSlider(gui::ScrollPanel& list, gui::Slider& slider)
{
    // Each listener holds its own widget by reference but the other one weakly, so either may go
    // first.
    list.setScrollListener([&list, follower = slider.weak()](gui::Widget*, gui::Event) {
        if (const auto widget = follower.lock())
            static_cast<gui::Slider&>(*widget).setPercent(scrolledPercent(list));
    });
    slider.setPercentListener([&slider, follower = list.weak()](gui::Widget*, gui::Event) {
        if (const auto widget = follower.lock())
            scrollToSlider(static_cast<gui::ScrollPanel&>(*widget), slider);
    });
}

VnSlider* addSliderBeside(gui::ScrollPanel& list, engine::Node& parent)
{
    constexpr float kOverlap = 16;
    const engine::Size size = list.size();
    VnSlider* slider = createListSlider(size.height);
    slider->setPosition(list.position() +
                        engine::Point{size.width + slider->getSizeReverce().width - kOverlap, size.height / 2});
    linkListAndSlider(list, *slider);
    parent.addChild(slider);
    return slider;
}

} // namespace velorn
