#pragma once

/// The rows of the effect table (content/dig/effects.txt) that the rules spawn.
///
/// A row marked "follows" stays on a party member: spawn it with dig_effectManager::setOnLeader(), or with the target
/// (party slot, steps). Where a row has one neighbour for each direction, add 0 for up, 1 right, 2 down or 3 left.
namespace velorn::effect_row {

constexpr int kCount = 256;
/// In a look-up: whichever row.
constexpr int kAny = -1;

// Digging and fighting.
/// Target: (the block's graphic, 0).
constexpr int kDebris = 0;
/// Target: the cell that they fly towards.
constexpr int kSparks = 1;
/// Attack: the energy that it carries.
constexpr int kEnergyOrb = 2;
/// Invisible: hits one cell for one step.
constexpr int kHit = 3;
/// Target: (the shield's percentage, 0).
constexpr int kShieldHit = 4;
/// Follows.
constexpr int kShieldBreak = 5;
/// Target: (percentage before, percentage after).
constexpr int kGauge = 6;
constexpr int kHeal = 7;
/// Follows.
constexpr int kHarmlessHit = 8;
/// Target: (the number, 0).
constexpr int kDamageNumber = 10;
constexpr int kDropSparkle = 11;
constexpr int kCritical = 12;
constexpr int kWeakPointLabel = 13;
constexpr int kWeakPointFlash = 14;
/// Target: (the number, a count_style).
constexpr int kCountNumber = 15;
constexpr int kStrike = 16;
constexpr int kCriticalStrike = 17;

// Gimmick blocks.
constexpr int kDynamite = 20;
constexpr int kDynamiteFlash = 21;
constexpr int kDrill = 22;
constexpr int kDrillFlash = 23;
constexpr int kBeamUp = 24;
constexpr int kBeamRight = 25;
constexpr int kBeamDown = 26;
constexpr int kBeamLeft = 27;
/// Plus a direction. Lasts one step.
constexpr int kArrowMark = 28;
constexpr int kBlast = 32;
constexpr int kGasDissolve = 33;
constexpr int kGasCloud = 34;
constexpr int kBurst = 35;

// Skills.
/// These two follow.
constexpr int kResist = 38;
constexpr int kEvade = 39;
/// Behind a skill's cut-in.
constexpr int kCutInPlain = 40;
constexpr int kCutInAid = 41;
constexpr int kCutInTime = 42;
constexpr int kCutInAttack = 43;
constexpr int kCutInHeal = 44;
constexpr int kChestPickUp = 45;
constexpr int kPickUp = 46;
/// These two follow.
constexpr int kSkillAura = 47;
constexpr int kPowerAura = 48;
/// Swells over its first ten steps.
constexpr int kSwell = 49;
constexpr int kSkillChange = 50;
/// Target: (0, 0) reverses the beam: a horizontal one then comes from the right.
constexpr int kLaserVertical = 52;
constexpr int kLaserHorizontal = 53;
constexpr int kClock = 54;
constexpr int kWeaken = 55;
/// Follows.
constexpr int kTimeAura = 56;
constexpr int kDestroyWave = 57;
constexpr int kDestroyHit = 58;

// Finds.
/// Plus the item block's level; stands until deleted.
constexpr int kItemGlow = 59;
constexpr int kVictimGlow = 60;
constexpr int kRareDrop = 66;
constexpr int kRarestDrop = 67;

// What befalls the party.
constexpr int kBurn = 70;
/// From here to kFever they follow.
constexpr int kSealed = 71;
constexpr int kPoisoned = 72;
constexpr int kDrained = 73;
constexpr int kDazed = 74;
constexpr int kWeakened = 75;
constexpr int kTrapSprung = 76;
constexpr int kFever = 77;
constexpr int kHurt = 78;
constexpr int kGuard = 79;

// The environments. From here to kLastScrolled, effects run at the pace of the scroll.
constexpr int kFirstScrolled = 80;
constexpr int kPoisonMist = 80;
constexpr int kWeakenMist = 81;
constexpr int kSealMist = 82;
constexpr int kDrainMist = 83;
/// Plus a direction, both.
constexpr int kFan = 84;
constexpr int kWind = 88;
constexpr int kBlockChange = 92;
constexpr int kTrapSpikes = 93;
constexpr int kFrost = 94;
constexpr int kCoolerGlow = 95;
constexpr int kPebble = 96;
constexpr int kFallingStone = 97;
constexpr int kEnergyBlockGlow = 98;
constexpr int kLampGlow = 99;

// Enemies. These wait while a cut-in runs.
constexpr int kFirstEnemy = 100;
/// These two run along the enemy's row, and hit.
constexpr int kQuakeLeft = 100;
constexpr int kQuakeRight = 101;
/// One cell of a ring; hits.
constexpr int kShockRing = 102;
// What an enemy's script may show on its own cell. None of them hits.
/// A mark above the enemy: it is about to attack.
constexpr int kAlert = 103;
/// Clouds over the four neighbouring cells.
constexpr int kSpores = 104;
constexpr int kSplash = 105;
constexpr int kPuff = 106;
/// Plus 0 for left, 1 up, 2 right or 3 down; hits.
constexpr int kShot = 107;
/// Lasts a second, or until its enemy is killed.
constexpr int kCharge = 111;
/// Target: the block that it changes.
constexpr int kSlingStone = 112;
/// Lasts a second, or until its enemy is killed.
constexpr int kFuse = 113;
constexpr int kEnemyBlast = 114;
/// Target: the cell that it strikes.
constexpr int kMeteor = 115;
constexpr int kMeteorImpact = 116;
/// Stands until deleted.
constexpr int kWeb = 117;
/// Plus a direction: a blow on the neighbouring cell.
constexpr int kSwipe = 120;
/// One cell of a long enemy's sweep; hits.
constexpr int kSweep = 125;
/// Target, as for kHexBolt and kBombToss: the block that it changes.
constexpr int kCurseBolt = 130;
constexpr int kHexBolt = 132;
constexpr int kMeteorMark = 133;
constexpr int kBombToss = 134;
/// Plus a direction: a blow on the two-by-two cells beside a large enemy.
constexpr int kSmash = 140;
constexpr int kBreathLeft = 144;
constexpr int kBreathRight = 145;
constexpr int kLastScrolled = 239;

// What rises from the leader while a timed skill runs: each row in turn with the next.
constexpr int kAttackMote = 240;
constexpr int kEnergyMote = 242;
constexpr int kTimeMote = 244;
constexpr int kGuardMote = 246;

} // namespace velorn::effect_row

/// What the number of effect_row::kCountNumber stands for.
namespace velorn::count_style {

constexpr int kLife = 0;
/// A percentage of hit points lost.
constexpr int kWeaken = 1;
/// Factors, in tenths.
constexpr int kAttackRate = 2;
constexpr int kEnergyRate = 3;
/// A label without a number.
constexpr int kPowerUp = 4;

} // namespace velorn::count_style
