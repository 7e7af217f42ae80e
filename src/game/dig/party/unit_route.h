#pragma once

#include "game/dig/dig_geometry.h"

namespace velorn {

class dig_stage;

/// How far the cells around a unit are, on foot, from where it is heading.
class UnitRoute {
public:
    static constexpr int kUnreachable = 65535;
    /// A unit does not set out on a walk of this many cells.
    static constexpr int kTooFar = 30;

    UnitRoute() { clearRoute(); }

    /// Measures from `target`, which need not be walkable, until `from` is met. False when it is not.
    bool initRoute(const dig_stage& stage, Cell from, Cell target);
    void clearRoute() { distances_.fill(kUnreachable); }

    int distanceAt(Cell cell) const { return contains(cell) ? distances_[indexOf(cell)] : kUnreachable; }
    /// Towards the neighbour that is nearest to the target; None when none is nearer than the cell itself.
    MoveDirection checkRoute(Cell from) const;
    /// The highest cell from which the target can be reached; `otherwise` when there is none.
    Cell firstReachable(Cell otherwise) const;

private:
    static constexpr int kRows = 58;
    static constexpr int kRowsAbove = 20;

    bool contains(Cell cell) const { return isColumn(cell.x) && cell.y >= origin_ && cell.y < origin_ + kRows; }
    int indexOf(Cell cell) const { return (cell.y - origin_) * kGridColumns + cell.x; }
    bool setRoute(const dig_stage& stage, Cell from, Cell target);

    int origin_ = 0;
    std::array<int, kRows * kGridColumns> distances_{};
};

constexpr Cell stepOf(MoveDirection direction)
{
    constexpr Cell kSteps[] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    return kSteps[static_cast<int>(direction)];
}

} // namespace velorn
