#pragma once

namespace velorn {

/// What a passive skill does. The comments say what the effect's target is.
enum class SkillEffect {
    BlockKindRate = 3,   ///< A block kind that turns up more often.
    BlockTypeRate = 4,   ///< A block type that does.
    CollectRate = 100,   ///< An item id.
    GimmickReach = 200,  ///< A gimmick; or the soft block's type, whose cost then falls.
    GimmickAttack = 201, ///< A gimmick.
    Resist = 400,        ///< A DamageKind.
    GimmickOnKill = 500, ///< A gimmick that a dying enemy may set off.
    Killer = 501,        ///< An enemy family.
    Status = 502,        ///< A StatusBonus.
    ActiveSkill = 503,   ///< kCostTarget or kCoolDownTarget of dig_skill.
    KillEnergy = 504,    ///< 0. Energy for a kill that was not by hand.
    Evasion = 505,       ///< 0. Per mille.
    Burn = 506,          ///< The percentage of life at or below which the attack rises.
};

enum class StatusBonus { Life, Attack, Shield, Critical };

/// What an active skill does. The timed kinds run in a slot of dig_timerEffect.
enum class SkillKind {
    None = 0,
    Gimmick = 1001,
    Change = 1002,
    TimeStop = 1003,
    Heal = 1004,
    Laser = 1005,
    SlowScroll = 1006,
    Destroy = 1007,
    AttackUp = 1008,
    PowerUp = 1009,
    Area = 1010,
    Glitter = 1011,
    EnergyUp = 1012,
    Guard = 1013,
    Haste = 1014,
    Down = 1015,
    Drain = 1016,
    InstantKill = 1017,
    Nothing = 1018,
    Sight = 1019,
    KillGimmick = 1020,
    Resist = 1021,
};

/// What harms the party, and so what a skill may resist. The row environments and the marks on cells have the same
/// numbers. A hit on the leader's cell has the kind that dig_system::checkHitType() gives, far above these.
enum class DamageKind {
    Plain = 0,
    Water = 1,
    Lava = 2,
    Dark = 3,
    Stone = 4,
    Wind = 5,
    Poison = 6,
    Trap = 7,
    Cold = 8,
    Weakness = 9,
    Drain = 10,
    Seal = 11,
    Change = 13,
    /// The kinds up to this one go straight to life.
    LastDirect = 21,
    StoneHit = 10097,
};

} // namespace velorn
