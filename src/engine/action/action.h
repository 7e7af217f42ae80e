#pragma once

#include "engine/base/object.h"

namespace engine {

class Node;

/// Something that happens to a node over time. Make one with the functions of "engine/action/actions.h".
///
/// An action can be run again and again, but on one node at a time.
class Action : public Object {
public:
    /// One run of an action on a node.
    struct Run {
        Node& node;
        /// Set when the run is stopped, perhaps by one of its own steps; the steps after that one are left out.
        bool stopped = false;
    };

    explicit Action(float seconds) : duration_(seconds > 0 ? seconds : 0) {}

    float duration() const { return duration_; }

    /// Notes how things stand at the start.
    virtual void begin(Run& /*run*/) {}
    /// Shows the state `seconds` after the start. A run that finishes is given its
    /// duration as its last time.
    virtual void seek(Run& run, double seconds) = 0;

private:
    float duration_;
};

} // namespace engine
