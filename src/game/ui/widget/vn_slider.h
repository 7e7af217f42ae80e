#pragma once

#include "engine/gui/slider.h"

namespace velorn {

/// The upright slider beside a list: 0 percent is at the top. It is positioned by its centre.
class VnSlider : public engine::gui::Slider {
public:
    static VnSlider* create() { return engine::make<VnSlider>(); }

    /// Gives it the game's pictures and the usual size, and stands it up.
    void setup();

    /// The size as it is seen: thickness by length.
    engine::Size getSizeReverce() const { return {size().height, size().width}; }
    void setSizeReverce(engine::Size seen) { setSize({seen.height, seen.width}); }

protected:
    Widget* copy() const override { return engine::make<VnSlider>(*this); }
};

} // namespace velorn
