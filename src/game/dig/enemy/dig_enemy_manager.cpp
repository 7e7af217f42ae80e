/*
 * Keeps the enemies and victims of a dig in a ring of slots, and keeps the stage's enemy blocks in
 * step with them. update() walks the rows around the view and hands enemies to step(), which
 * removes one whose own update answers false and lets follow() carry a moved one to its new slot.
 * Blows call into an enemy but leave its slot filled; remove() empties it, and the methods that
 * clear rows go through remove() as well. initialize() has to come first, because system_ is null
 * until then.
 */
#include "game/dig/enemy/dig_enemy_manager.h"

#include "engine/io/files.h"
#include "engine/render/texture_cache.h"
#include "game/dig/dig_block.h"
#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/enemy/dig_enemy_death.h"
#include "game/dig/enemy/dig_enemy_rescue.h"
#include "game/dig/stage/dig_stage.h"
#include "game/platform/vn_audio_controller.h"

#include <algorithm>
#include <cstdint>

namespace velorn {

namespace {

// In rows from the top of the view.
/// Fliers and reapers follow the party, and go on acting while their cells are no further behind than this.
constexpr int kWindowAbove = 50;
constexpr int kWindowBelow = 14;
constexpr int kSleepAbove = 40;
constexpr int kWakeBelow = 30;
constexpr float kForgottenAbove = 20;

/// A blow looks for fliers and reapers whose cells are up to this many rows below it.
constexpr int kBlowLookAhead = 40;
constexpr float kReaperReachSquared = 3.5f;
constexpr int kCriticalFactor = 3;
/// No part of an enemy is further from its main cell.
constexpr int kPartReach = 6;
// How far below its row the enemies are cleared for the start of a dig, a check point and the goal.
constexpr int kClearBelowStart = 3;
constexpr int kClearBelowPoint = 4;
constexpr int kClearBeforeGoal = 10;

// Sets the captured slot and cell back to their values for "nobody". Both are reset together, so
// that neither outlives the other.
void releaseMember(dig_system& system)
{
    system.capturedSlot = dig_system::kNone;
    system.capturedPos = {-1, -1};
}

} // namespace

// getObj() indexes the ring without asking for its size, so the slots have their full number from
// the start.
dig_enemyManager::dig_enemyManager() : slots_(kRingCells) {}

dig_enemyManager::~dig_enemyManager()
{
    // The enemies keep pointers to the records.
    slots_.clear();
    deleteEnemyParam();
}

void dig_enemyManager::initialize(dig_system& system)
{
    system_ = &system;
    // The old enemies go before initEnemyParam() frees the records that they point to.
    slots_ = std::vector<Slot>(kRingCells);
    initEnemyParam();
    tex_mask = engine::TextureCache::instance().load("dig/dead_mask.qvp");
}

void dig_enemyManager::initEnemyParam()
{
    deleteEnemyParam();
    // The record's own index picks its place, not its order in the file, so a later record with
    // the same index replaces the earlier one. readEnemyParams() has already dropped indices
    // outside the array.
    for (tagEnemyParam& record : readEnemyParams(engine::Files::instance().read("dig/enm.qvd").value_or("")))
        records_[record.index] = std::make_unique<tagEnemyParam>(record);
}

void dig_enemyManager::deleteEnemyParam()
{
    records_ = {};
}

const tagEnemyParam* dig_enemyManager::getEnemyParam(int tableIndex) const
{
    return tableIndex >= 0 && tableIndex < std::ssize(records_) ? records_[tableIndex].get() : nullptr;
}

dig_enemy* dig_enemyManager::getObj(int x, int y) const
{
    if (!isColumn(x) || y < 0)
        return nullptr;
    // Rows that lie a whole ring apart share a slot. The stored row decides whether the enemy is
    // really the one at (x, y) or one from a ring further up or down.
    const Slot& slot = slots_[ringIndex(x, y)];
    return slot.row == y ? slot.enemy.get() : nullptr;
}

dig_enemy_rescue* dig_enemyManager::getVictim(int x, int y) const
{
    return dynamic_cast<dig_enemy_rescue*>(getObj(x, y));
}

int dig_enemyManager::getWeak(int x, int y) const
{
    const dig_enemy* enemy = getObj(x, y);
    return enemy ? enemy->getWeak() : dig_enemy::kNoWeakPoint;
}

EnemyBehaviour dig_enemyManager::getEnemyType(int x, int y) const
{
    const dig_enemy* enemy = getObj(x, y);
    return enemy ? enemy->behaviour() : EnemyBehaviour::None;
}

engine::Point dig_enemyManager::getEnemyPos(int x, int y) const
{
    const dig_enemy* enemy = getObj(x, y);
    return enemy ? enemy->position() : engine::Point{-1, -1};
}

Cell dig_enemyManager::getMainPos(int x, int y, int partCode)
{
    // A part's code holds its offset from the main cell, so taking it away leads back: a part at
    // (3, 11) with the offset (1, -1) belongs to (2, 12).
    return {x - part_code::columnOffset(partCode), y - part_code::rowOffset(partCode)};
}

int dig_enemyManager::windowTop() const
{
    return static_cast<int>(system_->getDepth()) - kWindowAbove;
}

void dig_enemyManager::damage(int x, int y)
{
    if (dig_enemy* enemy = getObj(x, y))
        enemy->damage();
}

// The enemy stays in its slot while it dies; step() removes it once its update() answers false. An
// empty cell is worth 0.
int dig_enemyManager::kill(int x, int y, KillKind kind)
{
    dig_enemy* enemy = getObj(x, y);
    if (!enemy)
        return 0;
    enemy->kill(kind);
    // A long enemy lies within one row, so its segments are found by going through row y alone.
    // Their colour is 0, and what is answered is the head's.
    if (enemy->is(EnemyBehaviour::LongHead)) {
        forEachIn(y, y + 1, [kind](dig_enemy& other, Cell) {
            if (other.is(EnemyBehaviour::Segment))
                other.kill(kind);
        });
    }
    return enemy->color;
}

void dig_enemyManager::attack(int x, int y, int points)
{
    forEachIn(windowTop(), y + kBlowLookAhead, [&](dig_enemy& enemy, Cell) {
        // A flier can hover between cells. Half a cell is added before the conversion, so 2.6 goes
        // in as 3.1 and the flier counts for the cell it mostly covers.
        if (enemy.is(EnemyBehaviour::Flier) && Cell::of(enemy.position() + engine::Point{0.5f, 0.5f}) == Cell{x, y})
            enemy.damage(points);
    });
}

void dig_enemyManager::touchAttack(int x, int y, int points, bool critical)
{
    if (x <= kEverywhere) {
        // Its row is no row, so the reapers of the whole window are hit.
        forEachIn(windowTop(), static_cast<int>(system_->getDepth()) + kWindowBelow, [&](dig_enemy& enemy, Cell) {
            // Multiplied before dividing, since points / 100 alone would be 0 below 100: 33
            // percent of 10 hit points is 330 / 100 = 3. The 64-bit product can't overflow on
            // large hit points.
            if (enemy.is(EnemyBehaviour::Reaper))
                enemy.damage(static_cast<int>(std::int64_t{points} * enemy.hitPoints / 100));
        });
        return;
    }

    forEachIn(windowTop(), y + kBlowLookAhead, [&](dig_enemy& enemy, Cell) {
        const engine::Point place = enemy.position();
        // The distance is compared squared, which spares a root; 3.5 is a reach of about 1.87
        // cells. A reaper at (2, 10) and a blow on (3, 11) differ by (-0.5, -1), which gives 1.25
        // and is a hit.
        const engine::Point miss = place + engine::Point{0.5f, 0} - Cell{x, y}.point();
        if (!enemy.is(EnemyBehaviour::Reaper) || miss.x * miss.x + miss.y * miss.y >= kReaperReachSquared)
            return;
        if (critical) {
            system_->effects->set(place.x, place.y, effect_row::kCritical);
            ++system_->criticalCount;
            playSound(VnSeId::CriticalHit);
        }
        enemy.damage(critical ? points * kCriticalFactor : points);
    });
}

void dig_enemyManager::remove(int x, int y)
{
    if (!system_->stage->isInside(x, y))
        return;
    if (dig_enemy* enemy = getObj(x, y)) {
        // The reaper has to be asked before its slot is reset, which destroys it. Without the
        // release the party member would stay captured by a reaper that is gone.
        if (const auto* reaper = dynamic_cast<dig_enemy_death*>(enemy); reaper && reaper->hasMember())
            releaseMember(*system_);
        slotOf({x, y}).enemy.reset();
    }
    // Asked of the stage even when the slot was empty, so a leftover enemy block goes too. Where
    // the cell holds another type of block, as under an enemy without one of its own, the ground
    // stays.
    if (system_->stage->typeAt(x, y) == block_type::kEnemy)
        clearBlocks({x, y});
}

// Empties the main cell and those parts nearby whose code leads back to it. Parts of a
// neighbouring enemy lead to another main cell and are kept.
void dig_enemyManager::clearBlocks(Cell main)
{
    dig_stage& stage = *system_->stage;
    const int empty = dig_block::get(block_kind::kEmpty, 0);
    stage.setBlock(main.x, main.y, empty);
    for (int y = main.y - kPartReach; y <= main.y + kPartReach; ++y) {
        for (int x = 0; x < kGridColumns; ++x) {
            if (stage.typeAt(x, y) == block_type::kEnemyPart &&
                getMainPos(x, y, dig_block::hitPointsOf(stage.getBlock(x, y))) == main)
                stage.setBlock(x, y, empty);
        }
    }
}

void dig_enemyManager::removeRows(int first, int end, bool sparesVictims)
{
    // The blocks of rows that are a whole ring behind have given way to newer ones.
    forEachIn(std::max(first, system_->stage->end() - kRingRows), end, [&](dig_enemy&, Cell cell) {
        if (!sparesVictims || !getVictim(cell.x, cell.y))
            remove(cell.x, cell.y);
    });
}

void dig_enemyManager::prepareStart(int row)
{
    // `end` is exclusive: for row 5 the rows 0 to 7 are cleared.
    removeRows(0, row + kClearBelowStart, true);
}

void dig_enemyManager::preparePoint(int row)
{
    removeRows(row + 1, row + kClearBelowPoint, true);
}

void dig_enemyManager::prepareGoal(int row)
{
    removeRows(row + 1, row + kClearBeforeGoal, false);
}

void dig_enemyManager::goal()
{
    removeRows(windowTop(), static_cast<int>(system_->getDepth()), false);
}

void dig_enemyManager::reset_all()
{
    removeRows(0, system_->stage->end(), false);
}

void dig_enemyManager::update(float depth)
{
    // Nothing moves while time stands still or the start is awaited, and a captured member stays
    // captured, since this comes before the release.
    if (system_->skill->bSkillActive(SkillKind::TimeStop) || system_->startWait > 0)
        return;
    // A reaper that still has a member says so again in its step.
    releaseMember(*system_);

    const int top = static_cast<int>(depth);
    // At depth 100 this marks the living in rows 60 to 98 as updated, so that the last loop passes
    // them over, while the dead stay unmarked and can finish. The next loop unmarks rows 99 to
    // 129, and the last one goes through rows 50 to 113.
    forEachIn(top - kSleepAbove, top - 1, [&](dig_enemy& enemy, Cell cell) {
        if (enemy.is(EnemyBehaviour::Reaper))
            return;
        // One that is falling through the view must not be left hanging there.
        enemy.updated = !enemy.isDead();
        // remove() destroys the enemy, so nothing may use it afterwards. Reapers have returned
        // above and are not forgotten this way.
        if (enemy.position().y < depth - kForgottenAbove)
            remove(cell.x, cell.y);
    });
    forEachIn(top - 1, top + kWakeBelow, [](dig_enemy& enemy, Cell) { enemy.updated = false; });

    bool metReaper = false;
    forEachIn(top - kWindowAbove, top + kWindowBelow, [&](dig_enemy& enemy, Cell cell) {
        if (enemy.is(EnemyBehaviour::Reaper)) {
            // One at a time.
            if (std::exchange(metReaper, true))
                remove(cell.x, cell.y);
            else
                step(enemy, cell);
            return;
        }
        // Enemies in cells that are still closed wait. The reaper has been dealt with above, so it
        // moves whether its cell is opened or not.
        if (!system_->stage->isOpened(cell.x, cell.y))
            return;
        if (enemy.is(EnemyBehaviour::Flier)) {
            // A flier is stepped even where the sleeping rows marked it. One that is now above the
            // view is killed first, and the step below then carries on its death.
            enemy.updated = false;
            if (enemy.position().y < depth)
                enemy.kill(KillKind::Plain);
        }
        if (!enemy.updated)
            step(enemy, cell);
    });
}

void dig_enemyManager::step(dig_enemy& enemy, Cell cell)
{
    // After remove() the enemy no longer exists, so its cell may be asked for only in the other
    // branch.
    if (!enemy.update())
        remove(cell.x, cell.y);
    else if (enemy.cell() != cell)
        follow(enemy, cell);
}

void dig_enemyManager::follow(dig_enemy& enemy, Cell from)
{
    dig_stage& stage = *system_->stage;
    const Cell to = enemy.cell();
    // The target has to be inside the grid and free, or the enemy goes back to its old cell; this
    // keeps one enemy to a cell.
    if (!stage.isInside(to.x, to.y) || getObj(to.x, to.y)) {
        enemy.putBack(from);
        return;
    }
    // The new row is stored along with the enemy, or getObj() would not find it. The old slot
    // keeps its row but has no enemy, which is enough to make it empty.
    slotOf(to) = {std::move(slotOf(from).enemy), to.y};
    if (enemy.hasNoBlock())
        return;
    // The block is copied before its old cell is emptied. That cell is then opened, as the enemy
    // leaves a free cell behind.
    stage.setBlock(to.x, to.y, stage.getBlock(from.x, from.y));
    stage.setBlock(from.x, from.y, dig_block::get(block_kind::kEmpty, 0));
    stage.openBlock(from.x, from.y);
}

} // namespace velorn
