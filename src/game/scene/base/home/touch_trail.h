#pragma once

#include "engine/gui/widget.h"

#include <optional>

namespace velorn {

/// Follows one finger across a widget from side to side, in design points.
class TouchTrail {
public:
    struct Step {
        float x = 0;
        /// Where the event before this one was, and the one before that.
        float previous = 0;
        float earlier = 0;
        /// From where the touch began.
        float distance = 0;
        /// The moves so far, this one included.
        int moves = 0;
        bool released = false;
    };

    /// None for the beginning of a touch, and for an event of a touch that did not begin here. A touch that is
    /// cancelled counts as released where it was two events ago.
    std::optional<Step> follow(const engine::gui::Widget& widget, engine::gui::Event event);

private:
    float start_ = 0;
    float previous_ = 0;
    float earlier_ = 0;
    int moves_ = 0;
    bool touched_ = false;
};

} // namespace velorn
