/*
 * Keeps the cells of the field and moves them on by one step at a time. Reads and writes go
 * through bounds-checked accessors, while the step loops index the ring directly over rows they
 * have already clipped. Opening a cell queues its closed neighbours in openQueue_, which update()
 * works off, so sight spreads as a wave over several steps. Opening also raises the dig depth, and
 * the searches for check points and the goal start from that depth. initialize() has to come
 * before the rest, because the party, the effects and the system are reached through pointers that
 * it sets.
 */
#include "game/dig/stage/dig_stage.h"

#include "game/dig/dig_block.h"
#include "game/dig/dig_random.h"
#include "game/dig/dig_system.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/object/dig_stage_obj_manager.h"
#include "game/dig/party/dig_player_manager.h"
#include "game/dig/stage/block_state.h"
#include "game/dig/stage/dig_stage_creator.h"
#include "game/dig/stage/stage_renderer.h"

#include <algorithm>

namespace velorn {
namespace {

constexpr int kWarningSteps = 120;
/// The rows whose timers run, from the top of the view.
constexpr int kLiveRowsAbove = 10;
constexpr int kLiveRows = 40;
/// The rows, from the top of the view, in which the leader can meet a line.
constexpr float kLineRowsInView = kFieldHeight / kCellSize - 1;
constexpr int kMiddleColumn = kGridColumns / 2;

constexpr int kWobbleAngles = 628;
constexpr float kWobbleUnit = 0.01f;

bool isLine(int kind)
{
    return kind == block_kind::kCheckPointLine || kind == block_kind::kGoalLine;
}

// A wreck counts as walkable because a cell that has just been broken stays a wreck until
// stepCells() empties it, and openBlock() must already spread from it.
bool isWalkable(int kind)
{
    return kind == block_kind::kEmpty || kind == block_kind::kPassable || kind == block_kind::kWreck;
}

// A mark out of range gives no bit, so adding or removing it changes nothing and checking it
// answers false. Shifting by such a number could be undefined.
std::uint32_t bitOf(int mark)
{
    return mark >= 0 && mark < gimmick_mark::kCount ? std::uint32_t{1} << mark : 0;
}

} // namespace

dig_stage::dig_stage() : cells_(kRingCells) {}

// Defined here and not in the header, because the unique_ptr members need the complete types of
// the creator, the object manager and the renderer to delete them.
dig_stage::~dig_stage() = default;

// The four managers are borrowed, not owned, and must outlive the stage. objects_ is not made
// here, though update() and take() rely on it.
void dig_stage::initialize(dig_playerManager& party, dig_effectManager& effects, dig_enemyManager& enemies,
                           dig_system& system)
{
    party_ = &party;
    effects_ = &effects;
    enemies_ = &enemies;
    system_ = &system;
    VnRandTool::initRandom();
    renderer_ = std::make_unique<StageRenderer>(*this, system);
    restoreFlag_ = false;
}

// The cells

const dig_stage::GridCell* dig_stage::cellAt(int x, int y) const
{
    // The row is not compared with end_, since rows are written here while they are still being
    // generated.
    return isColumn(x) && y >= 0 ? &cells_[ringIndex(x, y)] : nullptr;
}

dig_stage::GridCell* dig_stage::cellAt(int x, int y)
{
    return isColumn(x) && y >= 0 ? &cells_[ringIndex(x, y)] : nullptr;
}

int dig_stage::getBlock(int x, int y) const
{
    // The slot of a row that has not been generated may still hold an older row of the ring, so
    // from end_ on the cell reads as empty. While end_ is 0 this limit is off.
    return end_ > 0 && y >= end_ ? 0 : getBlockWork(x, y);
}

int dig_stage::getBlockWork(int x, int y) const
{
    const GridCell* cell = cellAt(x, y);
    return cell ? cell->value : 0;
}

int dig_stage::kindAt(int x, int y) const
{
    return dig_block::kindOf(getBlock(x, y));
}

int dig_stage::typeAt(int x, int y) const
{
    return dig_block::getType(kindAt(x, y));
}

void dig_stage::setBlock(int x, int y, int value)
{
    if (GridCell* cell = cellAt(x, y))
        cell->value = value;
}

int dig_stage::getBlockState(int x, int y) const
{
    const GridCell* cell = cellAt(x, y);
    return cell ? cell->state : kClosed;
}

void dig_stage::setBlockState(int x, int y, int state)
{
    if (GridCell* cell = cellAt(x, y))
        cell->state = static_cast<std::int16_t>(state);
}

int dig_stage::getBlockCount(int x, int y) const
{
    const GridCell* cell = cellAt(x, y);
    return cell ? cell->count : -1;
}

void dig_stage::setBlockCount(int x, int y, int count)
{
    if (GridCell* cell = cellAt(x, y))
        cell->count = static_cast<std::int16_t>(count);
}

void dig_stage::addGimmickState(int x, int y, int mark)
{
    if (GridCell* cell = cellAt(x, y))
        cell->marks |= bitOf(mark);
}

void dig_stage::removeGimmickState(int x, int y, int mark)
{
    if (GridCell* cell = cellAt(x, y))
        cell->marks &= ~bitOf(mark);
}

bool dig_stage::checkGimmickState(int x, int y, int mark) const
{
    const GridCell* cell = cellAt(x, y);
    return cell && (cell->marks & bitOf(mark)) != 0;
}

bool dig_stage::isSpaceAll(int x, int y) const
{
    return isColumn(x) && y > 0 && y < end_ - 1 && isWalkable(kindAt(x, y));
}

bool dig_stage::canMove(int x, int y) const
{
    return isSpace(x, y) && !party_->isExistAtPos(x, y);
}

Cell dig_stage::mainCellOf(int x, int y) const
{
    const int value = getBlockWork(x, y);
    if (dig_block::kindOf(value) != block_kind::kEnemyPart)
        return {x, y};
    // An enemy part keeps its offset from the main cell where other blocks keep their hit points.
    // A part at (6, 21) with the offsets 1 and 1 leads to the main cell (5, 20).
    const int code = dig_block::hitPointsOf(value);
    return {x - part_code::columnOffset(code), y - part_code::rowOffset(code)};
}

// The rows

int dig_stage::goalRow() const
{
    return system_->getMissionGoal() + startRow_;
}

int dig_stage::cameraRow() const
{
    // This depth is used as an absolute row as it stands, unlike the dig depth, to which digRow()
    // adds startRow_.
    return static_cast<int>(system_->getDepth());
}

int dig_stage::digRow() const
{
    return static_cast<int>(system_->getDigDepth()) + startRow_;
}

int dig_stage::getLineState(int row) const
{
    return creator_ && row < goalRow() ? creator_->environmentOf(row) : line_state::kPlain;
}

int dig_stage::getSpeedState(int row) const
{
    return creator_ ? creator_->speedOf(row) : 0;
}

bool dig_stage::isLineRow(int row) const
{
    return isLine(kindAt(0, row));
}

// Opening

void dig_stage::openBlock(int x, int y)
{
    if (!isInside(x, y))
        return;
    setBlockState(x, y, kOpen);
    const int type = typeAt(x, y);
    // Solid blocks become visible but stop the spread, so what lies behind them stays closed.
    if (!isWalkable(kindAt(x, y)) && type != block_type::kEnemy && type != block_type::kEnemyPart)
        return;

    checkDepth(x, y);
    for (const Cell offset : kNeighbours) {
        const Cell next = Cell{x, y} + offset;
        // A neighbour whose animation is still running is queued too, and opening it then ends the
        // animation.
        if (isInside(next.x, next.y) && getBlockState(next.x, next.y) != kOpen)
            openBlockList(next.x, next.y);
    }
}

void dig_stage::openBlockList(int x, int y)
{
    if (openQueue_.size() < kQueueSize && std::ranges::count(openQueue_, Cell{x, y}) == 0)
        openQueue_.push_back({x, y});
}

void dig_stage::checkDepth(int x, int y)
{
    // With startRow_ at 3, opening row 7 gives depth 5, and digRow() becomes 8, the row under the
    // opened cell. The cap holds the depth one short of the goal, so that only bGoal() sets it to
    // the goal itself.
    const auto depth = static_cast<float>(std::min(y - startRow_ + 1, system_->getMissionGoal() - 1));
    if (system_->getDigDepth() < depth) {
        system_->setDigDepth(depth);
        lastOpened_ = {x, y};
    }
}

// Check points and the goal

int dig_stage::search_checkpoint(int row) const
{
    for (int y = std::max(row, 0); y < end_; ++y) {
        // One column is enough to find a line, and a goal line counts as well. The answer is a
        // depth, not a row.
        if (isLine(kindAt(kMiddleColumn, y)))
            return y - startRow_;
    }
    return kNoCheckPoint;
}

void dig_stage::checkNextCheckPoint()
{
    nextCheckPoint_ = search_checkpoint(digRow() + 2);
}

void dig_stage::clearCheckPoint()
{
    // The line is usually in the row of the dig depth, but a blast that reached under it has taken that further.
    const int row = lineUnderLeader(block_kind::kCheckPointLine, digRow(), system_->leaderPos).value_or(digRow());
    for (int x = 0; x < kGridColumns; ++x) {
        if (kindAt(x, row) == block_kind::kCheckPointLine)
            attackBlock(DIG_TYPE::ClearLine, kBreakingPower, kFellingHit, x, row);
    }
    // The cells of this line are broken by now, so the search can start in the same row without
    // finding it again. The row was fixed before the loop because breaking cells can raise the dig
    // depth.
    nextCheckPoint_ = search_checkpoint(row);
}

void dig_stage::clearStartLine()
{
    if (system_->getDigDepth() < 1)
        return;
    // Breaking the first block raises the dig depth.
    const int row = digRow();
    for (int x = 0; x < kGridColumns; ++x)
        attackBlock(DIG_TYPE::Effect, kBreakingPower, kFellingHit, x, row);
}

std::optional<int> dig_stage::lineUnderLeader(int kind, int lastRow, engine::Point leader) const
{
    const int top = cameraRow();
    for (int row = top; row <= lastRow && static_cast<float>(row - top) < kLineRowsInView; ++row) {
        // The leader may be at most one row above the line: for a line in row 12, a leader at 11.0
        // meets it and one at 10.9 does not yet. Later rows lie deeper still, so the search ends.
        if (static_cast<float>(row - 1) > leader.y)
            break;
        for (int x = 0; x < kGridColumns; ++x) {
            if (kindAt(x, row) == kind)
                return row;
        }
    }
    return std::nullopt;
}

bool dig_stage::bCheckPoint(engine::Point leader)
{
    const std::optional<int> row = lineUnderLeader(block_kind::kCheckPointLine, digRow(), leader);
    if (row)
        nextCheckPoint_ = search_checkpoint(*row + 2);
    return row.has_value();
}

bool dig_stage::bGoal(engine::Point leader)
{
    const std::optional<int> row = lineUnderLeader(block_kind::kGoalLine, digRow() + 1, leader);
    if (row)
        system_->setDigDepth(static_cast<float>(*row - startRow_));
    return row.has_value();
}

void dig_stage::take(float x, float y)
{
    objects_->take(x, y);
}

// The step

void dig_stage::update()
{
    ++stepCount_;
    if (restoreFlag_)
        createRenderBuffer();
    if (system_->checkWarning())
        warningTimer_ = kWarningSteps;
    // The timer runs on below 0, which isWarning() reads as off.
    --warningTimer_;
    wobbleAngle_ = static_cast<float>(randomBelow(kWobbleAngles)) * kWobbleUnit;
    wobbleOffset_ = static_cast<float>(VnRandTool::randFromRange(-100, 200)) * kWobbleUnit;

    // Once for the states that a skill has set since the last step, and once for those that have just run down.
    settleAnimations();
    // Queued blows come before stepCells(), so wrecks they leave in the live rows are emptied in
    // this same step.
    stepDigQueue();
    stepCells();
    // The queue is swapped out first, because openBlock() adds to it while the loop runs. What it
    // adds waits for the next step.
    for (const Cell cell : std::exchange(openQueue_, {}))
        openBlock(cell.x, cell.y);
    settleAnimations();

    showArrows();
    objects_->update(*this);
}

void dig_stage::stepCells()
{
    const int first = std::max(0, cameraRow() - kLiveRowsAbove);
    for (int y = first; y < std::min(first + kLiveRows, end_); ++y) {
        for (int x = 0; x < kGridColumns; ++x) {
            GridCell& cell = cells_[ringIndex(x, y)];
            if (dig_block::kindOf(cell.value) == block_kind::kWreck)
                cell.value = 0;
            // A running state ends at 0, which is open. Closed cells are below 0 and stay as they
            // are.
            if (cell.state > 0)
                --cell.state;
            // The counter stops at 1 and not at 0, because aimAtVein() takes 1 to mean that a vein
            // was left alone too long, and 0 that it has not been struck yet.
            if (cell.count > 1)
                --cell.count;
        }
    }
}

dig_stage::Rows dig_stage::visibleRows() const
{
    // The row of the goal is included, hence the 1. When the end is not beyond the first row, the
    // loops over these rows do nothing.
    return {std::max(0, cameraRow()), std::min({cameraRow() + kVisibleRows, end_, goalRow() + 1})};
}

void dig_stage::settleAnimations()
{
    const Rows rows = visibleRows();
    for (int y = rows.first; y < rows.end; ++y) {
        for (int x = 0; x < kGridColumns; ++x) {
            GridCell& cell = cells_[ringIndex(x, y)];
            // Without this a popping block would count down into the shaking range and end up
            // open. It closes at 191, where its phase is 4.5 and so past kPopEnd; a held block at
            // 810 opens and one at 510 closes.
            if (cell.state > block_state::kLastShaking && block_state::isDrawn(cell.value))
                cell.state = static_cast<std::int16_t>(block_state::settled(cell.state));
        }
    }
}

void dig_stage::showArrows()
{
    const Rows rows = visibleRows();
    for (int y = rows.first; y < rows.end; ++y) {
        for (int x = 0; x < kGridColumns; ++x) {
            const int kind = kindAt(x, y);
            if (dig_block::getParam(kind) != block_param::kArrow)
                continue;
            // The effect rows of the arrow marks must follow one another in the order of
            // Direction. Jewels and items with the same param get no mark.
            if (const int type = dig_block::getType(kind); type != block_type::kJewel && type != block_type::kItem)
                spawn({x, y}, effect_row::kArrowMark + static_cast<int>(getArrowDir(x, y)));
        }
    }
}

// Effects

void dig_stage::spawn(Cell cell, int effect)
{
    effects_->set(cell.point().x, cell.point().y, effect);
}

void dig_stage::spawn(engine::Point place, int effect, int value, int style)
{
    effects_->set(place.x, place.y, static_cast<float>(value), static_cast<float>(style), effect);
}

void dig_stage::deleteEffect(Cell cell, int effect)
{
    effects_->deleteEffect(cell.point().x, cell.point().y, effect);
}

} // namespace velorn
