#pragma once

#include "host/host_options.h"
#include "host/input_event.h"

namespace host {

/// What the application's Java part does on a phone.
class JavaSide {
public:
    explicit JavaSide(const HostOptions& /*options*/) {}

    /// Before each frame: makes the calls back into the game that are due.
    void update() {}
    /// After each frame: draws the system's own views over the game.
    void draw() {}
    /// Whether one of those views took the event, which the game then does not get.
    bool handle(const InputEvent& /*event*/) { return false; }
    /// Whether work is going on in the background whose result a later update() delivers.
    bool isBusy() const { return false; }
};

} // namespace host
