#include "game/dig/dig_block.h"
#include "game/dig/dig_system.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/enemy/dig_enemy_general.h"
#include "game/dig/stage/dig_stage.h"
#include "game/tools/vn_rand_tool.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace velorn {

namespace {

/// The patterns that only hit cells, relative to the enemy, in the order in which they are hit.
struct CellAttack {
    EnemyAttack pattern;
    std::array<Cell, 4> cells;
    int count;
};

constexpr CellAttack kCellAttacks[] = {
    {EnemyAttack::Left, {{{-1, 0}}}, 1},
    {EnemyAttack::Right, {{{1, 0}}}, 1},
    {EnemyAttack::Below, {{{0, 1}}}, 1},
    {EnemyAttack::Above, {{{0, -1}}}, 1},
    {EnemyAttack::BothSides, {{{1, 0}, {-1, 0}}}, 2},
    {EnemyAttack::AboveAndBelow, {{{0, 1}, {0, -1}}}, 2},
    {EnemyAttack::Cross, {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}, 4},
    {EnemyAttack::LargeLeft, {{{-1, 0}, {-1, -1}}}, 2},
    {EnemyAttack::LargeRight, {{{2, 0}, {2, -1}}}, 2},
    {EnemyAttack::LargeBelow, {{{0, 1}, {1, 1}}}, 2},
    {EnemyAttack::LargeAbove, {{{0, -2}, {1, -2}}}, 2},
    {EnemyAttack::SmashLeft, {{{-1, 0}, {-2, 0}, {-1, -1}, {-2, -1}}}, 4},
    {EnemyAttack::SmashRight, {{{2, 0}, {3, 0}, {2, -1}, {3, -1}}}, 4},
    {EnemyAttack::SmashBelow, {{{0, 1}, {1, 1}, {0, 2}, {1, 2}}}, 4},
    {EnemyAttack::SmashAbove, {{{0, -2}, {1, -2}, {0, -3}, {1, -3}}}, 4},
};

/// By Direction.
constexpr EnemyAttack kSmashes[] = {EnemyAttack::SmashAbove, EnemyAttack::SmashRight, EnemyAttack::SmashBelow,
                                    EnemyAttack::SmashLeft};

/// The patterns that change a block: what flies there, and what the block becomes.
struct ChangeAttack {
    EnemyAttack pattern;
    int effectRow;
    int kind;
};

constexpr int kRubbleKind = 42;
constexpr int kCursedKind = 304;

constexpr ChangeAttack kChangeAttacks[] = {
    {EnemyAttack::Sling, effect_row::kSlingStone, block_kind::kClay},
    {EnemyAttack::Hex, effect_row::kHexBolt, block_kind::kStone},
    {EnemyAttack::Toss, effect_row::kBombToss, kRubbleKind},
    {EnemyAttack::Curse, effect_row::kCurseBolt, kCursedKind},
};

/// In cells: how far rings and changes go.
constexpr int kReach = 7;
/// How far each row, from kReach above the leader to kReach below, counts as being: the party's way ahead is nearest.
constexpr int kRowDistances[] = {6, 6, 6, 6, 5, 5, 4, 4, 1, 0, 0, 2, 3, 3, 4};
constexpr int kClosedPenalty = 100;
/// Above every score, so that any cell in reach does better.
constexpr int kNoScore = 1000;
/// A random amount below this is added to each score, so that near cells are chosen among alike.
constexpr int kScoreJitter = 10;
constexpr int kChangeDelay = 30;

/// How far beside the leader, in columns, the meteor comes from.
constexpr float kMeteorSide = 7;
/// A leader left of this column is struck from the right.
constexpr float kMeteorTurns = 3;
constexpr int kExplosionPower = 10;
constexpr int kExplosionDelay = 4;
constexpr int kBreathLength = 4;
/// Set anew in each step, so a breath goes on until the enemy is hurt.
constexpr float kBreathWait = 10;

/// What is added to effect_row::kShot.
enum ShotWay { kShotLeft, kShotUp, kShotRight, kShotDown };

bool isChangeable(int kind)
{
    using namespace block_type;
    constexpr int kTypes[] = {kBomb, kGrenade, kGas, kDynamite, kDrill, kResource, kJewel};
    return kind == block_kind::kFiller || std::ranges::count(kTypes, dig_block::getType(kind)) > 0;
}

std::optional<Cell> chooseBlockToChange(const dig_stage& stage, Cell leader)
{
    std::optional<Cell> best;
    int bestScore = kNoScore;
    for (int dy = kReach; dy >= -kReach; --dy) {
        for (int dx = -kReach; dx < kReach; ++dx) {
            const Cell cell = leader + Cell{dx, dy};
            if (!isColumn(cell.x) || !isChangeable(stage.kindAt(cell.x, cell.y)))
                continue;
            const int rows = kRowDistances[dy + kReach];
            const int score = dx * dx + rows * rows + VnRandTool::randFromRange(0, kScoreJitter) +
                              (stage.isOpened(cell.x, cell.y) ? 0 : kClosedPenalty);
            if (score <= bestScore) {
                bestScore = score;
                best = cell;
            }
        }
    }
    return best;
}

} // namespace

