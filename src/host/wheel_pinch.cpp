/*
 * The first turn of the wheel presses two made-up fingers, and each update() moves them towards
 * the wanted reach. Further turns meanwhile change only that reach, so the centre stays where the
 * first one put it. Once the fingers have arrived they are cancelled, and the next turn starts
 * afresh.
 */
#include "host/wheel_pinch.h"

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace host {
namespace {

/// Apart from the numbers of real fingers.
constexpr std::array kFingers{-1, -2};
constexpr float kStartReach = 60;
constexpr float kLeastReach = 10;
constexpr float kMostReach = 360;
constexpr float kSpreadPerNotch = 1.15f;
constexpr float kEasingPerFrame = 0.4f;
constexpr float kArrived = 0.1f;

} // namespace

void WheelPinch::turn(engine::Point pointer, float notches)
{
    if (!active_) {
        const float width = engine::Director::instance().visibleSize().width;
        active_ = true;
        // Keeps both fingers' starting places within the width: a pointer at x 10 gives a centre
        // at 60.
        centre_ = {std::clamp(pointer.x, kStartReach, width - kStartReach), pointer.y};
        reach_ = wantedReach_ = kStartReach;
        for (const int finger : kFingers)
            engine::TouchDispatcher::instance().press(finger, fingerPlace(finger));
    }
    // One notch takes 60 to 69, and a notch back undoes it unless a limit cut in.
    wantedReach_ = std::clamp(wantedReach_ * std::pow(kSpreadPerNotch, notches), kLeastReach, kMostReach);
}

void WheelPinch::update()
{
    if (std::abs(wantedReach_ - reach_) < kArrived)
        stop();
    if (!active_)
        return;
    reach_ = engine::mix(reach_, wantedReach_, kEasingPerFrame);
    for (const int finger : kFingers)
        engine::TouchDispatcher::instance().move(finger, fingerPlace(finger));
}

void WheelPinch::stop()
{
    // With no pinch under way, the dispatcher's other touches must be left alone.
    if (active_)
        engine::TouchDispatcher::instance().cancelAll();
    active_ = false;
}

engine::Point WheelPinch::fingerPlace(int finger) const
{
    return centre_ + engine::Point{finger == kFingers.front() ? -reach_ : reach_, 0};
}

} // namespace host
