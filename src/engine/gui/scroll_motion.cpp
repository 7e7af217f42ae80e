/*
 * Computes where scrolled content lies from drags, glides and coasting. drag() answers the new
 * offset at once and adds up the movement, which step() turns into a speed while the content is
 * held. After release() that speed carries the content on, with friction and a spring beyond the
 * ends. step() expects to be called once a frame, and isAtRest() tells when nothing is left to
 * move.
 */
#include "engine/gui/scroll_motion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// The share of a finger's movement that the content follows beyond an end.
constexpr float kOverPull = 0.4f;
/// The weight of the latest frame in the finger's speed.
constexpr float kSpeedSmoothing = 0.5f;
constexpr float kTopSpeed = 6000;
constexpr float kRestingSpeed = 20;
constexpr float kRestingDistance = 0.5f;
// Rates of exponential decay, by the second.
constexpr float kFriction = 3.5f;
constexpr float kFrictionBeyondEnd = 40;
constexpr float kSpring = 14;

} // namespace

// Content 500 high in a view of 300 may lie from y -200 to 0. Content 200 high is fixed at y 100,
// which keeps it at the top.
Rect ScrollMotion::rangeOf(Size view, Size content)
{
    const Size slack{std::max(0.0f, content.width - view.width), std::max(0.0f, content.height - view.height)};
    return Rect::of({-slack.width, view.height - content.height}, slack);
}

Point ScrollMotion::clamp(Point offset, Rect range)
{
    return {std::clamp(offset.x, range.x, range.right()), std::clamp(offset.y, range.y, range.top())};
}

Point ScrollMotion::along(Point movement) const
{
    return {direction == ScrollDirection::Vertical ? 0 : movement.x,
            direction == ScrollDirection::Horizontal ? 0 : movement.y};
}

void ScrollMotion::hold()
{
    stop();
    held_ = true;
}

Point ScrollMotion::drag(Point offset, Point movement, Rect range)
{
    glide_.reset();
    movement = along(movement);
    draggedThisFrame_ += movement;
    const Point inside = clamp(offset + movement, range);
    if (!bounces)
        return inside;
    // What happens beyond an end is damped; the rest is followed exactly.
    const Point withinRange = inside - clamp(offset, range);
    // With a highest offset of 0, moving from -10 by 30 follows 10 exactly and 20 at 0.4, which
    // ends at 8.
    return offset + withinRange + (movement - withinRange) * kOverPull;
}

void ScrollMotion::release(bool coasts)
{
    held_ = false;
    if (!coasts)
        speed_ = {};
    else if (speed_.length() > kTopSpeed)
        speed_ = speed_ * (kTopSpeed / speed_.length());
}

void ScrollMotion::glide(Point from, Point to, float seconds, bool slowsDown)
{
    // Must come first, since it also clears the glide.
    stop();
    glide_ = Glide{from, to, seconds, slowsDown};
}

void ScrollMotion::stop()
{
    speed_ = draggedThisFrame_ = {};
    glide_.reset();
}

Point ScrollMotion::step(Point offset, Rect range, float seconds)
{
    // The time is a divisor further down.
    if (seconds <= 0)
        return offset;
    if (glide_) {
        Glide& glide = *glide_;
        glide.elapsed += seconds;
        if (glide.elapsed >= glide.seconds) {
            // Copied before the reset, which destroys what `glide` refers to.
            const Point end = glide.to;
            glide_.reset();
            return end;
        }
        const float share = glide.elapsed / glide.seconds;
        // Slowing down covers three quarters of the way in half the time.
        return mix(glide.from, glide.to, glide.slowsDown ? share * (2 - share) : share);
    }
    if (held_) {
        // A frame without movement halves the speed, so a finger that rests before lifting hardly
        // throws the content.
        speed_ = mix(speed_, std::exchange(draggedThisFrame_, {}) / seconds, kSpeedSmoothing);
        return offset;
    }
    coast(offset.x, speed_.x, range.x, range.right(), seconds);
    coast(offset.y, speed_.y, range.y, range.top(), seconds);
    return offset;
}

void ScrollMotion::coast(float& offset, float& speed, float lowest, float highest, float seconds) const
{
    offset += speed * seconds;
    const float inside = std::clamp(offset, lowest, highest);
    const float beyond = bounces ? (offset - inside) * std::exp(-kSpring * seconds) : 0;
    speed *= std::exp(-(offset == inside ? kFriction : kFrictionBeyondEnd) * seconds);
    if (std::abs(speed) < kRestingSpeed)
        speed = 0;
    // Snapping to the end exactly lets the comparison in isAtRest() succeed.
    offset = std::abs(beyond) < kRestingDistance ? inside : inside + beyond;
}

bool ScrollMotion::isAtRest(Point offset, Rect range) const
{
    return !held_ && !glide_ && speed_ == Point{} && offset == clamp(offset, range);
}

} // namespace engine