void dig_enemy_general::attack(EnemyAttack pattern)
{
    if (!isUncovered())
        return;
    if (pattern == EnemyAttack::SmashFacing)
        pattern = kSmashes[static_cast<int>(facing_)];

    if (const auto* cells = std::ranges::find(kCellAttacks, pattern, &CellAttack::pattern);
        cells != std::end(kCellAttacks))
        return hitEach(std::span(cells->cells).first(static_cast<std::size_t>(cells->count)));
    if (const auto* change = std::ranges::find(kChangeAttacks, pattern, &ChangeAttack::pattern);
        change != std::end(kChangeAttacks))
        return changeBlock(change->kind, change->effectRow);
    if (pattern >= EnemyAttack::FirstRing && pattern <= EnemyAttack::LastRing)
        return sendRing(static_cast<int>(pattern) - static_cast<int>(EnemyAttack::FirstRing) + 1);

    switch (pattern) {
    case EnemyAttack::Explode: return explode();
    case EnemyAttack::Shoot: return shoot();
    case EnemyAttack::Meteor: return callMeteor();
    case EnemyAttack::Quake:
        strike(here().point(), effect_row::kQuakeLeft);
        strike(here().point(), effect_row::kQuakeRight);
        return system_->raiseShake(0.3f);
    case EnemyAttack::Breath: return breathe();
    case EnemyAttack::Sweep: return sweep();
    case EnemyAttack::Blast:
        strike(here().point(), effect_row::kEnemyBlast);
        system_->raiseShake(1);
        return hitArea({-2, -2}, {1, 1});
    default: return;
    }
}

void dig_enemy_general::strike(engine::Point place, int row)
{
    system_->effects->set(place.x, place.y, row, attackPower_);
}

void dig_enemy_general::hit(engine::Point place)
{
    strike(place, effect_row::kHit);
}

void dig_enemy_general::hitArea(Cell from, Cell to)
{
    for (int dy = from.y; dy <= to.y; ++dy) {
        for (int dx = from.x; dx <= to.x; ++dx)
            hit((here() + Cell{dx, dy}).point());
    }
}

void dig_enemy_general::hitEach(std::span<const Cell> offsets)
{
    for (const Cell offset : offsets)
        hit((here() + offset).point());
}

void dig_enemy_general::explode()
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const Cell cell = here() + Cell{dx, dy};
            hit(cell.point());
            system_->stage->digBlockList(DIG_TYPE::Hand, kExplosionPower, cell.x, cell.y, kExplosionDelay);
            system_->effects->set(cell.point().x, cell.point().y, effect_row::kBlast, 0);
        }
    }
}

void dig_enemy_general::shoot()
{
    const engine::Point way = system_->leaderPos - here().point();
    int shot = 0;
    if (std::abs(way.y) < 2)
        shot = way.x > 0 ? kShotRight : kShotLeft;
    else if (std::abs(way.x) < 2)
        shot = way.y > 0 ? kShotDown : kShotUp;
    else
        shot = VnRandTool::randFromRange(0, kDirectionCount);
    strike(here().point(), effect_row::kShot + shot);
}

void dig_enemy_general::callMeteor()
{
    const engine::Point leader = system_->leaderPos;
    const engine::Point target = Cell::of(leader).point();
    const engine::Point from = leader + engine::Point{leader.x < kMeteorTurns ? kMeteorSide : -kMeteorSide, -10};
    system_->effects->set(from.x, from.y, target.x, target.y, effect_row::kMeteor, attackPower_);
    system_->effects->set(leader.x, leader.y, effect_row::kMeteorMark);
}

void dig_enemy_general::sendRing(int radius)
{
    for (int dy = -kReach; dy < kReach; ++dy) {
        for (int dx = -kReach; dx < kReach; ++dx) {
            const Cell cell = here() + Cell{dx, dy};
            if (isColumn(cell.x) && static_cast<int>(std::sqrt(dx * dx + dy * dy)) == radius)
                strike(cell.point(), effect_row::kShockRing);
        }
    }
    system_->raiseShake(1);
}

void dig_enemy_general::breathe()
{
    wait_ = kBreathWait;
    const engine::Point place = here().point();
    const int row = flip_ ? effect_row::kBreathRight : effect_row::kBreathLeft;
    if (!system_->effects->isExist(place.x, place.y, row))
        system_->effects->set(place.x, place.y, row);
    // From the mouth outwards.
    const int mouth = flip_ ? 2 : -1;
    const int way = flip_ ? 1 : -1;
    for (int length = 0; length < kBreathLength; ++length) {
        for (const int dy : {0, -1})
            hit((here() + Cell{mouth + way * length, dy}).point());
    }
}

void dig_enemy_general::sweep()
{
    const Cell head = here();
    const bool headOnLeft = head.x < kGridColumns / 2;
    const int wall = headOnLeft ? 0 : kGridColumns - 1;
    const int weakColumn = head.x + part_code::columnOffset(getWeak());

    // The way past its mouth is safe only when the head is the weak point.
    if (weakColumn != head.x) {
        for (const int dy : {1, 0, -1})
            strike(Cell{wall, head.y + dy}.point(), effect_row::kSweep);
    }
    for (int x = 0; x < kGridColumns; ++x) {
        if (x == wall || x == weakColumn)
            continue;
        for (const int dy : {-1, 1})
            strike(Cell{x, head.y + dy}.point(), effect_row::kSweep);
    }
}

void dig_enemy_general::changeBlock(int usualKind, int effectRow)
{
    // An enemy draws itself, so the first graphic of its block kind is free to name another kind to change to.
    const int ownKind = dig_block::getGrpNoFromIndex(blockKind, 0);
    const int kind = ownKind == dig_block::kNoGraphic ? usualKind : ownKind;
    const std::optional<Cell> cell = chooseBlockToChange(*system_->stage, Cell::of(system_->leaderPos));
    if (!cell)
        return;
    system_->stage->digBlockList(DIG_TYPE::EnemyChange, 0, kind, cell->x, cell->y, kChangeDelay);
    system_->effects->set(position_.x, position_.y, cell->point().x, cell->point().y, effectRow);
}

} // namespace velorn
