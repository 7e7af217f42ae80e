/*
 * Keeps one duplicate-free list of borrowed pointers and calls the chosen handler on those still
 * registered when their turn comes.
 */
#include "engine/input/key_dispatcher.h"

#include <algorithm>

namespace engine {

KeyDispatcher& KeyDispatcher::instance()
{
    // Never destroyed: listeners unregister while the process exits.
    static auto* dispatcher = new KeyDispatcher;
    return *dispatcher;
}

void KeyDispatcher::add(KeyListener& listener)
{
    if (!contains(&listener))
        listeners_.push_back(&listener);
}

void KeyDispatcher::remove(KeyListener& listener)
{
    std::erase(listeners_, &listener);
}

bool KeyDispatcher::contains(const KeyListener* listener) const
{
    return std::ranges::find(listeners_, listener) != listeners_.end();
}

void KeyDispatcher::tellAll(void (KeyListener::*handler)())
{
    // The loop walks a copy because handlers may change the list; an entry removed meanwhile is
    // skipped without being dereferenced.
    for (KeyListener* listener : std::vector(listeners_)) {
        if (contains(listener))
            (listener->*handler)();
    }
}

} // namespace engine
