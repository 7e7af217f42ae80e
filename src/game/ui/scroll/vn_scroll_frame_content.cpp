/*
 * Lays out items on a grid and turns one finger's touches into taps, holds and scrolling for the
 * delegate. A touch counts only while the list is settled, a state that tickItems grants when no
 * finger drags the frame and unsettle takes away. From touchBegan on, touched_ holds the item;
 * touchEnded then reports a tap, or tickItems reports a hold once the timer is up. Items are found
 * by their index in items_, so that order and the positions on the grid must agree.
 */
#include "game/ui/scroll/vn_scroll_frame_content.h"

#include "engine/scene/draw_transform.h"
#include "game/ui/scroll/vn_scroll_frame.h"
#include "game/ui/scroll/vn_scroll_frame_indicator.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

using engine::Point;
using engine::Size;
using engine::Touch;

// Holds are timed in steps of this length, so a hold is reported on the first tick at or after
// holdDuration.
constexpr float kTickSeconds = 0.1f;
/// How far from its beginning, along each axis, a tap may end.
constexpr float kTapReach = 12;

/// At least one. The allowance keeps a cell of a fifth of the length from fitting only four times.
int cellsIn(float length, float cell)
{
    // A length of 100 and a cell of 32 give 3.126, so 3 cells and an unused margin. The minimum of
    // 1 also keeps index / columns() from dividing by zero.
    constexpr float kAllowance = 0.001f;
    return cell > 0 ? std::max(static_cast<int>(length / cell + kAllowance), 1) : 1;
}

// A part-filled line counts whole: 7 items at 3 to a line take 3 lines, and no items take none.
float linesFor(std::size_t count, int cellsInLine)
{
    return std::ceil(static_cast<float>(count) / static_cast<float>(cellsInLine));
}

} // namespace

VnScrollFrameContent::VnScrollFrameContent(Size contentSize)
{
    setSize(contentSize);
    setTouchMode(engine::TouchMode::OneByOne);
    setSwallowsTouches(false);
    // Nothing is settled before the first tick, so touches are refused until then.
    schedule("tickItems", kTickSeconds, [this](float seconds) { tickItems(seconds); });
}

// The cast is unchecked: the content must be a direct child of a VnScrollFrame whenever touches,
// ticks, drawing or scrolling reach it.
VnScrollFrame& VnScrollFrameContent::frame() const
{
    return static_cast<VnScrollFrame&>(*parent());
}

int VnScrollFrameContent::columns() const
{
    return cellsIn(size().width, gridSize.width);
}

int VnScrollFrameContent::rows() const
{
    return cellsIn(size().height, gridSize.height);
}

// Null is ignored. An item added with `place` false has no cell position until one of the
// snapItemToGrid methods runs.
void VnScrollFrameContent::addItem(VnScrollFrameItem* item, bool place)
{
    if (!item)
        return;
    addChild(item);
    const int index = static_cast<int>(items_.size());
    items_.emplace_back(item);
    if (place)
        placeItem(*item, index % columns(), index / columns());
}

// Keeps items_ in step with the children. Later items drop by one index but stay where they are
// drawn until the grid is snapped again.
void VnScrollFrameContent::childRemoved(engine::Node& child)
{
    std::erase_if(items_, [&child](const VnScrollFrameItem* item) { return item == &child; });
    if (touched_.get() == &child)
        touched_ = nullptr;
}

// Row 0 is at the top while y grows upwards: with a height of 96 and cells of 32, column 1 of row
// 0 has its centre at (48, 80). Positions depend on the content's height, so a new height calls
// for a new snap.
void VnScrollFrameContent::placeItem(VnScrollFrameItem& item, int column, int row) const
{
    const Point cellCentre{(static_cast<float>(column) + 0.5f) * gridSize.width,
                           size().height - (static_cast<float>(row) + 0.5f) * gridSize.height};
    item.setPosition(cellCentre - item.size().centre());
}

void VnScrollFrameContent::snapItemToGridVertical()
{
    for (int index = 0; VnScrollFrameItem * item : items_) {
        placeItem(*item, index % columns(), index / columns());
        ++index;
    }
}

// Fills each column from the top before the next: with 2 rows, index 3 goes to column 1, row 1.
void VnScrollFrameContent::snapItemToGridHorizontal()
{
    for (int index = 0; VnScrollFrameItem * item : items_) {
        placeItem(*item, index / rows(), index % rows());
        ++index;
    }
}

float VnScrollFrameContent::heightFor(std::size_t count) const
{
    return linesFor(count, columns()) * gridSize.height;
}

Size VnScrollFrameContent::getContentSizeFromItemsHorizontal() const
{
    return {linesFor(items_.size(), rows()) * gridSize.width, size().height};
}

// Counts row by row, as snapItemToGridVertical places: with 3 columns, column 1 of row 2 is 7.
// Rounding down, not towards zero, keeps a point just left of the grid out of column 0.
int VnScrollFrameContent::getItemIndexAtPoint(Point point) const
{
    const int column = static_cast<int>(std::floor(point.x / gridSize.width));
    const int row = static_cast<int>(std::floor((size().height - point.y) / gridSize.height));
    return column >= 0 && column < columns() && row >= 0 ? row * columns() + column : -1;
}

