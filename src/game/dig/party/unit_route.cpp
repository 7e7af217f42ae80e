/*
 * Finds the way for a unit by spreading distances out from the target, cell by cell, until the
 * unit's own cell is met. The unit then steps to ever smaller distances, so one search serves the
 * whole walk. A search that fails on the way keeps what it measured, for firstReachable() to use.
 */
#include "game/dig/party/unit_route.h"

#include "game/dig/stage/dig_stage.h"

#include <algorithm>

namespace velorn {

bool UnitRoute::initRoute(const dig_stage& stage, Cell from, Cell target)
{
    clearRoute();
    // Must be set before contains() is asked, which depends on it. From row 50 the window covers
    // rows 30 to 87.
    origin_ = std::max(0, from.y - kRowsAbove);
    return contains(target) && stage.isOpened(target.x, target.y) && setRoute(stage, from, target);
}

bool UnitRoute::setRoute(const dig_stage& stage, Cell from, Cell target)
{
    std::vector<Cell> queue{target};
    distances_[indexOf(target)] = 0;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const Cell cell = queue[next];
        const int distance = distanceAt(cell);
        if (cell == from)
            return true;
        // Cells up to 29 steps away get a distance. The return at the end accepts a unit on one of
        // them that the queue had not come to.
        if (distance + 1 >= kTooFar)
            break;
        for (const Cell step : kNeighbours) {
            const Cell neighbour = cell + step;
            if (contains(neighbour) && distanceAt(neighbour) == kUnreachable &&
                stage.isSpace(neighbour.x, neighbour.y)) {
                distances_[indexOf(neighbour)] = distance + 1;
                queue.push_back(neighbour);
            }
        }
    }
    return distanceAt(from) != kUnreachable;
}

MoveDirection UnitRoute::checkRoute(Cell from) const
{
    using enum MoveDirection;
    MoveDirection best = None;
    for (const MoveDirection direction : {Left, Right, Up, Down}) {
        // Only a strictly smaller distance wins, so between equal neighbours the earlier in the
        // list is taken.
        if (distanceAt(from + stepOf(direction)) < distanceAt(from + stepOf(best)))
            best = direction;
    }
    return best;
}

Cell UnitRoute::firstReachable(Cell otherwise) const
{
    constexpr int kFirstRow = 2;
    for (int y = origin_ + kFirstRow; y < origin_ + kRows; ++y) {
        for (int x = 0; x < kGridColumns; ++x) {
            if (distanceAt({x, y}) != kUnreachable)
                return {x, y};
        }
    }
    return otherwise;
}

} // namespace velorn
