#pragma once

#include <cstddef>
#include <vector>

namespace velorn {

/// One stretch of a dungeon, as the server describes it to the stage generator.
struct SegmentParam {
    static constexpr std::size_t kMaxTemplates = 500;
    static constexpr std::size_t kMaxBlocks = 50;
    static constexpr std::size_t kMaxColors = 5;
    /// Not a block: the percentage of this entry is the extra scroll speed of the segment's rows.
    static constexpr int kRowSpeedKind = 9999;

    struct BlockChance {
        int kind = 0;
        int percent = 0;
    };

    struct ColorChance {
        int color = 0;
        int percent = 0;
    };

    /// The row gimmick of the segment's rows.
    int environment = 0;
    /// The summed heights of the templates; worked out by dig_system::setDungeonMaster.
    int rowLength = 0;
    /// From the top down; a template that repeats is listed each time.
    std::vector<int> templateIds;
    std::vector<BlockChance> blocks;
    std::vector<ColorChance> colors;
};

/// The segment list of one dungeon.
struct DungeonMaster {
    static constexpr std::size_t kMaxSegments = 100;

    std::vector<SegmentParam> segments;
};

} // namespace velorn