VnScrollFrameItem* VnScrollFrameContent::itemUnder(const Touch& touch) const
{
    const Point inFrame = frame().toLocal(touch.location);
    // Items scrolled out of the window still have cells, so the window is tested before the grid.
    if (!frame().localBounds().contains(inFrame))
        return nullptr;
    const int index = getItemIndexAtPoint(getClientPointAtScreenPoint(inFrame));
    return index >= 0 && index < std::ssize(items_) ? items_[index].get() : nullptr;
}

void VnScrollFrameContent::setTouchEnabled(bool enabled)
{
    VnLayer::setTouchEnabled(enabled);
    if (!enabled) {
        // Ends the current touch without a tap or hold. After touches are enabled again, a tick
        // must settle the list first.
        unsettle();
        holdFired_ = false;
        touched_ = nullptr;
    }
}

bool VnScrollFrameContent::touchBegan(const Touch& touch)
{
    VnScrollFrameItem* item = settled_ && !touched_ && isVisibleInTree() ? itemUnder(touch) : nullptr;
    if (!item)
        return false;
    // Kept in the frame's space, where a content that scrolls along with the finger does not hide
    // the finger's movement.
    touchBeginPoint_ = frame().toLocal(touch.location);
    beginTouchOn(item);
    return true;
}

void VnScrollFrameContent::beginTouchOn(VnScrollFrameItem* item)
{
    touched_ = item;
    if (delegate)
        delegate->touchedItemBegan(item);
    holdArmed_ = true;
    holdFired_ = false;
    holdTimer_ = 0;
}

void VnScrollFrameContent::touchMoved(const Touch& touch)
{
    if (!movingHold || !frame().isDragging() || !settled_)
        return;
    // The start follows the finger, so a slide can still end as a tap on the item it reached.
    touchBeginPoint_ = frame().toLocal(touch.location);
    VnScrollFrameItem* item = itemUnder(touch);
    // Sliding onto an empty cell rules out a tap or hold for the rest of this touch, but touched_
    // stays for touchEnded to report.
    if (!item)
        unsettle();
    else if (item != touched_.get())
        beginTouchOn(item);
}

void VnScrollFrameContent::touchEnded(const Touch& touch)
{
    // The local reference keeps the item alive if the delegate removes it during the calls below.
    const engine::Ref<VnScrollFrameItem> item = std::exchange(touched_, nullptr);
    if (!item || !delegate)
        return;
    delegate->touchedItemEnded(item);

    // The delegate may have emptied the grid, or switched its touches off.
    const Point drift = frame().toLocal(touch.location) - touchBeginPoint_;
    // The axes are tested apart: a drift of (12, 12) is still a tap, one of (13, 0) is not.
    const bool stayed = std::abs(drift.x) <= kTapReach && std::abs(drift.y) <= kTapReach;
    if (stayed && settled_ && !holdFired_ && item->parent() == this)
        delegate->selectedItem(item);
}

void VnScrollFrameContent::touchCancelled(const Touch& /*touch*/)
{
    // A hold may still be armed, but tickItems reports none without a touched item.
    touched_ = nullptr;
}

void VnScrollFrameContent::unsettle()
{
    settled_ = false;
    holdArmed_ = false;
    holdTimer_ = 0;
}

// Without a drag it records the resting position. During a drag, any shift from that position
// means scrolling and drops the tap and hold, unless movingHold is set; otherwise the hold's time
// runs.
void VnScrollFrameContent::tickItems(float seconds)
{
    if (!isTouchEnabled() || !isVisible())
        return;
    if (!frame().isDragging()) {
        settledOffset_ = position();
        settled_ = true;
    } else if (!movingHold && position() != settledOffset_) {
        unsettle();
    } else if (holdArmed_) {
        holdTimer_ += seconds;
        if (holdTimer_ < holdDuration)
            return;
        if (const engine::Ref<VnScrollFrameItem> held = touched_) {
            if (delegate)
                delegate->selectedHoldItem(held);
            // Keeps touchEnded from also reporting a tap. Disarming below limits the hold to one
            // report.
            holdFired_ = true;
        }
        holdArmed_ = false;
        holdTimer_ = 0;
    }
}

void VnScrollFrameContent::visit()
{
    if (!isVisible())
        return;
    const engine::DrawTransformScope ownSpace(toParent());
    // A long list would spend most of its frame on cells that the window cuts away. A cell's width and height around
    // the window keep whatever hangs over the edge of a cell that is just out of sight.
    const engine::Rect window = toParent().inverse().apply(frame().localBounds());
    const engine::Rect near{window.x - gridSize.width, window.y - gridSize.height, window.width + 2 * gridSize.width,
                            window.height + 2 * gridSize.height};
    const auto visitNear = [&](engine::Node& child) {
        const auto* item = dynamic_cast<const VnScrollFrameItem*>(&child);
        if (!item || near.intersects(item->bounds()))
            child.visit();
    };
    // By index, because drawing code may add and remove children.
    const auto& shown = children();
    // Children with a negative z order are drawn behind the content's own drawing, the rest in
    // front; this relies on children() being sorted by z order.
    std::size_t next = 0;
    for (; next < shown.size() && shown[next]->zOrder() < 0; ++next)
        visitNear(*shown[next]);
    draw();
    for (; next < shown.size(); ++next)
        visitNear(*shown[next]);
}

void VnScrollFrameContent::scrollViewDidScroll(engine::ScrollView& view)
{
    frame().indicator().setScrollOffset(view.contentOffset().y);
    if (delegate)
        delegate->didScroll(view.contentOffset());
}

} // namespace velorn
