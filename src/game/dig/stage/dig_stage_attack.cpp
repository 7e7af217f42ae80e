/*
 * Carries one blow from the struck cell to its consequences. attackBlock() reads the cell once
 * into a Blow, aim() adapts that to the type of the block, strike() takes the loss from the hit
 * points, and breakBlock() handles a cell that has none left. The Blow keeps the old kind, which
 * later steps still need once the cell has become a wreck. The cost in life is answered to the
 * caller and not deducted here.
 */
#include "game/dig/dig_block.h"
#include "game/dig/dig_random.h"
#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"
#include "game/dig/dig_timer_effect.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/enemy/dig_enemy_manager.h"
#include "game/dig/enemy/dig_enemy_rescue.h"
#include "game/dig/party/dig_player_manager.h"
#include "game/dig/stage/block_state.h"
#include "game/dig/stage/dig_stage.h"
#include "game/platform/vn_audio_controller.h"

#include <algorithm>

namespace velorn {
namespace {

constexpr int kCriticalFactor = 3;
constexpr int kInstantKill = dig_stage::kFellingHit + 1;
constexpr int kGreatestHeal = 30;
constexpr int kTrapDamage = 5;

/// A vein that is left alone for so many steps gives only once more.
constexpr int kVeinPatience = 60;
constexpr int kSpentVein = 1;

constexpr float kKillShake = 0.1f;
constexpr int kKillHitStop = 6;
/// A block of that cost, broken by that power, shatters.
constexpr int kToughCost = 2;
constexpr int kHeavyPower = 5;

/// Where on its cell a block is struck, by the way in which the unit digs: on the side that faces the unit.
constexpr engine::Point kStrikeOffsets[] = {{0, 0}, {0.3f, 0}, {-0.3f, 0}, {0, 0.5f}, {0, -0.5f}};

} // namespace

/// One blow on its way through the rules.
struct dig_stage::Blow {
    bool byHand() const { return dig == DIG_TYPE::Hand; }
    bool onEnemy() const { return type == block_type::kEnemy || type == block_type::kLooseEnemy; }

