#pragma once

#include "engine/base/geometry.h"

#include <optional>

namespace engine {

enum class ScrollDirection { Horizontal, Vertical, Both };

/// How scrolled content follows a finger, coasts, springs back and glides.
///
/// An offset is where the content's lower left corner lies in the view. So y is the view's height minus the content's
/// when the top shows, and 0 when the bottom does.
class ScrollMotion {
public:
    ScrollDirection direction = ScrollDirection::Vertical;
    /// Whether the content may be pulled past its ends.
    bool bounces = true;

    /// The offsets at which the content fills the view. Content that is smaller stays at the top left.
    static Rect rangeOf(Size view, Size content);
    static Point clamp(Point offset, Rect range);
    /// Without the part across the direction.
    Point along(Point movement) const;

    /// A finger comes down, which ends all movement.
    void hold();
    bool isHeld() const { return held_; }
    Point drag(Point offset, Point movement, Rect range);
    /// The finger lifts; with `coasts` the content keeps its speed.
    void release(bool coasts);
    /// A glide is steady, or slows down towards its end.
    void glide(Point from, Point to, float seconds, bool slowsDown);
    void stop();

    /// The offset one frame later.
    Point step(Point offset, Rect range, float seconds);
    /// Whether step() has nothing more to do.
    bool isAtRest(Point offset, Rect range) const;

private:
    struct Glide {
        Point from;
        Point to;
        float seconds = 0;
        bool slowsDown = false;
        float elapsed = 0;
    };

    void coast(float& offset, float& speed, float lowest, float highest, float seconds) const;

    bool held_ = false;
    Point draggedThisFrame_;
    /// In points a second.
    Point speed_;
    std::optional<Glide> glide_;
};

} // namespace engine
