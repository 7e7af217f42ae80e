/*
 * Moves a panel between two resting places, following the finger while it is down and choosing an
 * end when it lifts. TouchTrail supplies the finger's path, and slide() runs the animation and
 * records the new state on arrival.
 */
#include "game/scene/base/home/sliding_panel.h"

#include "engine/action/actions.h"
#include "engine/gui/button.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

using namespace engine::action;

constexpr float kTravel = 131;
constexpr float kTravelSeconds = 0.2f;
// The pull is taken over two events, so half of it is the average for one: a steady 10 points an
// event moves the panel by 10.
constexpr float kDragShare = 0.5f;
constexpr float kFlickStep = 10;
constexpr float kTapSlack = 10;
constexpr int kTapMoves = 2;
constexpr float kDragEaseRate = 1;
constexpr float kTapEaseRate = 1.5f;

constexpr float restingPlace(bool open)
{
    return open ? 0 : -kTravel;
}

} // namespace

SlidingPanel::SlidingPanel(Widget& panel) : panel_(panel)
{
    panel_.setX(restingPlace(open_));
    // The handlers hold `this`, so the object must live for as long as they can be called.
    for (const std::string_view handle : {"inOutButton", "inOutButton2"})
        onTouch(&panel_, handle, [this](Widget* sender, gui::Event event) { touchEvent(*sender, event); });
}

void SlidingPanel::touchEvent(const Widget& handle, gui::Event event)
{
    const std::optional<TouchTrail::Step> step = trail_.follow(handle, event);
    if (!step)
        return;
    const float x = panel_.position().x;
    const float pull = (step->x - step->earlier) * kDragShare;

    // On release a flick is tried first, then a drag, which goes to the nearer end: a closed panel
    // let go at -60 opens, at -70 it closes again. What is left is a tap, which toggles.
    if (!step->released)
        panel_.setX(std::clamp(x + pull, -kTravel, 0.0f));
    else if (open_ ? pull < -kFlickStep : pull > kFlickStep)
        slide(!open_, kDragEaseRate);
    else if (step->moves > kTapMoves || step->distance >= kTapSlack)
        slide(std::abs(x - restingPlace(!open_)) < kTravel / 2 ? !open_ : open_, kDragEaseRate);
    else
        slide(!open_, kTapEaseRate);
}

void SlidingPanel::slide(bool open, float easeRate)
{
    const engine::Point goal{restingPlace(open), panel_.position().y};
    // Keeps the speed even: from halfway the slide takes 0.1 seconds.
    const float seconds = std::abs(goal.x - panel_.position().x) / kTravel * kTravelSeconds;
    const auto arrive = [this, open] {
        // Changes only on arrival; until then open_ tells where the slide began.
        open_ = open;
        setTouchable(&panel_, "blockPanel", false);
        if (auto* arrow = panel_.find<gui::Button>("inOutButton2"))
            arrow->setFlipped(open, false);
    };
    setTouchable(&panel_, "blockPanel", true);
    panel_.runAction(sequence({eased(engine::ease::out(easeRate), moveTo(seconds, goal)), call(arrive)}));
}

} // namespace velorn
