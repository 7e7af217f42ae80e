#pragma once

#include "engine/gui/picture.h"

namespace engine::gui {

/// A thumb that is dragged along a bar, from 0 percent at its left end to 100 at its right. It may be rotated.
class Slider : public Widget {
public:
    Slider();
    Slider(const Slider&) = default;

    /// A slider that has no size yet takes that of the picture.
    void setBarPicture(std::string_view file);
    /// The bar is sliced in thirds unless told otherwise.
    void setSlice(std::optional<Margin> borders) { bar_.slice = borders; }
    void setThumbPictures(std::string_view normal, std::string_view pressed = {});
    /// The filled part of the track, from its left end to the thumb, inset by `inset` from the track's edges. Its
    /// ends keep their shape: a picture as tall as the fill is sliced by half its height at each side.
    void setTrailPicture(std::string_view file, float inset);

    int percent() const { return percent_; }
    /// Tells nobody. While a finger holds the thumb, the finger wins.
    void setPercent(int percent);
    /// Hears, as Event::Moved, of each change that a finger makes.
    void setPercentListener(Listener listener) { percentListener_ = std::move(listener); }

protected:
    Widget* copy() const override { return make<Slider>(*this); }
    void draw() override;
    Rect touchArea() const override;
    void touched(Event event, const Touch& touch) override;
    bool keepsDrag() const override { return true; }

private:
    Picture bar_;
    Picture thumb_;
    Picture pressedThumb_;
    Picture trail_;
    float trailInset_ = 0;
    int percent_ = 0;
    Listener percentListener_;
};

} // namespace engine::gui
