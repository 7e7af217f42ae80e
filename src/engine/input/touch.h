#pragma once

#include "engine/base/geometry.h"

#include <span>

namespace engine {

/// One finger on the screen. All points are in world space.
struct Touch {
    int id = 0;
    Point location;
    Point previous; ///< Where it was before its last move.
    Point start;

    Point delta() const { return location - previous; }
};

enum class TouchMode {
    AllAtOnce, ///< Hears of every touch that nobody swallowed, through the `touches...` handlers.
    OneByOne,  ///< Is offered each new touch in the order of priority, and hears more only of those it claims.
};

class TouchListener {
public:
    /// Answers whether the listener claims the touch.
    virtual bool touchBegan(const Touch& /*touch*/) { return false; }
    virtual void touchMoved(const Touch& /*touch*/) {}
    virtual void touchEnded(const Touch& /*touch*/) {}
    virtual void touchCancelled(const Touch& /*touch*/) {}
    /// The listener was unregistered while it held this touch, and will hear no more of it. It should forget the touch
    /// without acting on it.
    virtual void touchLost(const Touch& /*touch*/) {}

    virtual void touchesBegan(std::span<const Touch> /*touches*/) {}
    virtual void touchesMoved(std::span<const Touch> /*touches*/) {}
    virtual void touchesEnded(std::span<const Touch> /*touches*/) {}
    virtual void touchesCancelled(std::span<const Touch> /*touches*/) {}

protected:
    ~TouchListener() = default;
};

} // namespace engine
