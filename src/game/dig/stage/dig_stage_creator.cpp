/*
 * Turns a dungeon's segments into blocks on the stage, each segment below the rows laid so far.
 * create() chooses the segments and infinite() measures out their rows. setSegment() then fills
 * these in passes that work together through the unfilled kind: a cell that still holds it is free
 * for the next pass, and what is left at the end becomes filler. Speed and environment go into a
 * ring of rows, indexed by row number. The counters survive between calls, so a later create()
 * goes on where the last one stopped.
 */
#include "game/dig/stage/dig_stage_creator.h"

#include "game/dig/dig_block.h"
#include "game/dig/dig_random.h"
#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/enemy/dig_enemy_manager.h"
#include "game/dig/stage/dig_stage.h"
#include "game/dig/stage/standing_effect.h"

#include <algorithm>

namespace velorn {
namespace {

using BlockChance = SegmentParam::BlockChance;

/// Until the next segment is laid, so many rows after a segment have its environment, and no speed.
constexpr int kEnvironmentOverhang = 30;
constexpr int kSpeedOverhang = 100;

/// A kind that only a skill brings gets this share of the segment's percentages.
constexpr int kSkillKindShare = 3;
/// Per mille, for a kind too rare to earn one whole cell.
constexpr int kRareKindChance = 30;
// Bounds the random search for a free cell. Draws that hit a taken cell lay nothing, so a nearly
// full stretch could otherwise hold the loop for very long.
constexpr int kTriesPerBlock = 1000;
// Charged on top of the cell itself: a long enemy uses up 7 of the cells wanted for its kind, a
// large one 4.
constexpr int kLongEnemyCells = 6;
constexpr int kLargeEnemyCells = 3;

struct Growth {
    Cell step;
    int percent;
};

constexpr Growth kClusterGrowth[] = {{{0, -1}, 30}, {{0, 1}, 30}, {{1, 0}, 30}, {{-1, 0}, 30}};
// The order counts, since a strand takes the first direction that passes. With all neighbours
// free, up wins 30 times in 100 and down 49 times, which is 70 percent of the other 70.
constexpr Growth kStrandGrowth[] = {{{0, -1}, 30}, {{0, 1}, 70}, {{1, 0}, 20}, {{-1, 0}, 20}};

/// A negative kind ends the list.
std::int64_t sumOf(const std::vector<BlockChance>& chances)
{
    std::int64_t sum = 0;
    for (const BlockChance& chance : chances) {
        if (chance.kind < 0)
            break;
        sum += chance.percent;
    }
    return sum;
}

int toPercent(std::int64_t value)
{
    // Clamped before the narrowing, so that large percentages and skill rates cannot overflow an
    // int.
    constexpr std::int64_t kLargest = 1'000'000;
    return static_cast<int>(std::clamp(value, -kLargest, kLargest));
}

} // namespace

// After the last segment the index jumps back by `loopCount`: with 5 segments and a count of 2 the
// order is 0, 1, 2, 3, 4, 3, 4 and so on. A lone segment repeats itself.
void dig_stageCreator::create(DungeonMaster& master, int target)
{
    const int count = static_cast<int>(master.segments.size());
    // Counts segments in a row that brought no rows. Once there are as many as the dungeon has
    // segments, the loop gives up instead of running forever; an empty list ends it at once.
    for (int barren = 0; total_ < target && barren < count;) {
        SegmentParam& segment = master.segments[nextSegment_];
        infinite(segment);
        barren = segment.rowLength > 0 ? 0 : barren + 1;

        // A start row of 1 or more is final. 0 also stands for "not found yet", so the search then
        // runs again after the next segment.
        for (int row = 0; startRow_ < 1 && row < total_; ++row) {
            if (stage_.getBlockWork(0, row) > 0) {
                startRow_ = row;
                break;
            }
        }
        // The first segment holds the way in, and repeats only when there is no other.
        if (++nextSegment_ >= count)
            nextSegment_ = std::min(std::max(1, count - std::max(1, system_.loopCount)), count - 1);
    }
}

void dig_stageCreator::infinite(SegmentParam& segment)
{
    // A negative length counts as 0, so the total never shrinks.
    const Stretch rows{total_, std::max(segment.rowLength, 0)};
    setSegment(segment, rows);
    total_ += rows.length;
}

void dig_stageCreator::setSegment(SegmentParam& segment, Stretch rows)
{
    const int end = rows.first + rows.length;
    for (int y = rows.first; y < end; ++y) {
        for (int x = 0; x < kGridColumns; ++x) {
            stage_.setBlock(x, y, dig_block::get(block_kind::kUnfilled, 0));
            // A new enemy takes a step at once, and must not find its cell as the ring's last round left it.
            stage_.setBlockState(x, y, dig_stage::kClosed);
        }
    }
    setRows(segment, rows);

    // An id of 0 or less leaves one row free of templates, and an unknown id takes no row. With
    // ids 0 and 7, template 7 starts at the segment's second row.
    int row = rows.first;
    for (const int id : segment.templateIds)
        row += id <= 0 ? 1 : setTemplate(id, row);
    setRandomBlock(segment, rows);
    setNormalBlock(rows);
    // Has to wait until the enemies are placed: a part whose main cell holds no enemy counts as
    // stray.
    stage_.replaceStrayParts(rows.first, end, block_kind::kEmpty);
}

void dig_stageCreator::setRows(SegmentParam& segment, Stretch rows)
{
    int speed = 0;
    for (BlockChance& chance : segment.blocks) {
        // Taken out of the list, so that the segment has its speed only the first time round.
        if (chance.kind == SegmentParam::kRowSpeedKind)
            speed = std::exchange(chance, {}).percent;
    }
    // Writes past the segment's end. For rows 40 to 59, rows 60 to 159 get speed 0 and rows 60 to
    // 89 keep the environment, until the next segment starts at row 60 and overwrites them.
    for (int offset = 0; offset < rows.length + kSpeedOverhang; ++offset) {
        Row& row = rows_[(rows.first + offset) % kRingRows];
        row.speed = offset < rows.length ? speed : 0;
        if (offset < rows.length + kEnvironmentOverhang)
            row.environment = segment.environment;
    }
}

int dig_stageCreator::setTemplate(int id, int row)
{
    const MapTemplate* pattern = system_.resource.getMapTemplate(id);
    if (!pattern)
        return 0;
    // Columns to the right of the grid are cut off, but the pattern's full width stays the stride
    // of its cells.
    for (int y = 0; y < pattern->height; ++y) {
        for (int x = 0; x < std::min(pattern->width, kGridColumns); ++x)
            setBlock(x, y, dig_block::kindOf(pattern->cells[y * pattern->width + x]), row);
    }
    return pattern->height;
}

dig_stageCreator::BlockChances dig_stageCreator::chancesOf(const SegmentParam& segment, std::vector<int>& added) const
{
    BlockChances chances = segment.blocks;
    // A list that sums to 80 gives 80 * 3 / 100 = 2 percent. Below a sum of 34 the share is 0, and
    // setRandomBlock() passes over the kind.
    const int addedPercent = toPercent(sumOf(chances) * kSkillKindShare / 100);
    for (const int kind : system_.skill->searchSkillValue(SkillEffect::BlockKindRate)) {
        if (std::ranges::count(chances, kind, &BlockChance::kind) > 0)
            continue;
        const auto unused = std::ranges::find_if(chances, [](const BlockChance& entry) { return entry.percent <= 0; });
        if (unused != chances.end())
            *unused = {kind, addedPercent};
        else if (chances.size() < SegmentParam::kMaxBlocks)
            chances.push_back({kind, addedPercent});
        added.push_back(kind);
    }

    for (BlockChance& chance : chances) {
        if (const std::int64_t percent = chance.percent; percent > 0)
            chance.percent = toPercent(percent + percent * system_.skill->getRateSkillValue(chance.kind) / 100);
    }
    // Scales down a list that asks for more than everything: 90 and 60 become 60 and 40. The floor
    // of 1 keeps small entries alive, so the new sum can lie slightly above 100.
    if (const std::int64_t sum = sumOf(chances); sum > 100) {
        for (BlockChance& chance : chances) {
            if (chance.percent <= 0)
                break;
            chance.percent = std::max(1, toPercent(std::int64_t{chance.percent} * 100 / sum));
        }
    }
    return chances;
}

void dig_stageCreator::setRandomBlock(const SegmentParam& segment, Stretch rows)
{
    // Counted once, before any random block is laid, so that a kind's share does not depend on its
    // place in the list. 5 percent of 300 cells is 15.
    const std::int64_t unfilled = countUnfilled(rows);
    std::vector<int> added;
    for (const BlockChance& chance : chancesOf(segment, added)) {
        if (!dig_block::isKind(chance.kind) || chance.percent <= 0)
            continue;
        std::int64_t wanted = chance.percent * unfilled / 100;
        if (wanted < 1 && randomBelow(1000) <= kRareKindChance)
            wanted = 1;

        // Capped by what is free now, as earlier kinds have taken cells. In a segment without rows
        // this gives 0, and no row is drawn from an empty range.
        int remaining = static_cast<int>(std::min<std::int64_t>(wanted, countUnfilled(rows)));
        for (std::int64_t tries = std::int64_t{remaining} * kTriesPerBlock; remaining > 0 && tries >= 0; --tries) {
            const int x = randomBelow(kGridColumns);
            const int y = randomBelow(rows.length);
            remaining = chainBlock({x, y}, chance.kind, remaining, rows);
        }
    }
    // What a skill has brought does not count towards a mission.
    for (const int kind : added)
        noteKind(kind, 0);
}

int dig_stageCreator::chainBlock(Cell cell, int kind, int remaining, Stretch rows)
{
    if (remaining <= 0 || kindAt(cell.x, rows.first + cell.y) != block_kind::kUnfilled)
        return remaining;
    // The budget falls by at least one with each block, which also limits the depth of the
    // recursion. It can drop below 0 through a large enemy, and an enemy that finds no room still
    // uses up one.
    remaining -= 1 + setBlock(cell.x, cell.y, kind, rows.first);

    const int type = dig_block::getType(kind);
    if (type == block_type::kResource) {
        for (const Growth& growth : kClusterGrowth) {
            if (chainCheck(cell + growth.step, growth.percent, rows))
                remaining = chainBlock(cell + growth.step, kind, remaining, rows);
        }
    } else if (type == block_type::kCave) {
        // Unlike the cluster above, which tries all four directions, this returns after the first
        // that passes, so a cave grows as a single unbranched line.
        for (const Growth& growth : kStrandGrowth) {
            if (chainCheck(cell + growth.step, growth.percent, rows))
                return chainBlock(cell + growth.step, kind, remaining, rows);
        }
    }
    return remaining;
}

bool dig_stageCreator::chainCheck(Cell cell, int percent, Stretch rows) const
{
    // The row is checked before the cell is read, so that growth stays out of the neighbouring
    // segments.
    return passesChance(percent) && cell.y >= 0 && cell.y < rows.length &&
           kindAt(cell.x, rows.first + cell.y) == block_kind::kUnfilled;
}

void dig_stageCreator::setNormalBlock(Stretch rows)
{
    for (int y = rows.first; y < rows.first + rows.length; ++y) {
        for (int x = 0; x < kGridColumns; ++x) {
            // The template filler lets a template keep cells free of random blocks: it is not
            // unfilled, so the random pass leaves it alone, and here it becomes ordinary filler.
            if (const int kind = kindAt(x, y); kind == block_kind::kUnfilled || kind == block_kind::kTemplateFiller)
                stage_.setBlock(x, y, dig_block::get(block_kind::kFiller));
        }
    }
}

int dig_stageCreator::setBlock(int x, int y, int kind, int baseRow)
{
    // Noted before the cell is looked at, so a kind is registered even if its block finds no room.
    noteKind(kind, MissionRecordSub::kRegistered);
    // The warning kinds are markers, not blocks. They record `baseRow`, the top of the template or
    // stretch and not their own row, and leave the cell for a later pass.
    if (kind == block_kind::kWarningStart) {
        system_.addWarningStart(baseRow);
        kind = block_kind::kUnfilled;
    } else if (kind == block_kind::kWarningEnd) {
        system_.addWarningEnd(baseRow);
        kind = block_kind::kUnfilled;
    }

    const Cell cell{x, baseRow + y};
    if (const int type = dig_block::getType(kind); type == block_type::kEnemy || type == block_type::kLooseEnemy)
        return setEnemy(cell, kind);
    // A long enemy's head may lie to the right of the cell that asked for it, and so in a cell still to come.
    if (kindAt(cell.x, cell.y) == block_kind::kUnfilled) {
        stage_.setBlock(cell.x, cell.y, dig_block::get(kind));
        if (const std::optional<int> effect = standingEffectOf(kind))
            system_.effects->set(cell.point().x, cell.point().y, *effect);
    }
    return 0;
}

int dig_stageCreator::setEnemy(Cell cell, int kind)
{
    dig_enemyManager& enemies = *system_.enemies;
    const int column = enemies.mainColumn(kind, cell.x);
    // A flier or a reaper leaves its cell unfilled, but no second enemy can live there.
    if (enemies.getObj(column, cell.y) || kindAt(column, cell.y) == block_kind::kEnemyPart ||
        !enemies.set(kind, cell.x, cell.y, dig_block::getLevel(kind)))
        return 0;

    // These two return before a block is written, so the filler or another block can still cover
    // their cell.
    const int param = dig_block::getParam(kind);
    if (param == block_param::kFlier || param == block_param::kReaper)
        return 0;
    stage_.setBlock(column, cell.y, dig_block::get(kind));
    if (param == block_param::kLongEnemy)
        return kLongEnemyCells;
    return enemies.getEnemyType(column, cell.y) == EnemyBehaviour::Large ? kLargeEnemyCells : 0;
}

void dig_stageCreator::noteKind(int kind, int mark)
{
    // Rows are also generated in the middle of a dig, and what has been counted by then stays.
    for (MissionRecordSub* record : {&system_.dungeon.subMissionRecord, &system_.dungeon.blockRecord}) {
        // A kind already counted above 0 is left alone, and each record is tested on its own.
        if (record->count(SubMissonKind::Block, kind) <= 0)
            record->accumulate(SubMissonKind::Block, kind, mark);
    }
}

int dig_stageCreator::kindAt(int x, int row) const
{
    return dig_block::kindOf(stage_.getBlockWork(x, row));
}

int dig_stageCreator::countUnfilled(Stretch rows) const
{
    int count = 0;
    for (int y = rows.first; y < rows.first + rows.length; ++y) {
        for (int x = 0; x < kGridColumns; ++x)
            count += kindAt(x, y) == block_kind::kUnfilled ? 1 : 0;
    }
    return count;
}

} // namespace velorn
