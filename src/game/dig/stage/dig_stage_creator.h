#pragma once

#include "game/dig/dig_geometry.h"
#include "game/dig/dungeon_master.h"

#include <array>
#include <vector>

namespace velorn {

class dig_stage;
class dig_system;

/// Lays a dungeon's segments into the stage, one below the other: first a segment's templates, then its random blocks
/// into the cells that those leave, then the filler.
class dig_stageCreator {
public:
    dig_stageCreator(dig_stage& stage, dig_system& system) : stage_(stage), system_(system) {}

    /// Lays segments until there are `target` rows, or until it is plain that no more will come. After the last one,
    /// the dungeon's last few repeat.
    void create(DungeonMaster& master, int target);
    /// Lays one segment below the last.
    void infinite(SegmentParam& segment);

    /// The number of rows laid.
    int total() const { return total_; }
    /// The first row that does not begin with an empty cell.
    int startRow() const { return startRow_; }
    int environmentOf(int row) const { return row < 0 ? 0 : rows_[row % kRingRows].environment; }
    /// In percent.
    int speedOf(int row) const { return row < 0 ? 0 : rows_[row % kRingRows].speed; }

private:
    using BlockChances = std::vector<SegmentParam::BlockChance>;

    struct Row {
        int environment = 0;
        int speed = 0;
    };

    /// The rows of the segment that is being laid.
    struct Stretch {
        int first = 0;
        int length = 0;
    };

    void setSegment(SegmentParam& segment, Stretch rows);
    void setRows(SegmentParam& segment, Stretch rows);
    /// Answers the template's height.
    int setTemplate(int id, int row);
    void setRandomBlock(const SegmentParam& segment, Stretch rows);
    /// The segment's list as the party's skills change it. The kinds that they add go into `added`.
    BlockChances chancesOf(const SegmentParam& segment, std::vector<int>& added) const;
    /// Lays a block and whatever grows from it; answers how many are still to be laid. `cell` is within the stretch.
    int chainBlock(Cell cell, int kind, int remaining, Stretch rows);
    bool chainCheck(Cell cell, int percent, Stretch rows) const;
    void setNormalBlock(Stretch rows);
    /// Lays one block at (x, `baseRow` + y). Answers the further cells that it takes.
    int setBlock(int x, int y, int kind, int baseRow);
    int setEnemy(Cell cell, int kind);
    void noteKind(int kind, int mark);

    int kindAt(int x, int row) const;
    int countUnfilled(Stretch rows) const;

    dig_stage& stage_;
    dig_system& system_;
    std::array<Row, kRingRows> rows_{};
    int total_ = 0;
    int startRow_ = 0;
    int nextSegment_ = 0;
};

} // namespace velorn
