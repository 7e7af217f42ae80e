#pragma once

#include "engine/base/geometry.h"
#include "game/dig/dig_limits.h"

#include <array>

// The grid and the field that shows it. Columns count from the left and rows downwards; a Point in cells is a column
// and a row.

namespace velorn {

constexpr float kFieldWidth = 720;
constexpr float kFieldHeight = 1280;
/// The side of a cell on the field.
constexpr float kCellSize = kFieldWidth / kGridColumns;
/// The grid keeps this many rows; a row takes the place of the one so many above it.
constexpr int kRingRows = 2000;
constexpr int kRingCells = kRingRows * kGridColumns;

struct Cell {
    int x = 0;
    int y = 0;

    /// Truncates.
    static constexpr Cell of(engine::Point point) { return {static_cast<int>(point.x), static_cast<int>(point.y)}; }
    constexpr engine::Point point() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    constexpr Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
    bool operator==(const Cell&) const = default;
};

/// Of arrows, fans and the faces of enemies.
enum class Direction { Up, Right, Down, Left };
constexpr int kDirectionCount = 4;

/// Where a unit is heading, and so which way it digs.
enum class MoveDirection { None, Left, Right, Up, Down };

constexpr Cell stepOf(Direction direction)
{
    constexpr std::array<Cell, kDirectionCount> kSteps{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    return kSteps[static_cast<int>(direction)];
}

/// Up, down, left, right.
constexpr std::array<Cell, kDirectionCount> kNeighbours{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

/// The way a fan blows in each column, which is also where the arrows of that column start to turn from.
constexpr std::array<Direction, kGridColumns> kColumnDirections{Direction::Up,    Direction::Right, Direction::Left,
                                                                Direction::Right, Direction::Down,  Direction::Up,
                                                                Direction::Left};

constexpr bool isColumn(int x)
{
    return x >= 0 && x < kGridColumns;
}

/// The place in the ring of a cell whose row is not negative.
constexpr int ringIndex(int x, int y)
{
    return y % kRingRows * kGridColumns + x;
}

/// Where a point of the grid lies on the field, with row `depth` at the top. (x, y) is a cell's upper left corner.
constexpr engine::Point fieldPoint(engine::Point cells, float depth)
{
    return {cells.x * kCellSize, kFieldHeight - (cells.y - depth) * kCellSize};
}

} // namespace velorn
