/*
 * Maps the frame's vertical scroll offset to a slider's percentage and passes the slider's own
 * changes to a callback. The stored content length decides both whether the slider shows and how
 * offsets scale.
 */
#include "game/ui/scroll/vn_scroll_frame_indicator.h"

#include "game/ui/scroll/list_slider.h"
#include "game/ui/widget/vn_slider.h"

#include <cmath>

namespace velorn {
namespace {

constexpr float kSliderThickness = 13;

} // namespace

VnScrollFrameIndicator::VnScrollFrameIndicator(float viewLength, float contentLength,
                                               std::function<void(int percent)> onSlide)
    : contentLength_(contentLength)
{
    setAnchor({});
    setVisible(false);
    // The size must be set before the slider is made, which takes its length and centre from it.
    setSize({kSliderThickness, viewLength});
    createVerticalSprites(std::move(onSlide));
}

void VnScrollFrameIndicator::createVerticalSprites(std::function<void(int percent)> onSlide)
{
    slider_ = createListSlider(size().height);
    // Changes only the thickness; the length that createListSlider chose is kept.
    slider_->setSizeReverce({kSliderThickness, slider_->getSizeReverce().height});
    slider_->setPosition(size().centre());
    slider_->setPercentListener([this, onSlide = std::move(onSlide)](engine::gui::Widget*, engine::gui::Event) {
        onSlide(slider_->percent());
    });
    addWidget(slider_);
}

void VnScrollFrameIndicator::enableSlider(bool enabled)
{
    slider_->setEnabled(enabled);
}

// Has to be called after setContentLength, which only stores the number.
void VnScrollFrameIndicator::correctIndivatorVisible()
{
    const bool needed = size().height <= contentLength_;
    setVisible(needed);
    enableSlider(needed);
}

// The offset runs from -range at the top to 0 at the bottom. With a content of 500 and a view of
// 300, -200 gives 0 percent and -50 gives 75. Offsets below -range, pulled past the top, are
// ignored.
void VnScrollFrameIndicator::setScrollOffset(float offset)
{
    const float range = contentLength_ - size().height;
    // A content exactly as long as the view has no range to divide by; its thumb stays where it is.
    if (contentLength_ > 0 && range != 0 && range + offset >= 0)
        slider_->setPercent(static_cast<int>(std::abs(offset / range * 100 + 100)));
}

} // namespace velorn
