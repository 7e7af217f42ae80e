/*
 * Turns a gimmick block that goes off into the blows it deals. execGimmickSkill adds the skill
 * bonuses and fireGimmick picks the handler by block type. Grenades become stage objects; the
 * other handlers queue delayed blows through digBlockList, and the queue later lands them and
 * carries beams on. The gas range is worked out here too, but stepGas asks for it while queued gas
 * runs down.
 */
#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"
#include "game/dig/effect/effect_rows.h"
#include "game/dig/object/dig_stage_obj_manager.h"
#include "game/dig/stage/dig_stage.h"
#include "game/platform/vn_audio_controller.h"

#include <algorithm>

namespace velorn {
namespace {

// Steps until each goes off.
constexpr int kBlastDelay = 6;
constexpr int kGasDelay = 120;
constexpr int kDynamiteDelay = 8;
constexpr int kBeamDelay = 2;

constexpr int kStepsPerArrowTurn = 60;
constexpr int kArrowTurnsPerRow = 3;
/// By Direction.
constexpr DIG_TYPE kBeams[] = {DIG_TYPE::BeamUp, DIG_TYPE::BeamRight, DIG_TYPE::BeamDown, DIG_TYPE::BeamLeft};

// The source counts as the first wave, so nine spreads follow and no cell lies more than nine
// moves from it.
constexpr int kGasWaves = 10;
constexpr Cell kGasSpread[] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};

void sortByRows(std::vector<Cell>& cells)
{
    std::ranges::sort(cells, {}, [](Cell cell) { return std::pair(cell.y, cell.x); });
}

} // namespace

void dig_stage::gimmick_bomb(int x, int y, int hit, int reach)
{
    constexpr int kReach = dig_skill::BlastPattern::kMaxReach;
    const dig_skill::BlastPattern pattern = system_->skill->setRangeArray(block_type::kBomb, reach);
    for (int row = std::max(0, y - kReach); row <= std::min(y + kReach, end_ - 2); ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            if (const int power = pattern.powerAt(column - x, row - y); power > 0)
                digBlockList(DIG_TYPE::Blast, power, hit, column, row, kBlastDelay);
        }
    }
    // Must follow the loop: it looks for the blast just queued on the bomb's own cell and turns it
    // into a chain blow with a count of 1. That one lands ahead of the others and, once its cell
    // is clear, hurries the blasts beside it.
    requestChain({x, y});
}

// Here the gimmick's reach is a number of grenades, capped at kMaxObjects; zero or less throws
// none.
void dig_stage::gimmick_grenade(int x, int y, int hit, int count)
{
    const engine::Point place = Cell{x, y}.point();
    for (int thrown = 0; thrown < std::min(count, static_cast<int>(dig_stageObjManager::kMaxObjects)); ++thrown)
        objects_->set(stage_object::kGrenade, hit, place.x, place.y);
}

void dig_stage::gimmick_gas(int x, int y, int hit, int reach)
{
    digBlockList(DIG_TYPE::Gas, 1, hit, x, y, kGasDelay, reach);
    playSound(VnSeId::Gas);
}

void dig_stage::gimmick_dynamite(int x, int y, int hit, int reach)
{
    digBlockList(DIG_TYPE::DynamiteLeft, 1, hit, x - 1, y, kDynamiteDelay, reach);
    digBlockList(DIG_TYPE::DynamiteRight, 1, hit, x + 1, y, kDynamiteDelay, reach);
    spawn({x, y}, effect_row::kDynamite);
    spawn({x, y}, effect_row::kDynamiteFlash);
    playSound(VnSeId::Dynamite);
}

void dig_stage::gimmick_drill(int x, int y, int hit, int reach)
{
    digBlockList(DIG_TYPE::BeamDown, 1, hit, x, y + 1, kBeamDelay, reach);
    spawn({x, y}, effect_row::kDrill);
    spawn({x, y}, effect_row::kDrillFlash);
    playSound(VnSeId::Beam);
}

void dig_stage::gimmick_arrow(int x, int y, int hit, int reach)
{
    const Direction direction = getArrowDir(x, y);
    const Cell first = Cell{x, y} + stepOf(direction);
    digBlockList(kBeams[static_cast<int>(direction)], 1, hit, first.x, first.y, kBeamDelay, reach);
    playSound(VnSeId::CrossBeam);
}

Direction dig_stage::getArrowDir(int x, int y) const
{
    if (!isColumn(x) || y < 0)
        return Direction::Up;
    // A mark left by markTarget overrides the clock.
    for (int direction = kDirectionCount - 1; direction >= 0; --direction) {
        if (checkGimmickState(x, y, gimmick_mark::kArrow + direction))
            return static_cast<Direction>(direction);
    }
    // With y = 2, a column direction of 1 and a clock of 130 this is 6 + 1 + 2 = 9 turns, and 9 %
    // 4 = 1, the right beam in kBeams.
    const int turns = y * kArrowTurnsPerRow + static_cast<int>(kColumnDirections[x]) +
                      static_cast<int>(system_->animClock) / kStepsPerArrowTurn;
    return static_cast<Direction>(turns % kDirectionCount);
}

// A reach of -1 leaves the range empty, while 0 still yields the source cell, as setGasRange adds
// it before it checks the reach.
void dig_stage::initGasRange(int x, int y, int reach)
{
    gasRange_.clear();
    if (reach != -1)
        setGasRange(x, y, reach);
    sortByRows(gasRange_);
}

void dig_stage::setGasRange(int x, int y, int reach)
{
    gasRange_.push_back({x, y});
    std::vector<Cell> wave = gasRange_;
    for (int number = 2; number <= kGasWaves; ++number) {
        sortByRows(wave);
        for (const Cell cell : std::exchange(wave, {})) {
            for (const Cell offset : kGasSpread) {
                // With open space all round and a reach of 3, the range is the source, the cell
                // above and the cell below.
                if (std::ssize(gasRange_) >= reach)
                    return;
                if (const Cell next = cell + offset;
                    isSpace(next.x, next.y) && std::ranges::count(gasRange_, next) == 0) {
                    gasRange_.push_back(next);
                    wave.push_back(next);
                }
            }
        }
    }
}

void dig_stage::execGimmickSkill(int x, int y, int gimmick, int value, int hit)
{
    const dig_skill& skill = *system_->skill;
    // A bomb's reach is one less: value 1 without a bonus gives 0, the same that execDestroySkill
    // passes.
    const int reach = value + skill.getGimmickSkillValue(gimmick) - (gimmick == block_type::kBomb ? 1 : 0);
    fireGimmick({x, y}, gimmick, hit + skill.getGimmickAttackSkillValue(gimmick), reach);
}

void dig_stage::fireGimmick(Cell cell, int gimmick, int hit, int reach)
{
    switch (gimmick) {
    case block_type::kBomb: gimmick_bomb(cell.x, cell.y, hit, reach); break;
    case block_type::kGrenade: gimmick_grenade(cell.x, cell.y, hit, reach); break;
    case block_type::kGas: gimmick_gas(cell.x, cell.y, hit, reach); break;
    case block_type::kDynamite: gimmick_dynamite(cell.x, cell.y, hit, reach); break;
    case block_type::kDrill: gimmick_drill(cell.x, cell.y, hit, reach); break;
    case block_type::kArrow: gimmick_arrow(cell.x, cell.y, hit, reach); break;
    default: break;
    }
}

} // namespace velorn
