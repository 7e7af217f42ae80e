/*
 * Stacks the story's windows, with the newest at the top and earlier ones pushed down below it,
 * and lets the player pull the area up to read them. A window is tagged with the page it came on,
 * and counts as earlier once page_ has moved past its tag; dimming, removal, scrolling and the
 * release of letters all go by that. The area's own position is the story's level plus the scroll
 * offset. current_ is the window being written, and is null when there is none.
 */
#include "game/scene/demo/demo_message_area.h"

#include "engine/action/actions.h"
#include "game/tools/text_format.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

using engine::Point;

constexpr engine::Size kSize{1000, 680};
constexpr Point kNewestWindow{0, 660};
constexpr float kWindowGap = 40;
constexpr float kPageHeight = 700;
constexpr float kLowestInSight = -100;
constexpr float kHighestInSight = 1400;

constexpr engine::Rect kCursorCut{620, 212, 80, 48};
constexpr Point kCursorOverEmptyWindow{640, 650};
constexpr int kCursorZ = 30;

constexpr float kBackgroundX = 360;
constexpr float kDragThreshold = 30;
/// The share of an overshoot that is left after 1/60 s.
constexpr float kOvershootKept = 0.8f;

engine::Ref<engine::Action> bobbing()
{
    using namespace engine::action;
    // The steps add up to zero, so the cursor is back at its start after 0.6 s and does not drift
    // away.
    std::vector<engine::Ref<engine::Action>> steps;
    for (const float rise : {5.f, 3.f, 1.f, -1.f, -3.f, -5.f})
        steps.push_back(moveBy(0.1f, {0, rise}));
    return forever(sequence(std::move(steps)));
}

} // namespace

DemoMessageArea::DemoMessageArea() : cursor_(engine::make<engine::Sprite>()), cursorPlace_(engine::make<Node>())
{
    Node::setSize(kSize);
    cursor_->load(DemoMessage::kPicture);
    cursor_->setTextureRect(kCursorCut);
    cursor_->setVisible(false);
    cursor_->runAction(bobbing());
    // The cursor bobs inside a node of its own, so followGrowth can place that node without
    // disturbing the running moves.
    cursorPlace_->addChild(cursor_);
    addChild(cursorPlace_, kCursorZ);
}

void DemoMessageArea::setLevel(float y)
{
    level_ = y;
    showOffset(offset_);
}

void DemoMessageArea::setBackground(const std::string& name)
{
    removeChild(background_);
    // The name "close" only removes the old background.
    background_ = name == "close" ? nullptr : engine::Sprite::create(formatText("demo/bg/%s.qvp", name));
    if (!background_)
        return;
    background_->setAnchor({0.5f, 0});
    background_->setScale(2);
    addChild(background_, -1);
    showOffset(offset_);
}

void DemoMessageArea::setMessage(DemoMessage& window)
{
    // Brings the previous window to its full height first, so the earlier windows have moved by
    // all of its growth before the new one arrives.
    completeMessage();
    ++page_;
    if (!backlogOn_)
        removeEarlierWindows();
    // Makes room before the window is added. A fresh window is 128 high, so the earlier ones move
    // down by 168.
    scroll(window.height() + kWindowGap);

    window.setPosition(kNewestWindow);
    addChild(&window, 0, page_);
    current_ = windows_.emplace_back(&window);
    currentHeight_ = window.height();
    // The growth is 0 at this point; the call is there to place the cursor.
    followGrowth();
    setActive(true);
}

void DemoMessageArea::turnPage()
{
    // Makes the windows shown so far earlier ones, so that the scroll moves them all out of the
    // way.
    ++page_;
    scroll(kPageHeight);
}

void DemoMessageArea::clear()
{
    current_ = nullptr;
    for (DemoMessage* window : windows_)
        window->removeFromParent();
    windows_.clear();
    totalHeight_ = 0;
    showOffset(offset_ = 0);
}

void DemoMessageArea::setBacklog(bool on)
{
    backlogOn_ = on;
    if (!on)
        removeEarlierWindows();
}

void DemoMessageArea::advance(float seconds, bool awaitsTouch)
{
    if (dragging_)
        return;
    // Brings an offset outside 0 to totalHeight_ back gradually. With a total of 100 and an offset
    // of 150, one frame of 1/60 s leaves 100 + 50 * 0.8 = 140. The exponent is at least 1, so
    // shorter frames use the full step too.
    if (const float bound = std::clamp(offset_, 0.0f, totalHeight_); offset_ != bound) {
        offset_ = bound + (offset_ - bound) * std::pow(kOvershootKept, std::max(1.0f, seconds * 60));
        showOffset(offset_);
    }
    if (current_) {
        current_->advance(seconds);
        followGrowth();
    }
    cursor_->setVisible(current_ && current_->isComplete() && awaitsTouch);
}

