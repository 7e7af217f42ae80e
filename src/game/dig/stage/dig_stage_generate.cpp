/*
 * Builds the stage and extends it while the dig goes on. create() clears the old state and lays
 * the first rows; createInfiniteDungeon() lets the creator add more, resets the cells' state, and
 * then sets check points and tidies up enemy parts. The other methods lay the start, check point
 * and goal lines, place victims and let the ground above the goal crumble. Rows lie in a ring, so
 * what an earlier round left in a cell has to be cleared before it is used again.
 */
#include "game/dig/dig_block.h"
#include "game/dig/dig_random.h"
#include "game/dig/dig_system.h"
#include "game/dig/effect/effect_rows.h"
#include "game/dig/enemy/dig_enemy_manager.h"
#include "game/dig/object/dig_stage_obj_manager.h"
#include "game/dig/stage/dig_stage.h"
#include "game/dig/stage/dig_stage_creator.h"
#include "game/dig/stage/stage_renderer.h"

#include <algorithm>

namespace velorn {
namespace {

constexpr int kRowsPastGoal = 20;
/// A dungeon deeper than this starts with the rows down to its first check point.
constexpr int kLongestWholeDungeon = 10000;
constexpr int kFirstRowsOfLongDungeon = 210;
constexpr int kClosedRowsPastEnd = 10;
constexpr int kVictimRowOffset = 8;

constexpr int kCheckPointSpacing = 200;
/// No check point lies this close to the goal.
constexpr int kLastStretch = 100;

constexpr int kStartHallRows = 12;
constexpr int kStartOpeningSteps = 10;

constexpr int kCrumblingRows = 14;
constexpr int kCrumbleStepsPerCell = 5;
constexpr int kCrumbleDelay = 2;

} // namespace

bool dig_stage::create()
{
    // The tutorial makes its stage a second time.
    for (int y = 0; y < end_; ++y) {
        for (int x = 0; x < kGridColumns; ++x)
            deleteEffect({x, y}, effect_row::kAny);
    }
    // Reset after the loop above, which needs the old end to find the effects. The new creator
    // also counts from 0, and the two totals must agree.
    end_ = 0;
    startRow_ = 0;
    std::ranges::fill(cells_, GridCell{});
    digQueue_.fill(std::nullopt);
    openQueue_.clear();
    initRoute(0, 0, false);
    creator_ = std::make_unique<dig_stageCreator>(*this, *system_);
    objects_ = std::make_unique<dig_stageObjManager>();
    objects_->initialize(*system_);

    system_->setDigDepth(0);
    const int goal = system_->getMissionGoal();
    // A goal of 9980 is laid whole, in 10000 rows. From 9981 on, just the start depth plus 210
    // rows are laid at first.
    const bool isLong = goal > kLongestWholeDungeon - kRowsPastGoal;
    const int start = std::clamp(system_->getMissionStart(), 0, kLongestWholeDungeon);
    createInfiniteDungeon(isLong ? start + kFirstRowsOfLongDungeon : goal + kRowsPastGoal);
    if (end_ == 0)
        return false;
    renderer_->loadScenery(system_->bgNo == 0 ? 1 : system_->bgNo);
    if (system_->rescue.rescueMode)
        placeVictims();
    return true;
}

void dig_stage::placeVictims()
{
    const auto& victims = system_->rescue.victims;
    // The first slot without a valid uid ends the list.
    for (int slot = 0; slot < std::ssize(victims) && victims[slot].uid > 0; ++slot) {
        const int x = randomBelow(kGridColumns);
        // A victim deeper than the rows made so far would land in a row of the ring's last round.
        const int depth = victims[slot].depth;
        if (depth < -kVictimRowOffset || depth >= end_ - kVictimRowOffset)
            continue;
        const int y = depth + kVictimRowOffset;
        // The cell is emptied first, so that no enemy or effect of the old block stays with the
        // victim.
        deleteBlock(x, y);
        enemies_->setRescue(x, y, victims[slot].unitMasterId, slot);
        setBlock(x, y, dig_block::get(block_kind::kVictim, 1));
        setBlockState(x, y, kOpen);
    }
}

bool dig_stage::createInfiniteDungeon(int rows)
{
    DungeonMaster* master = system_->getCurDungeonMaster();
    // Nothing is laid when the rows already reach past the goal, or when more than `rows` of them
    // still lie beyond digRow(). With 50 rows and a dig row of 100, laying waits until the end is
    // at 150 or less.
    if (!master || end_ > goalRow() || end_ > rows + digRow())
        return false;

    const int oldEnd = end_;
    creator_->create(*master, end_ + rows);
    if (creator_->total() == oldEnd)
        return false;
    end_ = creator_->total();
    startRow_ = creator_->startRow();
    // Each cell keeps its block value and gets defaults for the rest, also in the ten rows past
    // the end.
    for (int y = oldEnd; y < end_ + kClosedRowsPastEnd; ++y) {
        for (int x = 0; x < kGridColumns; ++x)
            *cellAt(x, y) = {.value = getBlockWork(x, y)};
    }
    createCheckPoint();
    // Comes after the check points, whose lines can overwrite an enemy's main cell and leave its
    // parts behind.
    deleteWreck(oldEnd);
    return true;
}

void dig_stage::deleteWreck(int firstRow)
{
    replaceStrayParts(firstRow, end_, block_kind::kFiller);
}

void dig_stage::replaceStrayParts(int firstRow, int endRow, int kind)
{
    for (int y = firstRow; y < endRow; ++y) {
        for (int x = 0; x < kGridColumns; ++x) {
            if (dig_block::kindOf(getBlockWork(x, y)) != block_kind::kEnemyPart)
                continue;
            const Cell main = mainCellOf(x, y);
            if (dig_block::getType(dig_block::kindOf(getBlockWork(main.x, main.y))) != block_type::kEnemy)
                setBlock(x, y, dig_block::get(kind));
        }
    }
}

void dig_stage::createCheckPoint()
{
    const int limit = system_->getMissionGoal() - kLastStretch;
    const int first = system_->getMissionStart() + kCheckPointSpacing - 1;
    // With a start of 0 and a goal of 500 the depths are 199 and 399, as the limit is 400.
    for (int depth = first; depth <= end_ && depth < limit; depth += kCheckPointSpacing) {
        setCheckPoint(depth + startRow_);
        enemies_->preparePoint(depth + startRow_);
    }
    checkNextCheckPoint();
}

void dig_stage::setCheckPoint(int row)
{
    // The line lies one row below the given row.
    layLine(row + 1, block_kind::kCheckPointLine);
}

void dig_stage::setGoal(int row)
{
    layLine(row + 1, block_kind::kGoalLine);
}

void dig_stage::layLine(int row, int kind)
{
    for (int x = 0; x < kGridColumns; ++x) {
        setBlock(x, row, dig_block::get(kind));
        setBlockState(x, row, kOpen);
        deleteEffect({x, row}, effect_row::kAny);
    }
}

void dig_stage::setStartLine(int row)
{
    const auto lay = [this](int y, int value) {
        for (int x = 0; x < kGridColumns; ++x) {
            // Victims are placed before the start hall is cleared, and must survive it.
            if (kindAt(x, y) == block_kind::kVictim)
                continue;
            setBlock(x, y, value);
            deleteEffect({x, y}, effect_row::kAny);
        }
    };
    // Clears up to 13 rows, fewer near the top: for row 5 these are rows 0 to 5.
    for (int y = std::max(0, row - kStartHallRows); y <= row; ++y) {
        enemies_->preparePoint(y);
        lay(y, 0);
    }
    lay(row + 1, dig_block::get(system_->getMissionStart() > 0 ? block_kind::kStartRow : block_kind::kFiller, 1));
    lay(row + 2, dig_block::get(block_kind::kFiller, 1));

    openBlock(kGridColumns / 2, row);
    // Runs the opening ahead by ten steps, so that the hall is not still closed when play begins.
    for (int step = 0; step < kStartOpeningSteps; ++step)
        update();
}

void dig_stage::destroyGoal()
{
    // Stops at the first line row, so nothing from there down crumbles, even if it is above the
    // goal.
    for (int y = std::max(0, goalRow() - kCrumblingRows); y <= goalRow() && y < end_ && !isLineRow(y); ++y) {
        for (int x = 0; x < kGridColumns; ++x) {
            // The ground falls away outwards from the leader: a cell at distance 0 waits 2 steps,
            // one at distance 3 waits 17.
            const int delay = distanceFromLeader({x, y}) * kCrumbleStepsPerCell + kCrumbleDelay;
            digBlockList(DIG_TYPE::Crumble, kBreakingPower, kFellingHit, x, y, delay);
        }
    }
}

} // namespace velorn
