/*
 * Turns raw finger reports into handler calls. A press creates a Finger and settles who holds it,
 * move() only records a position for deliverMoves() or lift() to deliver, and lift() or
 * cancelAll() ends the finger. Registrations and fingers are shared pointers and the loops walk
 * copies, so handlers may change both lists in mid-dispatch. A null `listener` or a cleared `down`
 * tells loops further up the stack what has changed.
 */
#include "engine/input/touch_dispatcher.h"

#include <algorithm>
#include <utility>

namespace engine {

// Shared by the list, the holders of fingers and the copies being walked, so clearing `listener`
// shows in all of them at once.
struct TouchDispatcher::Registration {
    TouchListener* listener; ///< None once it is unregistered.
    Options options;
};

struct TouchDispatcher::Finger {
    Touch touch;
    // The window's latest position; it differs from touch.location while a move waits to be
    // delivered.
    Point reported;
    Registrations holders;
    // Stays set even if the listener that swallowed the touch is unregistered, so all-at-once
    // listeners hear none of its later events.
    bool swallowed = false;
    bool down = true;
};

TouchDispatcher& TouchDispatcher::instance()
{
    // Never destroyed: listeners unregister while the process exits.
    static auto* dispatcher = new TouchDispatcher;
    return *dispatcher;
}

void TouchDispatcher::add(TouchListener& listener, Options options)
{
    std::shared_ptr<Registration> registration;
    if (const auto present = std::ranges::find(registrations_, &listener, &Registration::listener);
        present != registrations_.end()) {
        // Reusing the object matters: fingers refer to the registration, so a new one would cut
        // the listener off from touches it holds.
        registration = *present;
        registrations_.erase(present);
        registration->options = options;
    } else {
        registration = std::make_shared<Registration>(Registration{&listener, options});
    }
    // Finds the first entry whose priority is not lower, which puts a newcomer ahead of its
    // equals: among 0, 5, 5 a new 5 goes to index 1.
    const auto place = std::ranges::lower_bound(registrations_, options.priority, {},
                                                [](const auto& other) { return other->options.priority; });
    registrations_.insert(place, std::move(registration));
}

void TouchDispatcher::remove(TouchListener& listener)
{
    const auto present = std::ranges::find(registrations_, &listener, &Registration::listener);
    if (present == registrations_.end())
        return;
    // This pointer keeps the registration alive past the erase, to be matched against each
    // finger's holders.
    const auto registration = std::move(*present);
    registration->listener = nullptr;
    registrations_.erase(present);
    for (const auto& finger : std::vector(fingers_)) {
        if (std::erase(finger->holders, registration) > 0)
            listener.touchLost(finger->touch);
    }
}

void TouchDispatcher::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (!enabled)
        cancelAll();
}

void TouchDispatcher::press(int id, Point location)
{
    if (!enabled_ || findFinger(id))
        return;
    const auto finger = std::make_shared<Finger>(Finger{{id, location, location, location}, location});
    fingers_.push_back(finger);

    const Registrations registrations = registrations_;
    for (const auto& registration : registrations) {
        TouchListener* listener = registration->listener;
        if (!listener || registration->options.mode != TouchMode::OneByOne || !listener->touchBegan(finger->touch))
            continue;
        // During touchBegan() the listener may have been unregistered or the finger ended. It was
        // not yet a holder, so neither remove() nor finish() could tell it; touchLost() does so
        // here.
        if (registration->listener && finger->down)
            finger->holders.push_back(registration);
        else
            listener->touchLost(finger->touch);
        if (registration->options.swallows) {
            finger->swallowed = true;
            return;
        }
    }
    tellAllAtOnce(finger->touch, &TouchListener::touchesBegan, registrations);
}

void TouchDispatcher::move(int id, Point location)
{
    if (const auto finger = findFinger(id))
        finger->reported = location;
}

void TouchDispatcher::lift(int id, Point location)
{
    const auto finger = findFinger(id);
    if (!finger)
        return;
    // A release at a new point is heard as a move first: from (10, 10) to (12, 10), holders get
    // touchMoved() with a delta of (2, 0), then touchEnded().
    finger->reported = location;
    deliverMove(*finger);
    finish(finger, &TouchListener::touchEnded, &TouchListener::touchesEnded);
}

void TouchDispatcher::cancelAll()
{
    for (const auto& finger : std::vector(fingers_))
        finish(finger, &TouchListener::touchCancelled, &TouchListener::touchesCancelled);
}

void TouchDispatcher::deliverMoves()
{
    for (const auto& finger : std::vector(fingers_))
        deliverMove(*finger);
}

std::vector<TouchListener*> TouchDispatcher::holders(int id) const
{
    std::vector<TouchListener*> listeners;
    if (const auto finger = findFinger(id)) {
        for (const auto& holder : finger->holders)
            listeners.push_back(holder->listener);
    }
    return listeners;
}

std::shared_ptr<TouchDispatcher::Finger> TouchDispatcher::findFinger(int id) const
{
    const auto finger = std::ranges::find(fingers_, id, [](const auto& other) { return other->touch.id; });
    return finger == fingers_.end() ? nullptr : *finger;
}

void TouchDispatcher::deliverMove(Finger& finger)
{
    if (!finger.down || finger.reported == finger.touch.location)
        return;
    finger.touch.previous = std::exchange(finger.touch.location, finger.reported);
    deliver(finger, &TouchListener::touchMoved, &TouchListener::touchesMoved);
}

void TouchDispatcher::finish(const std::shared_ptr<Finger>& finger, OneByOneHandler oneByOne,
                             AllAtOnceHandler allAtOnce)
{
    // A handler may lift or cancel the same finger again; that nested call returns here, so no
    // holder hears two endings.
    if (!std::exchange(finger->down, false))
        return;
    // The finger stays known meanwhile, so that a holder unregistered before its turn is told that it lost the touch.
    while (!finger->holders.empty()) {
        TouchListener* holder = finger->holders.front()->listener;
        // Taken out before the call, so a holder that unregisters in its own end handler does not
        // get touchLost() as well.
        finger->holders.erase(finger->holders.begin());
        (holder->*oneByOne)(finger->touch);
    }
    std::erase(fingers_, finger);
    // No holders are left, so this reaches only the all-at-once listeners, and only if the touch
    // was not swallowed.
    deliver(*finger, oneByOne, allAtOnce);
}

void TouchDispatcher::deliver(const Finger& finger, OneByOneHandler oneByOne, AllAtOnceHandler allAtOnce)
{
    // Copied before the holders are called, so that a listener they register is left out of this
    // event.
    const Registrations registrations = registrations_;
    for (const auto& holder : Registrations(finger.holders)) {
        if (holder->listener && finger.down)
            (holder->listener->*oneByOne)(finger.touch);
    }
    if (!finger.swallowed)
        tellAllAtOnce(finger.touch, allAtOnce, registrations);
}

void TouchDispatcher::tellAllAtOnce(const Touch& touch, AllAtOnceHandler handler, const Registrations& registrations)
{
    for (const auto& registration : registrations) {
        if (registration->listener && registration->options.mode == TouchMode::AllAtOnce)
            (registration->listener->*handler)({&touch, 1});
    }
}

} // namespace engine
