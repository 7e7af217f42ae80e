#pragma once

#include "game/dig/dungeon_master.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace velorn {

/// A fixed pattern of blocks, from which the generator builds segments.
struct MapTemplate {
    static constexpr int kMaxCells = 360;

    int id = 0;
    int width = 0;
    int height = 0;
    /// Fresh cell values, row by row.
    std::vector<int> cells;
};

/// The third section of the record file. It is read and checked, but the dig takes its segments from the server.
using SegmentPattern = std::vector<std::array<int, 3>>;

/// The data of one dig: what the two data files hold, and the segment list that the server sent.
class DungeonResource {
public:
    /// Forgets the segment list, the templates and the patterns.
    void release_dungeon();
    void initialize_dungeon() { release_dungeon(); }

    /// Reads the block names.
    void initName();
    /// By its number in the file of names; empty when there is none.
    std::string getBlockName(int number) const;
    /// Reads the names, then fills the table of block kinds and the templates from the record file. When that file is
    /// missing, cut short or over a limit, the answer is false and the table and templates stay as they were.
    bool load();

    /// The first template with that id, or none.
    const MapTemplate* getMapTemplate(int id) const;
    const std::vector<SegmentPattern>& segmentPatterns() const { return segmentPatterns_; }

    std::unique_ptr<DungeonMaster> segmentList;

private:
    std::vector<MapTemplate> templates_;
    std::vector<SegmentPattern> segmentPatterns_;
    std::vector<std::string> names_;
};

} // namespace velorn
