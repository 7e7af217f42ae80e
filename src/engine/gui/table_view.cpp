/*
 * Lays out a frame for every cell but keeps nodes only for the cells in sight. reloadData()
 * computes the frames and sets the offset, which leads through ScrollView::moveTo() to scrolled(),
 * where cells are made and removed.
 */
#include "engine/gui/table_view.h"

#include <algorithm>

namespace engine {

void TableView::reloadData()
{
    for (const auto& [index, cell] : std::exchange(cells_, {}))
        container()->removeChild(cell);
    frames_.clear();

    const bool inRow = direction() == ScrollDirection::Horizontal;
    float length = 0;
    for (int i = 0, count = source_ ? source_->cellCount(*this) : 0; i < count; ++i) {
        const Size cell = source_->cellSize(*this, i);
        // The total height is not known yet, so a column is laid downwards from 0 and raised
        // afterwards. Heights of 30 and 50 give y = -30 and -80, then 50 and 0.
        frames_.push_back(Rect::of(inRow ? Point{length, 0} : Point{0, -length - cell.height}, cell));
        length += inRow ? cell.width : cell.height;
    }
    for (Rect& frame : frames_)
        frame.y += inRow ? 0 : length;

    setContentSize(inRow ? Size{length, size().height} : Size{size().width, length});
    // The range needs the new content size. This call also makes the first cells.
    setContentOffset({0, offsetRange().y});
}

Node* TableView::cellAt(int index) const
{
    const auto cell = cells_.find(index);
    return cell == cells_.end() ? nullptr : cell->second.get();
}

void TableView::scrolled()
{
    const Rect sight = container()->toParent().inverse().apply(localBounds());
    for (int i = 0; source_ && i < std::ssize(frames_); ++i) {
        const Rect frame = frames_[static_cast<std::size_t>(i)];
        if (!frame.intersects(sight)) {
            container()->removeChild(cellAt(i));
            cells_.erase(i);
        } else if (Node* cell = cellAt(i) ? nullptr : source_->makeCell(*this, i)) {
            // If makeCell() gave null nothing is stored, and the source is asked again at the next
            // scroll.
            cell->setPosition(frame.origin());
            container()->addChild(cell);
            cells_[i] = cell;
        }
    }
}

void TableView::touchEnded(const Touch& touch)
{
    // Read first, because the base class removes the finger and clears the moved flag.
    const bool isTap = touchCount() == 1 && !isTouchMoved();
    ScrollView::touchEnded(touch);

    const Point point = container()->toLocal(touch.location);
    const auto hit = std::ranges::find_if(frames_, [&](Rect frame) { return frame.contains(point); });
    if (isTap && source_ && hit != frames_.end())
        source_->cellTapped(*this, static_cast<int>(hit - frames_.begin()));
}

} // namespace engine
