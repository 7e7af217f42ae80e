/*
 * Slides a row of menu buttons under a finger or by arrow presses and settles it on a whole
 * button. Panel touches go to touchEvent, which drags through setOffset and on release either
 * looks for a tapped button or passes the choice of indexAfterDrag to moveTo. The arrows call
 * moveTo with a neighbouring index. offset_ holds where the strip is now, while index_ decides
 * which arrows lead on.
 */
#include "game/scene/base/unit/menu_strip.h"

#include "engine/action/actions.h"
#include "game/platform/vn_audio_controller.h"
#include "game/platform/vn_device.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

namespace action = engine::action;

constexpr int kPitch = 196;
constexpr int kShownButtons = 3;
constexpr float kTapReach = 8;
constexpr float kFlickStep = 12;
constexpr float kSecondsPerButton = 0.5f;
constexpr float kEaseRate = 1.5f;
// The arrows are named after the way that the strip moves.
constexpr std::string_view kOnwardArrow = "menuLeftButton";
constexpr std::string_view kBackArrow = "menuRightButton";

} // namespace

MenuStrip::MenuStrip(Widget* layout, std::vector<Entry> entries) : layout_(layout), entries_(std::move(entries))
{
    panel_ = onTouch(layout, "menuButtonPanel", [this](Widget*, gui::Event event) { touchEvent(event); });
    // Without the panel the arrows stay unwired too, so no callback can reach the methods that use
    // panel_ unchecked.
    if (!panel_)
        return;
    onRelease(layout, kOnwardArrow, [this] { moveTo(index_ + 1); });
    onRelease(layout, kBackArrow, [this] { moveTo(index_ - 1); });
    setOffset(0);
    refreshArrows(true);
}

int MenuStrip::lastIndex() const
{
    // With 5 entries the last index is 2, which shows buttons 2 to 4; with 3 or fewer it is 0 and
    // the strip cannot move.
    return std::max(0, static_cast<int>(entries_.size()) - kShownButtons);
}

void MenuStrip::touchEvent(gui::Event event)
{
    if (event == gui::Event::Began) {
        panel_->stopAllActions();
        older_ = newer_ = panel_->touchStart();
    } else if (event == gui::Event::Moved) {
        // Half of the way over two moves, which evens out a shaky finger.
        const engine::Point point = panel_->touchMove();
        setOffset(offset_ - (point.x - older_.x) / VnDevice::getScreenScaleWidthFit() / 2);
        older_ = std::exchange(newer_, point);
        index_ = std::min(static_cast<int>(offset_) / kPitch, lastIndex());
    } else {
        index_ = std::min(static_cast<int>(offset_) / kPitch, lastIndex());
        // A finger that slid off the strip lets go where it was two moves before.
        const engine::Point end = event == gui::Event::Ended ? panel_->touchEnd() : older_;
        if (std::abs(end.x - panel_->touchStart().x) / VnDevice::getScreenScaleWidthFit() <= kTapReach)
            tap(end);
        else
            moveTo(indexAfterDrag());
    }
}

void MenuStrip::tap(engine::Point point)
{
    for (const Entry& entry : entries_) {
        const Widget* button = panel_->find(entry.button);
        if (button && button->localBounds().contains(button->toLocal(point))) {
            playSound(VnSeId::Decide);
            entry.action();
            return;
        }
    }
}

int MenuStrip::indexAfterDrag() const
{
    const int offset = static_cast<int>(offset_);
    const float lastStep = (newer_.x - older_.x) / VnDevice::getScreenScaleWidthFit();
    // A quick last step decides by its direction, a slow one by the nearer button. At offset 250
    // the strip is 54 past button 1, so a slow release returns to 1 and a flick to the left goes
    // on to 2.
    const bool goesOn = std::abs(lastStep) >= kFlickStep ? lastStep < 0 : offset % kPitch >= kPitch / 2;
    return offset / kPitch + (goesOn ? 1 : 0);
}

void MenuStrip::moveTo(int index)
{
    index_ = std::clamp(index, 0, lastIndex());
    const float from = offset_;
    const auto to = static_cast<float>(index_ * kPitch);
    const auto slide = [this, from, to](engine::Node&, float share) { setOffset(std::lerp(from, to, share)); };
    refreshArrows(false);
    // This also drops the closing call of a slide still under way, which would otherwise make the
    // arrows live during the new one. The time follows the distance: 196 takes 0.5 seconds, 98
    // half of that.
    panel_->stopAllActions();
    panel_->runAction(action::sequence({
        action::eased(engine::ease::inOut(kEaseRate),
                      action::tween(kSecondsPerButton * std::abs(to - from) / kPitch, slide)),
        action::call([this] { refreshArrows(true); }),
    }));
}

void MenuStrip::setOffset(float offset)
{
    offset_ = std::clamp(offset, 0.0f, static_cast<float>(lastIndex() * kPitch));
    float x = -offset_;
    for (const Entry& entry : entries_) {
        if (Widget* button = panel_->find(entry.button))
            button->setX(x);
        // A button that the panel lacks still takes up its place, so the positions keep matching
        // index_.
        x += kPitch;
    }
}

void MenuStrip::refreshArrows(bool resting)
{
    const auto refresh = [&](std::string_view name, bool leadsOn) {
        Widget* arrow = setTouchable(layout_, name, resting && leadsOn);
        if (resting)
            showWidget(arrow, {}, leadsOn);
    };
    refresh(kOnwardArrow, index_ < lastIndex());
    refresh(kBackArrow, index_ > 0);
}

} // namespace velorn
