/*
 * Records which cells of the map have been reached, and turns the rest into a list of square cloud
 * areas. Splitting starts from the whole grid and goes on until an area is a square of equal
 * cells.
 */
#include "game/scene/map/cloud_map.h"

#include <algorithm>

namespace velorn {

CloudMap::Area CloudMap::cellAt(int x, int y)
{
    // Points off the map are clamped: x 3000 gives column 23, which becomes 15.
    return {std::clamp(x / kCellWidth, 0, kColumns - 1), std::clamp(y / kCellHeight, 0, kRows - 1)};
}

void CloudMap::setDungeonEnable(int x, int y)
{
    const Area cell = cellAt(x, y);
    // The ranges stop at the map's edge, so a corner cell clears four cells instead of nine.
    for (int row = std::max(cell.y - 1, 0); row <= std::min(cell.y + 1, kRows - 1); ++row) {
        for (int column = std::max(cell.x - 1, 0); column <= std::min(cell.x + 1, kColumns - 1); ++column)
            reached_[row][column] = true;
    }
}

std::vector<CloudMap::Area> CloudMap::splitCloudMapping() const
{
    std::vector<Area> cloudy;
    computeCloudMapping({0, 0, kColumns, kRows}, cloudy);
    return cloudy;
}

bool CloudMap::isSplitCloudMapping(const Area& area) const
{
    if (area.width != area.height)
        return true;
    for (int row = area.y; row < area.y + area.height; ++row) {
        for (int column = area.x; column < area.x + area.width; ++column) {
            if (reached_[row][column] != reached_[area.y][area.x])
                return true;
        }
    }
    return false;
}

void CloudMap::computeCloudMapping(const Area& area, std::vector<Area>& cloudy) const
{
    if (!isSplitCloudMapping(area)) {
        if (!reached_[area.y][area.x])
            cloudy.push_back(area);
        return;
    }
    // Only the longer side is halved, or both if they are equal: 16 by 32 gives two areas of 16 by
    // 16, and a mixed one of these gives four of 8 by 8. The grid's sides are powers of two, so
    // halves come out even, and a single cell is uniform, which ends the recursion.
    const int width = area.width >= area.height ? area.width / 2 : area.width;
    const int height = area.height >= area.width ? area.height / 2 : area.height;
    for (int y = area.y; y < area.y + area.height; y += height) {
        for (int x = area.x; x < area.x + area.width; x += width)
            computeCloudMapping({x, y, width, height}, cloudy);
    }
}

} // namespace velorn
