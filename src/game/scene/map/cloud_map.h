#pragma once

#include <array>
#include <vector>

namespace velorn {

/// Which parts of a world map lie under clouds. The map is a grid of cells, counted from its bottom left.
class CloudMap {
public:
    static constexpr int kCellWidth = 128;
    static constexpr int kCellHeight = 64;
    static constexpr int kColumns = 16;
    static constexpr int kRows = 32;

    /// In cells.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 1;
        int height = 1;

        bool operator==(const Area&) const = default;
    };

    /// Clears the cell of that point of the map, and the eight around it.
    void setDungeonEnable(int x, int y);
    /// All that has not been cleared, as the largest squares of a quadtree.
    std::vector<Area> splitCloudMapping() const;

    /// The nearest cell, for a point off the map.
    static Area cellAt(int x, int y);

private:
    bool isSplitCloudMapping(const Area& area) const;
    void computeCloudMapping(const Area& area, std::vector<Area>& cloudy) const;

    std::array<std::array<bool, kColumns>, kRows> reached_{};
};

} // namespace velorn
