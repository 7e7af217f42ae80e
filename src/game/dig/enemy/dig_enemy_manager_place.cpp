/*
 * Puts enemies and victims into the manager's ring when the grid is filled. set() looks up the
 * record of a block kind, checks the room for large and long ones, and ends in place(), which
 * fills the slot and readies the enemy. Room is checked before anything is placed, so a refusal
 * leaves no half-built enemy. A victim takes its own way through setRescue(), since it has neither
 * a block kind nor a record.
 */
#include "game/dig/dig_block.h"
#include "game/dig/dig_system.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/enemy/dig_enemy_death.h"
#include "game/dig/enemy/dig_enemy_general.h"
#include "game/dig/enemy/dig_enemy_manager.h"
#include "game/dig/enemy/dig_enemy_rescue.h"
#include "game/dig/stage/dig_stage.h"
#include "game/tools/vn_rand_tool.h"

#include <algorithm>

namespace velorn {

namespace {

constexpr int kFirstRowOfLarge = 11;

/// Whether an enemy's body may take the place of the block.
bool isPlainGround(int kind)
{
    return kind == block_kind::kUnfilled || dig_block::getType(kind) == block_type::kGround;
}

int kindInWork(const dig_stage& stage, Cell cell)
{
    return dig_block::kindOf(stage.getBlockWork(cell.x, cell.y));
}

} // namespace

int dig_enemyManager::mainColumn(int blockKind, int x) const
{
    const tagEnemyParam* record = getEnemyParam(dig_block::getParam(blockKind));
    if (!record || record->behaviour != EnemyBehaviour::LongHead)
        return x;
    return isLeftHalf(x) ? 1 : kGridColumns - 2;
}

bool dig_enemyManager::set(int blockKind, int x, int y, int attack)
{
    if (!isColumn(x) || y < 0)
        return false;
    // A kind that the table lacks has no enemy to place.
    const tagEnemyParam* record = getEnemyParam(dig_block::getParam(blockKind));
    if (!record)
        return true;
    const int column = mainColumn(blockKind, x);
    // Asked of the main column, since a long enemy's head may lie elsewhere than in `x`. An
    // occupied cell counts as success.
    if (getObj(column, y))
        return true;

    prepareEffect(record->index);
    switch (record->behaviour) {
    case EnemyBehaviour::LongHead: return setSnake(blockKind, column, y, attack);
    case EnemyBehaviour::Reaper:
        place(std::make_unique<dig_enemy_death>(), {x, y}, blockKind, *record, attack);
        return true;
    case EnemyBehaviour::Large:
        if (!fitsLarge(x, y))
            return false;
        // A large enemy that fits is placed like a common one.
        [[fallthrough]];
    default: place(std::make_unique<dig_enemy_general>(), {x, y}, blockKind, *record, attack); return true;
    }
}

void dig_enemyManager::prepareEffect(int tableIndex)
{
    const tagEnemyParam* record = getEnemyParam(tableIndex);
    if (!record)
        return;
    for (const EnemyScriptEntry& entry : record->script) {
        if (entry.command == EnemyCommand::Effect)
            system_->effects->prepare(entry.argument);
    }
}

// The main cell is the lower left of four: for (2, 12) the others are (2, 11), (3, 11) and (3,
// 12). The column is checked first, so that no block outside the grid is read.
bool dig_enemyManager::fitsLarge(int x, int y) const
{
    const Cell parts[] = {{x, y - 1}, {x + 1, y - 1}, {x + 1, y}};
    return isColumn(x + 1) && y >= kFirstRowOfLarge && std::ranges::all_of(parts, [this](Cell part) {
               const int kind = kindInWork(*system_->stage, part);
               return kind == block_kind::kEmpty || isPlainGround(kind);
           });
}

bool dig_enemyManager::setSnake(int blockKind, int x, int y, int attack)
{
    dig_stage& stage = *system_->stage;
    const int index = dig_block::getParam(blockKind);
    const int way = isLeftHalf(x) ? 1 : -1;
    // A table that lacks the rings or the tail has no long enemy to place.
    if (!getEnemyParam(index + 1) || !getEnemyParam(index + 2))
        return false;
    // All cells are checked before the head is placed, as nothing here would take a partly laid
    // enemy back.
    for (int segment = 1; segment <= dig_enemy::kSegmentCount; ++segment) {
        if (!isPlainGround(kindInWork(stage, {x + segment * way, y})))
            return false;
    }

    dig_enemy& head = place(std::make_unique<dig_enemy_general>(), {x, y}, blockKind, *records_[index], attack);
    for (int segment = 1; segment <= dig_enemy::kSegmentCount; ++segment) {
        // The table keeps head, rings and tail one after another: with the head at index 30, the
        // last segment takes 32 and the others 31.
        tagEnemyParam& record = *records_[index + (segment < dig_enemy::kSegmentCount ? 1 : 2)];
        // This changes the table's own record, which the placed segments point to. From here on
        // is() tells them from heads, as kill() and the drawing need.
        record.behaviour = EnemyBehaviour::Segment;
        // A segment gets its number from the head in place of an attack value. With colour 0 it
        // adds no skill energy when killed.
        place(std::make_unique<dig_enemy_general>(), {x + segment * way, y}, blockKind, record, segment).color = 0;
    }
    stage.setBlock(x, y, dig_block::get(blockKind));

    // The weak point is a signed number of columns from the head, and 0 is the head itself. With
    // the head in column 5, -2 makes the segment in column 3 weak at its own cell, while the head
    // notes the offset.
    const int weak = VnRandTool::randFromRange(0, dig_enemy::kSegmentCount + 1) * way;
    getObj(x + weak, y)->setWeak(0, 0);
    head.setWeak(weak, 0);
    return true;
}

dig_enemy& dig_enemyManager::place(std::unique_ptr<dig_enemy> enemy, Cell cell, int blockKind,
                                   const tagEnemyParam& record, int attack)
{
    dig_enemy& placed = *enemy;
    // Only the pointer moves, so `placed` stays valid. The fields below are filled before
    // initialize() and set(), so that both find them ready.
    slotOf(cell) = {std::move(enemy), cell.y};
    placed.tableIndex = dig_block::getParam(blockKind);
    placed.blockKind = blockKind;
    placed.color = dig_block::getColor(blockKind);
    placed.hitPoints = dig_block::getCost(blockKind);
    placed.initialize(*system_);
    placed.set(cell.x, cell.y, &record, attack);
    return placed;
}

void dig_enemyManager::setRescue(int x, int y, int unitId, int victimIndex)
{
    if (!isColumn(x) || y < 0)
        return;
    // Takes away an enemy here together with its parts in other cells, which replacing the slot
    // alone would leave behind.
    remove(x, y);
    auto victim = std::make_unique<dig_enemy_rescue>(unitId, victimIndex);
    victim->initialize(*system_);
    victim->set(x, y, nullptr, 0);
    slotOf({x, y}) = {std::move(victim), y};
}

} // namespace velorn
