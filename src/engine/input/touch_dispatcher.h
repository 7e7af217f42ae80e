#pragma once

#include "engine/input/touch.h"

#include <memory>
#include <vector>

namespace engine {

/// Hands touches to listeners: first to the one-by-one listeners, lowest priority first and among equals the one
/// registered last, then to the all-at-once ones. Handlers may register and unregister anyone; a listener registered
/// during a dispatch is not part of it.
class TouchDispatcher {
public:
    struct Options {
        TouchMode mode = TouchMode::OneByOne;
        int priority = 0;
        bool swallows = true; ///< A touch that the listener claims reaches nobody behind it.
    };

    static TouchDispatcher& instance();

    /// Registering a listener again changes its options; it keeps the touches that it holds.
    void add(TouchListener& listener, Options options);
    void remove(TouchListener& listener);

    /// While off, new touches are ignored; switching off cancels those in progress.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // What the window reports, in world space.
    void press(int id, Point location);
    /// Moves are gathered: only the last one before deliverMoves() or the release is heard.
    void move(int id, Point location);
    void lift(int id, Point location);
    void cancelAll();

    /// The director calls this once a frame.
    void deliverMoves();

    /// The listeners that hold a finger, foremost first.
    std::vector<TouchListener*> holders(int id) const;

private:
    struct Registration;
    struct Finger;
    using Registrations = std::vector<std::shared_ptr<Registration>>;
    using OneByOneHandler = void (TouchListener::*)(const Touch&);
    using AllAtOnceHandler = void (TouchListener::*)(std::span<const Touch>);

    std::shared_ptr<Finger> findFinger(int id) const;
    void deliverMove(Finger& finger);
    void finish(const std::shared_ptr<Finger>& finger, OneByOneHandler oneByOne, AllAtOnceHandler allAtOnce);
    void deliver(const Finger& finger, OneByOneHandler oneByOne, AllAtOnceHandler allAtOnce);
    void tellAllAtOnce(const Touch& touch, AllAtOnceHandler handler, const Registrations& registrations);

    Registrations registrations_;
    std::vector<std::shared_ptr<Finger>> fingers_;
    bool enabled_ = true;
};

} // namespace engine
