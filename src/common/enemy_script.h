#pragma once

#include <cstddef>

// The numbers of the enemy table, "dig/enm.qvd", on which the packer and the game agree.

namespace common {

namespace enemy_file {
constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kRecordSize = 9384;
constexpr std::size_t kNameSize = 24;
constexpr int kKindCount = 256;
constexpr int kMaxPictures = 4;
/// A picture is a sheet of this many cells across and down.
constexpr int kSheetSide = 4;
constexpr int kAnimationCount = 12;
constexpr int kMaxFrames = 240;
constexpr int kScriptLength = 50;
/// A frame's stretch is a byte: hundredths, from this one up and down.
constexpr int kNoStretch = 128;
} // namespace enemy_file

/// An enemy's shape, and the class that runs it. A number without a name counts as Single.
enum class EnemyBehaviour {
    /// Of a cell without an enemy, and of a victim.
    None = -1,
    Single = 0,
    /// Two cells by two; its main cell is the lower left one.
    Large = 1,
    /// The first of the six cells of a long enemy. The next two kinds are its rings and its tail.
    LongHead = 2,
    /// Crosses the shaft in front of the blocks.
    Flier = 3,
    Reaper = 4,
    Segment = 100,
};

enum class EnemyCommand {
    /// Not written in a script: the fall is over.
    Finished = -100,
    /// Ends every script. An enemy that gets here falls off the screen.
    End = -99,
    /// Where a new enemy may start; the argument is the chance in percent.
    StartLabel = -4,
    DeathLabel = -3,
    HurtLabel = -2,
    Restart = -1,
    Pause = 0,
    /// An animation's number, or one of enemy_animation.
    Animate = 1,
    /// An EnemyAttack.
    Attack = 2,
    /// A row of the effect table.
    Effect = 3,
    Flip = 4,
    /// A sum of enemy_move.
    Move = 5,
    Ghost = 6,
    Spider = 7,
    Sound = 8,
};

namespace enemy_animation {
/// Turns to the leader. Animations 0 to 3 then look up, right, down and left.
constexpr int kFaceLeader = 100;
/// Animations 4 to 7, by the way that the enemy faces.
constexpr int kStrikeFacing = 101;
} // namespace enemy_animation

namespace enemy_move {
constexpr int kDirectionMask = 15;
constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kHitting = 16;
/// Twenty times as fast, hitting the cell behind.
constexpr int kDash = 32;
} // namespace enemy_move

enum class EnemyAttack {
    Left = 0,
    Right = 1,
    Below = 2,
    Above = 3,
    BothSides = 4,
    AboveAndBelow = 5,
    Cross = 6,
    /// The two cells along one side of a large enemy.
    LargeLeft = 20,
    LargeRight = 21,
    LargeBelow = 22,
    LargeAbove = 23,
    /// The two-by-two cells on one side of it.
    SmashLeft = 40,
    SmashRight = 41,
    SmashBelow = 42,
    SmashAbove = 43,
    /// Hits and digs the nine cells around.
    Explode = 90,
    Shoot = 92,
    Meteor = 99,
    /// Rings of radius 1 to 8.
    FirstRing = 100,
    LastRing = 107,
    Quake = 120,
    Breath = 130,
    SmashFacing = 131,
    /// These four turn a block below the party into another.
    Sling = 200,
    Hex = 201,
    Toss = 202,
    Curse = 203,
    /// A long enemy's: the rows above and below it, except at its weak point.
    Sweep = 210,
    /// The four-by-four cells around.
    Blast = 400,
};

} // namespace common
