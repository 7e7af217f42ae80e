#pragma once

#include "engine/gui/picture.h"

namespace engine::gui {

/// A picture that fills the widget from the left, up to a percentage. A sliced picture stretches; another is cut off.
class LoadingBar : public Widget {
public:
    LoadingBar() : Widget(Origin::Anchor) {}
    LoadingBar(const LoadingBar&) = default;

    /// A bar that has no size yet takes that of the picture.
    void setPicture(std::string_view file);
    void setSlice(std::optional<Margin> borders) { picture_.slice = borders; }
    /// Fills from the right.
    void setReversed(bool reversed) { reversed_ = reversed; }

    int percent() const { return percent_; }
    /// Kept within 0 to 100.
    void setPercent(int percent);

protected:
    Widget* copy() const override { return make<LoadingBar>(*this); }
    void draw() override;

private:
    Picture picture_;
    int percent_ = 100;
    bool reversed_ = false;
};

} // namespace engine::gui
