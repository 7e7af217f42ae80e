#pragma once

#include "engine/base/geometry.h"

namespace host {

/// Plays turns of the mouse wheel to the touch dispatcher as two fingers that spread or close around the pointer.
class WheelPinch {
public:
    /// Positive notches spread the fingers.
    void turn(engine::Point pointer, float notches);
    /// Moves the fingers on by one frame.
    void update();
    /// Takes the fingers away. They are cancelled, not lifted, so that they press nothing that lies under them.
    void stop();

private:
    engine::Point fingerPlace(int finger) const;

    bool active_ = false;
    engine::Point centre_;
    /// From the centre to each finger.
    float reach_ = 0;
    float wantedReach_ = 0;
};

} // namespace host