    DIG_TYPE dig;
    /// The cell that was struck, and the one that takes the blow.
    Cell struck;
    Cell main;
    int kind;
    int type;
    int hitPoints;
    int power;
    // Starts out equal to the power, so it must stay declared after it. aim() may then replace it.
    int damage = power;
    int multiplier = 1;
    /// In life.
    int cost = 0;
    bool critical = false;
};

bool dig_stage::isCriticalHit() const
{
    // The rate is a percentage, compared with a draw from 0 to 99.999. At 12.5 the draws below
    // 12500 succeed, at 0 none does, and at 100 all do.
    return system_->deck.criticalRate > randomBelow(100000) / 1000.0;
}

int dig_stage::attackBlock(DIG_TYPE dig, int power, int hitValue, int x, int y, MoveDirection direction)
{
    if (!isInside(x, y))
        return 0;
    // A blow on any part of an enemy is taken by its main cell, which holds the hit points. The
    // struck cell is kept for the weak point and the effects.
    const Cell main = mainCellOf(x, y);
    const int value = getBlock(main.x, main.y);
    const int kind = dig_block::kindOf(value);
    if (kind == block_kind::kEmpty)
        return 0;

    Blow blow{dig, {x, y}, main, kind, dig_block::getType(kind), dig_block::hitPointsOf(value), power};
    if (dig_block::getCost(kind) >= 1 && !blow.onEnemy() && !system_->timerEffect->checkSkill(SkillKind::TimeStop))
        blow.cost = 1;
    if (blow.byHand()) {
        // For a blow by hand the passed power is ignored in favour of the party's own, while
        // hitValue still counts against enemies.
        blow.damage = blow.power = system_->getAttackPower(dig_system::ATK_TARGET::Block);
        blow.critical = isCriticalHit();
        // Without enough life the blow does not happen at all. Enemies and stopped time leave the
        // cost at 0, so they can be struck even with no life left.
        if (dig_block::getCost(kind) >= 1 && system_->getLife() < blow.cost)
            return 0;
    }

    if (blow.type == block_kind::kVictim)
        return freeVictim(main) ? kRescued : 0;
    if (!aim(blow, hitValue))
        return 0;
    return strike(blow, direction);
}

bool dig_stage::freeVictim(Cell cell)
{
    dig_enemy_rescue* victim = enemies_->getVictim(cell.x, cell.y);
    if (!victim)
        return false;
    victim->setRescued();
    system_->rescue.rescue(victim->victimIndex());
    // The cell has to be empty before it is opened, since openBlock() spreads only from cells that
    // can be walked or hold an enemy.
    setBlock(cell.x, cell.y, 0);
    openBlock(cell.x, cell.y);
    return true;
}

bool dig_stage::aim(Blow& blow, int hitValue)
{
    switch (blow.type) {
    case block_kind::kCheckPointLine:
    // With a single hit point the line falls to any positive power, but only the blow meant for
    // clearing it gets through.
    case block_kind::kGoalLine: blow.hitPoints = 1; return blow.dig == DIG_TYPE::ClearLine;
    case block_type::kEnemy:
    case block_type::kLooseEnemy: aimAtEnemy(blow, hitValue); break;
    case block_type::kVein: return aimAtVein(blow);
    case block_type::kHard:
        // With no damage a hard block still shakes and sounds in strike(), but costs no life.
        if (blow.power != kBreakingPower)
            blow.damage = 0;
        break;
    case block_type::kSoft:
        // Only the party's skills make food heal; the block's own cost says no more than whether a bite costs life.
        blow.cost = std::max(-kGreatestHeal, blow.cost - system_->skill->getGimmickSkillValue(block_type::kSoft));
        break;
    case block_type::kSpecial:
        if (dig_block::getParam(blow.kind) == block_param::kTrap)
            springTrap(blow);
        break;
    default: break;
    }
    return true;
}

void dig_stage::aimAtEnemy(Blow& blow, int hitValue)
{
    blow.damage = hitValue;
    const int part = part_code::of(blow.struck.x - blow.main.x, blow.struck.y - blow.main.y);
    if (enemies_->getWeak(blow.main.x, blow.main.y) == part) {
        // The weak point takes two and a half times the hit value: 200 becomes 500. A critical hit
        // then triples that to 1500 in strike().
        blow.damage += hitValue * 3 / 2;
        spawn(blow.struck, effect_row::kWeakPointFlash);
        spawn(blow.struck, effect_row::kWeakPointLabel);
    }
    if (blow.critical) {
        blow.multiplier = kCriticalFactor;
        spawn(blow.struck, effect_row::kCritical);
        ++system_->criticalCount;
        playSound(VnSeId::CriticalHit);
    }
    if (const int drain = system_->timerEffect->getDrain(); blow.byHand() && drain > 0)
        system_->useLife(-drain);
    // The chance is in thousandths. A success replaces the damage worked out so far, including the
    // weak point's bonus.
    if (const int chance = system_->timerEffect->getKillRate(); chance > 0 && randomBelow(1000) < chance) {
        blow.damage = kInstantKill;
        playSound(VnSeId::InstantKill);
    }
}

bool dig_stage::aimAtVein(Blow& blow)
{
    if (blow.hitPoints <= kSpentVein)
        return false;
    dropOre(blow.main, dig_block::getParam(blow.kind));
    blow.cost = 0;
    // A counter of 1 means the patience has run out. Two hit points less a damage of 1 leave the
    // vein spent, so this blow still drops ore and the next one does nothing.
    if (getBlockCount(blow.main.x, blow.main.y) == 1) {
        blow.hitPoints = kSpentVein + 1;
        blow.damage = 1;
    } else {
        setBlockCount(blow.main.x, blow.main.y, kVeinPatience);
    }
    return true;
}

void dig_stage::springTrap(const Blow& blow)
{
    // The spikes effect itself marks the trap as armed. Deleting it lets the trap spring only
    // once, and a blow not struck by hand disarms it without hurting the party.
    if (!effects_->isExist(blow.main.point().x, blow.main.point().y, effect_row::kTrapSpikes))
        return;
    deleteEffect(blow.main, effect_row::kTrapSpikes);
    if (blow.byHand()) {
        effects_->setOnLeader(effect_row::kTrapSprung);
        party_->force_damage(kTrapDamage, DamageKind::Trap);
    }
}

int dig_stage::strike(const Blow& blow, MoveDirection direction)
{
    // The table is indexed by MoveDirection, so its order must follow that type, with None first.
    const engine::Point offset = kStrikeOffsets[static_cast<int>(direction)];
    const engine::Point point = blow.struck.point() + offset;
    // Widened before multiplying, so that a large hit value times the critical factor cannot
    // overflow.
    const std::int64_t loss = std::int64_t{blow.damage} * blow.multiplier;
    if (blow.onEnemy()) {
        if (blow.byHand() && blow.critical)
            effects_->set(point.x, point.y, effect_row::kCriticalStrike);
        if (blow.byHand())
            effects_->set(point.x, point.y, effect_row::kStrike);
        if (blow.damage == 0)
            return 0;
        // Felling blows and instant kills show no number. The damage is compared before the
        // critical factor is applied.
        if (blow.damage < kFellingHit) {
            spawn(blow.struck.point(), effect_row::kDamageNumber, loss < 0 ? -1 : static_cast<int>(loss));
            enemies_->damage(blow.main.x, blow.main.y);
        }
    }
    // Cells without hit points, such as the wreck left by breakBlock(), take no loss and cannot be
    // broken again.
    if (blow.hitPoints == 0)
        return blow.cost;

    const auto left = static_cast<int>(std::clamp<std::int64_t>(blow.hitPoints - loss, 0, dig_block::kMaxHitPoints));
    if (left == 0) {
        breakBlock(blow);
        return blow.cost;
    }

    setBlock(blow.main.x, blow.main.y, dig_block::get(blow.kind, left));
    // A state above 0 counts as opened and runs down to open, so a closed block becomes visible
    // when it is struck and survives.
    setBlockState(blow.main.x, blow.main.y, block_state::kStruck);
    if (blow.byHand()) {
        // With an offset of 0.3 the sparks start 0.3 from the cell's place and head for 0.9, on
        // the same side.
        const engine::Point towardsUnit = point + offset * 2;
        effects_->set(point.x, point.y, towardsUnit.x, towardsUnit.y, effect_row::kSparks);
    }
    playSound(blow.type == block_type::kHard    ? VnSeId::HardBlock
              : blow.type == block_type::kEnemy ? VnSeId::Hit
                                                : VnSeId::BlockHit);
    return blow.damage == 0 ? 0 : blow.cost;
}

void dig_stage::breakBlock(const Blow& blow)
{
    const auto [x, y] = blow.main;
    const int param = dig_block::getParam(blow.kind);
    // The wreck is set before destroyBlock(), so a blast released there that reaches back to this
    // cell finds nothing left to break. It can also be walked, which lets openBlock() below spread
    // to the neighbours.
    setBlock(x, y, dig_block::get(block_kind::kWreck, 0));
    destroyBlock(x, y, blow.type, param, dig_block::getColor(blow.kind), dig_block::getLevel(blow.kind), blow.critical);

    // Ore makes its own sound as it drops.
    const bool silent =
        blow.dig == DIG_TYPE::Crumble || blow.type == block_type::kVein || blow.type == block_type::kResource;
    const bool shatters = dig_block::getCost(blow.kind) >= kToughCost && blow.power >= kHeavyPower;
    if (!silent) {
        playSound(blow.type == block_type::kEnemy ? VnSeId::Hit : shatters ? VnSeId::BlockShatter : VnSeId::BlockBreak);
    }
    if (blow.type == block_type::kEnemy) {
        // Only a kill by hand shakes the screen and halts the action for a moment.
        if (blow.byHand()) {
            system_->raiseShake(kKillShake);
            system_->hitStop = kKillHitStop;
        }
        killEnemy(blow.dig, blow.damage, x, y);
    }

    // The debris uses the graphic the block has at its last hit point.
    spawn(blow.main.point(), effect_row::kDebris, dig_block::getGrpNo(blow.kind, 1));
    openBlock(x, y);
    if (system_->goalReached)
        return;
    // Blocks broken after the goal was reached do not count. An enemy counts under its kind and
    // again as a monster under its param.
    system_->dungeon.accumulateSubMission(SubMissonKind::Block, blow.kind, 1);
    if (blow.onEnemy())
        system_->dungeon.accumulateSubMission(SubMissonKind::Monster, param, 1);
}

} // namespace velorn
