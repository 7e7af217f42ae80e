/*
 * Turns a tap into the cell that the leader should make for. touch strikes enemies under the tap,
 * settles on a target, marks it and floods route_ with distances from it, which getRouteValue then
 * reads. A new flood overwrites route_ and routeOrigin_, so the trial floods made while choosing
 * must be followed by one from the final target.
 */
#include "game/dig/dig_block.h"
#include "game/dig/dig_system.h"
#include "game/dig/enemy/dig_enemy_manager.h"
#include "game/dig/stage/block_state.h"
#include "game/dig/stage/dig_stage.h"

#include <algorithm>

namespace velorn {
namespace {

/// Down to here there is only the way in.
constexpr int kLastDeafRow = 6;
constexpr int kArrowRowsInView = 12;
constexpr engine::Point kNoTarget{-1, -1};

} // namespace

int dig_stage::touch(engine::Point& place, engine::Point leader)
{
    // Cleared first, so that each early return leaves place at kNoTarget.
    const engine::Point tap = std::exchange(place, kNoTarget);
    Cell target{static_cast<int>(tap.x / kCellSize),
                static_cast<int>((system_->getDepth() * kCellSize + tap.y) / kCellSize)};
    if (target.y <= kLastDeafRow)
        return block_kind::kEmpty;

    const int attack = system_->getAttackPower(dig_system::ATK_TARGET::Enemy);
    enemies_->touchAttack(target.x, target.y, attack, isCriticalHit());

    const Cell from = cellUnder(leader);
    const Cell main = mainCellOf(target.x, target.y);
    if (isOpened(target.x, target.y) && typeAt(main.x, main.y) == block_type::kEnemy &&
        enemies_->getEnemyType(main.x, main.y) == EnemyBehaviour::Large) {
        const std::optional<Cell> nearest = nearestCellOfEnemy(main, from);
        if (!nearest)
            return block_kind::kEmpty;
        target = *nearest;
    }

    bool reachable = isOpened(target.x, target.y);
    // The flood starts at the target, so any distance at the leader's cell means that a way
    // exists. A kEnemyPart cell skips this and need only be opened.
    if (kindAt(target.x, target.y) != block_kind::kEnemyPart) {
        initRoute(target.x, target.y);
        reachable = reachable && getRouteValue(from.x, from.y) != kUnreachable;
    }

    // Runs before markTarget, so that in these rows only the newly tapped arrow stays held.
    for (int y = cameraRow(); y < cameraRow() + kArrowRowsInView; ++y) {
        for (int x = 0; x < kGridColumns; ++x) {
            for (int direction = 0; direction < kDirectionCount; ++direction)
                removeGimmickState(x, y, gimmick_mark::kArrow + direction);
        }
    }

    // A tap just below what can be reached means the block above it.
    if (!reachable) {
        --target.y;
        // The cell above must be opened and not empty; no route to it is asked for.
        if (!isOpened(target.x, target.y) || kindAt(target.x, target.y) == block_kind::kEmpty)
            return block_kind::kEmpty;
    }
    markTarget(target);
    initRoute(target.x, target.y);
    place = target.point();
    return kindAt(target.x, target.y);
}

std::optional<Cell> dig_stage::nearestCellOfEnemy(Cell main, Cell leader)
{
    std::optional<Cell> nearest;
    // Starts below kUnreachable, so cells without a way are never chosen; on a tie the later cell
    // wins.
    int least = kUnreachable - 1;
    for (const Cell cell : cellsOfEnemy(main)) {
        initRoute(cell.x, cell.y);
        if (const int distance = getRouteValue(leader.x, leader.y); distance <= least) {
            least = distance;
            nearest = cell;
        }
    }
    return nearest;
}

void dig_stage::markTarget(Cell cell)
{
    if (!isSpace(cell.x, cell.y))
        setBlockState(cell.x, cell.y, block_state::kStruck);
    // The arrow stops turning, and so fires the way that it pointed when it was tapped.
    if (typeAt(cell.x, cell.y) == block_type::kArrow)
        addGimmickState(cell.x, cell.y, gimmick_mark::kArrow + static_cast<int>(getArrowDir(cell.x, cell.y)));
}

// Without flood the map is only cleared, and every cell reads as unreachable.
void dig_stage::initRoute(int x, int y, bool flood)
{
    route_.fill(kUnreachable);
    routeOrigin_ = y - kRouteRows / 2;
    if (flood)
        setRoute(x, y);
}

void dig_stage::setRoute(int x, int y)
{
    // Breadth first: a cell is reached by its shortest way the first time.
    std::vector<Cell> reached;
    const auto reach = [&](Cell cell, int distance) {
        const int row = cell.y - routeOrigin_;
        // The first and last rows of the window are never filled. The column is not checked here,
        // so callers pass only cells that isOpened or isSpace accepts.
        if (row > 0 && row < kRouteRows - 1 && getRouteValue(cell.x, cell.y) == kUnreachable) {
            route_[row * kGridColumns + cell.x] = distance;
            reached.push_back(cell);
        }
    };
    // The target itself may be solid, but the way to it leads through empty cells.
    if (isOpened(x, y))
        reach({x, y}, 0);
    for (std::size_t next = 0; next < reached.size(); ++next) {
        // A copy, since reach appends to the vector and may move its elements.
        const Cell cell = reached[next];
        for (const Cell offset : kNeighbours) {
            if (const Cell neighbour = cell + offset; isSpace(neighbour.x, neighbour.y))
                reach(neighbour, getRouteValue(cell.x, cell.y) + 1);
        }
    }
}

int dig_stage::getRouteValue(int x, int y) const
{
    const int row = y - routeOrigin_;
    return isColumn(x) && row >= 0 && row < kRouteRows ? route_[row * kGridColumns + x] : kUnreachable;
}

} // namespace velorn
