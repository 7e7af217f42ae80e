#pragma once

#include "game/scene/base/home/touch_trail.h"
#include "game/ui/widgets.h"

namespace velorn {

/// The home screen's drawer of buttons, which its handles pull in from the left edge by a tap, a drag or a flick. It
/// starts closed.
class SlidingPanel {
public:
    /// Takes over the touches of "inOutButton" and "inOutButton2" in the panel.
    explicit SlidingPanel(Widget& panel);
    SlidingPanel(const SlidingPanel&) = delete;
    SlidingPanel& operator=(const SlidingPanel&) = delete;

private:
    void touchEvent(const Widget& handle, gui::Event event);
    void slide(bool open, float easeRate);

    Widget& panel_;
    TouchTrail trail_;
    bool open_ = false;
};

} // namespace velorn
