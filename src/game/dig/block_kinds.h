#pragma once

// The numbers of the block table that the rules give a meaning to. The table itself is content/dig/blocks.yaml.

namespace velorn {

/// The block kinds that the code itself lays or looks for. From kGoalLine to kUnfilled a kind is also its own type.
namespace block_kind {
constexpr int kEmpty = 0;
constexpr int kFiller = 1;
/// The harder tiers of ground follow the filler.
constexpr int kClay = 2;
constexpr int kStone = 3;
constexpr int kGranite = 4;
/// A soul of level n is kind kChest + n.
constexpr int kChest = 17;
constexpr int kGoalLine = 247;
constexpr int kStartRow = 248;
/// A further cell of a large enemy. In place of hit points it holds the offset to the enemy's main cell.
constexpr int kEnemyPart = 249;
constexpr int kVictim = 250;
constexpr int kCheckPointLine = 251;
constexpr int kPassable = 252;
/// In a template: becomes the filler block, never a random one.
constexpr int kTemplateFiller = 253;
/// Walkable, and cleared when it comes into view.
constexpr int kWreck = 254;
/// Only while the generator works on a segment.
constexpr int kUnfilled = 255;
/// In a template: open and close a warning range.
constexpr int kWarningStart = 256;
constexpr int kWarningEnd = 257;
} // namespace block_kind

/// Behaviour classes of block kinds.
namespace block_type {
/// Of the empty kind, which the generator lays in winding strands.
constexpr int kCave = 0;
constexpr int kGround = 1;
/// Yields only to a power of exactly 99.
constexpr int kHard = 2;
/// From kBomb to kArrow: the gimmicks, which skills name by the same numbers.
constexpr int kBomb = 3;
constexpr int kGrenade = 4;
constexpr int kGas = 5;
constexpr int kDynamite = 6;
constexpr int kDrill = 7;
constexpr int kArrow = 8;
/// Ore, which lies in clusters.
constexpr int kResource = 11;
constexpr int kJewel = 12;
/// Its parameter names an item, as a jewel's does, and so is never taken for an arrow's.
constexpr int kItem = 13;
constexpr int kSoul = 14;
/// Strikes its own cell once more after it has broken.
constexpr int kEcho = 15;
/// Gives ore at each hit.
constexpr int kVein = 16;
/// Food: it heals by as much as the party's skills give for this type, less what a bite costs.
constexpr int kSoft = 17;
constexpr int kChest = 19;
/// What it does goes by its parameter.
constexpr int kSpecial = 20;
constexpr int kEnemy = 245;
/// An enemy whose cost is its hit points as it stands, and whose cell breaks like a block.
constexpr int kLooseEnemy = 246;
constexpr int kEnemyPart = block_kind::kEnemyPart;
} // namespace block_type

/// Sub-kinds within a type.
namespace block_param {
constexpr int kArrow = 8;
/// The five ores, of resource blocks and veins.
constexpr int kFirstOre = 51;
constexpr int kLastOre = 55;
/// Cools the lava around it when it breaks.
constexpr int kLava = 57;
constexpr int kIce = 58;
constexpr int kLamp = 59;
constexpr int kFan = 60;
constexpr int kPoison = 61;
constexpr int kTrap = 62;
constexpr int kWeaken = 63;
constexpr int kDrain = 64;
constexpr int kSeal = 65;
constexpr int kEnergy = 66;
constexpr int kFever = 67;
/// Lets the water ebb.
constexpr int kPlug = 68;
constexpr int kFlier = 119;
constexpr int kLongEnemy = 123;
constexpr int kReaper = 130;
} // namespace block_param

/// The bits of a cell's gimmick marks. The mark of a cloud is also the resist kind that wards it off.
namespace gimmick_mark {
/// A cloud that does nothing.
constexpr int kHarmless = 0;
/// Lava does not burn here.
constexpr int kCooled = 2;
constexpr int kPoison = 6;
constexpr int kWeaken = 9;
constexpr int kDrain = 10;
constexpr int kSeal = 11;
constexpr int kFever = 15;
constexpr int kWeb = 17;
/// Plus a Direction: where a tapped arrow block points.
constexpr int kArrow = 18;
/// Plus a Direction: a wind that pushes the units.
constexpr int kWind = 24;
constexpr int kCount = 32;
} // namespace gimmick_mark

/// The environments of rows. Each is also the resist kind against it.
namespace line_state {
constexpr int kPlain = 0;
constexpr int kWater = 1;
constexpr int kLava = 2;
constexpr int kDark = 3;
constexpr int kStone = 4;
constexpr int kCold = 8;
constexpr int kHeal = 12;
constexpr int kChange = 13;
/// No row has it: the gimmick of fans and clouds, which is always on.
constexpr int kBlock = 16;
constexpr int kCount = 22;
} // namespace line_state

/// The offset from an enemy's main cell to one of its parts, or to its weak point, as one number.
namespace part_code {
constexpr int kBias = 8;
constexpr int kSpan = 16;

constexpr int of(int dx, int dy)
{
    return dx + kBias + (dy + kBias) * kSpan;
}

constexpr int columnOffset(int code)
{
    return code % kSpan - kBias;
}

constexpr int rowOffset(int code)
{
    return code / kSpan % kSpan - kBias;
}

constexpr int kMainCell = of(0, 0);
} // namespace part_code

} // namespace velorn
