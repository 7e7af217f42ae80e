#pragma once

#include "game/dig/block_kinds.h"

#include <array>
#include <string>

namespace velorn {

/// What one block kind is.
struct BLOCK_STATE {
    static constexpr int kGraphicCount = 5;

    std::string name;
    int type = 0;
    /// The gimmick of a gimmick block, the family of an enemy, the item of an item block.
    int param = 0;
    int color = 0;
    /// Hit points of a fresh block.
    int cost = 0;
    int level = 0;
    /// Numbers in the block sheet, one for each stage of damage.
    std::array<int, kGraphicCount> grp{};
};

/// The table of block kinds, and the packing of a kind and its remaining hit points into the value of one grid cell.
/// A kind outside the table reads as a row of zeros.
class dig_block {
public:
    static constexpr int kKindCount = 2048;
    static constexpr int kHitPointBits = 18;
    static constexpr int kMaxHitPoints = (1 << kHitPointBits) - 1;
    /// The graphic of a kind that draws itself.
    static constexpr int kNoGraphic = -1;

    static constexpr bool isKind(int kind) { return kind >= 0 && kind < kKindCount; }
    static constexpr int kindOf(int cell) { return cell >> kHitPointBits; }
    static constexpr int hitPointsOf(int cell) { return cell & kMaxHitPoints; }

    /// Called before the data files are read. The table needs no preparation.
    static void initBlock() {}
    static void setBlockState(int kind, BLOCK_STATE state);

    static const std::string& getName(int kind);
    static int getType(int kind);
    static int getParam(int kind);
    static int getColor(int kind);
    static int getLevel(int kind);
    /// Enemies count their hit points in tenths.
    static int getCost(int kind);

    /// The cell value of a fresh block.
    static int get(int kind);
    /// Hit points are held to what the cell can store; a kind outside the table gives an empty cell.
    static int get(int kind, int hitPoints);

    /// The graphic of a block with that many hit points left.
    static int getGrpNo(int kind, int value);
    static int getGrpNoFromIndex(int kind, int index);
};

} // namespace velorn