void DemoMessageArea::completeMessage()
{
    if (current_) {
        current_->skip();
        followGrowth();
    }
}

void DemoMessageArea::setSuspended(bool suspended)
{
    // Concerns the current window alone; the letters of earlier ones are governed by
    // OptimizeMessage.
    if (current_)
        current_->setKeepsLetters(!suspended);
}

void DemoMessageArea::drag(Point distance)
{
    if (!backlogOn_)
        return;
    if (!dragging_ && distance.length() > kDragThreshold) {
        dragging_ = backlogOpen_ = true;
        // The text has to be finished before current_ is cleared, because advance no longer writes
        // it afterwards.
        completeMessage();
        current_ = nullptr;
        cursor_->setVisible(false);
        setActive(false);
    }
    // An open backlog follows the finger from the first point; only opening it needs the longer drag.
    if (backlogOpen_) {
        const float pulled = offset_ + distance.y;
        // Past either end the area follows at half the distance: with a total of 500, a pull to
        // 600 shows 550. offset_ itself stays unchanged until lift, as distance is added to it
        // anew each time.
        draggedOffset_ = (pulled + std::clamp(pulled, 0.0f, totalHeight_)) / 2;
        showOffset(draggedOffset_);
    }
}

bool DemoMessageArea::lift()
{
    if (!backlogOpen_)
        return false;
    // The end of a real drag keeps the backlog open at the place reached. A touch that stayed
    // within the threshold closes it. True tells the caller that the touch was used up here.
    if (std::exchange(dragging_, false)) {
        offset_ = draggedOffset_;
    } else {
        // A closed backlog leaves the area at the foot of the screen, whatever the story's LINE.
        backlogOpen_ = false;
        offset_ = 0;
        showOffset(offset_, 0);
        setActive(true);
    }
    return true;
}

template <class Operation>
void DemoMessageArea::forEachEarlierWindow(Operation operation)
{
    for (DemoMessage* window : windows_) {
        // The operation must not change windows_ while this loop runs, which is why
        // removeEarlierWindows erases in a second pass.
        if (window->tag() < page_)
            operation(*window);
    }
}

void DemoMessageArea::removeEarlierWindows()
{
    // Cleared first, so that current_ does not go on pointing at a window that is about to be
    // removed.
    if (current_ && current_->tag() < page_)
        current_ = nullptr;
    forEachEarlierWindow([](DemoMessage& window) { window.removeFromParent(); });
    std::erase_if(windows_, [](const DemoMessage* window) { return !window->parent(); });
    totalHeight_ = 0;
}

void DemoMessageArea::scroll(float distance)
{
    if (distance == 0)
        return;
    // Without the backlog the earlier windows still move, but they cannot be scrolled back.
    if (backlogOn_)
        totalHeight_ += distance;
    forEachEarlierWindow([distance](DemoMessage& window) { window.setY(window.position().y - distance); });
    OptimizeMessage();
}

void DemoMessageArea::followGrowth()
{
    // Needs a current window. Only the growth since the last call is passed on, so the gap to the
    // earlier windows stays the same.
    const float growth = current_->height() - currentHeight_;
    currentHeight_ += growth;
    scroll(growth);
    // A window 128 high has its lower edge at 660 - 128 = 532 and puts the cursor at 650 - 128 =
    // 522, just below it.
    cursorPlace_->setPosition(kCursorOverEmptyWindow - Point{0, currentHeight_});
}

void DemoMessageArea::showOffset(float offset)
{
    showOffset(offset, level_);
}

void DemoMessageArea::showOffset(float offset, float level)
{
    setY(level + offset);
    // Cancels the scrolling for the background: at level 100 and offset 300 the area is at 400 and
    // the picture at -300 within it, so it stays at 100.
    if (background_)
        background_->setPosition({kBackgroundX, -offset});
    OptimizeMessage();
}

void DemoMessageArea::setActive(bool active)
{
    // Passing false lights every window up, so that an open backlog can be read.
    for (DemoMessage* window : windows_)
        window->setDimmed(active && window->tag() < page_);
}

void DemoMessageArea::OptimizeMessage()
{
    forEachEarlierWindow([this](DemoMessage& window) {
        // The top edge of the window in the coordinates of the area's parent. It changes when
        // either the area or the window moves, so both scroll and showOffset end with this check.
        const float y = position().y + window.position().y;
        window.setKeepsLetters(y >= kLowestInSight && y <= kHighestInSight);
    });
}

} // namespace velorn
