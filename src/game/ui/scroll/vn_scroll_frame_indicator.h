#pragma once

#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {

class VnSlider;

/// The slider beside a VnScrollFrame. It is a GUI root of its own, because the frame would clip it.
class VnScrollFrameIndicator : public VnUILayer {
public:
    /// Hidden at first. `onSlide` hears of each percentage that a finger sets.
    VnScrollFrameIndicator(float viewLength, float contentLength, std::function<void(int percent)> onSlide);

    VnSlider& slider() const { return *slider_; }
    void enableSlider(bool enabled);
    void setContentLength(engine::Size content) { contentLength_ = content.height; }
    /// Shows itself unless the content is shorter than the view.
    void correctIndivatorVisible();
    /// Moves the thumb to match the y of the frame's content offset.
    void setScrollOffset(float offset);

    bool touchBegan(const engine::Touch& touch) override { return isVisibleInTree() && VnUILayer::touchBegan(touch); }

private:
    /// The slider, 0.9 of the view long, in the middle of the indicator.
    void createVerticalSprites(std::function<void(int percent)> onSlide);

    VnSlider* slider_ = nullptr;
    float contentLength_;
};

} // namespace velorn
