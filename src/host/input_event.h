#pragma once

#include "engine/base/geometry.h"

#include <string>

namespace host {

/// Something that the player did, free of the window system's terms.
struct InputEvent {
    enum class Kind {
        Press,
        Move,
        Lift,
        Wheel,
        Back,
        Text,        ///< `text` was typed or pasted, or the input method finished it.
        Composition, ///< `text` is what the input method is still working on.
        EditKey,
    };
    enum class Key { None, Backspace, Delete, Left, Right, Home, End, Enter };

    Kind kind;
    /// Of a touch or the wheel, in design points.
    engine::Point location;
    int finger = 0;
    /// Notches of the wheel, positive away from the player.
    float notches = 0;
    std::string text;
    Key key = Key::None;

    bool isTouch() const { return kind == Kind::Press || kind == Kind::Move || kind == Kind::Lift; }
};

} // namespace host
