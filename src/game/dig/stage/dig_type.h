#pragma once

namespace velorn {

/// Who strikes a cell, and how the blow behaves.
enum class DIG_TYPE {
    /// A unit's own dig. When it is queued, by an enemy or a grenade, it lands as Stray.
    Hand = 0,
    /// Effects, area skills, and the clearing of the start line.
    Effect = 1,
    Blast = 2,
    /// The crumbling of the last rows at the goal, which is silent.
    Crumble = 4,
    Destroy = 5,
    /// What the five echo blocks leave behind.
    EchoFirst = 10,
    EchoLast = 14,
    /// Sets off the blasts that are pending next to it.
    Chain = 20,
    Grenade = 21,
    BeamUp = 22,
    BeamDown = 23,
    BeamLeft = 24,
    BeamRight = 25,
    DynamiteLeft = 26,
    DynamiteRight = 27,
    Gas = 40,
    Dissolve = 41,
    /// These two replace the block; their hit value is the new kind.
    Change = 70,
    EnemyChange = 71,
    Stray = 255,
    /// The only blow that breaks check point and goal lines.
    ClearLine = 990,
};

} // namespace velorn
