/*
 * Checks that the clouds over the map are split into rectangles that never overlap and leave out
 * only the surroundings of opened dungeons.
 */
#include "game/scene/map/cloud_map.h"

#include <gtest/gtest.h>

namespace {

using velorn::CloudMap;

TEST(MapClouds, CoverEveryCellOnceButThoseAroundADungeon)
{
    CloudMap clouds;
    EXPECT_EQ(clouds.splitCloudMapping(), (std::vector<CloudMap::Area>{{0, 0, 16, 16}, {0, 16, 16, 16}}));

    clouds.setDungeonEnable(620, 420);
    // A position off the map is drawn to the nearest cell, here the corner at column 15, row 0.
    // Only 2 by 2 cells of its surroundings lie on the map.
    clouds.setDungeonEnable(9999, -5);
    int covers[CloudMap::kRows][CloudMap::kColumns] = {};
    // Counts how often each cell is covered, so that an overlap shows as 2 and a gap as 0.
    for (const CloudMap::Area& area : clouds.splitCloudMapping()) {
        for (int cell = 0; cell < area.width * area.height; ++cell)
            ++covers[area.y + cell / area.width][area.x + cell % area.width];
    }
    for (int row = 0; row < CloudMap::kRows; ++row) {
        for (int column = 0; column < CloudMap::kColumns; ++column) {
            const bool clear = (std::abs(column - 4) <= 1 && std::abs(row - 6) <= 1) || (column >= 14 && row <= 1);
            EXPECT_EQ(covers[row][column], clear ? 0 : 1) << column << ", " << row;
        }
    }
}

} // namespace
