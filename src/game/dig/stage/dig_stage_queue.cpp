/*
 * Holds delayed blows in the slots of digQueue_ and lands them when their count runs out.
 * digBlockList fills a free slot or hurries a pending blast, stepDigQueue counts the slots down,
 * and digBlock sends what is due to gas, replacement or landing. land may queue further blows, so
 * a beam or chain travels through the same slots while stepDigQueue is still walking them.
 */
#include "game/dig/dig_system.h"
#include "game/dig/effect/effect_rows.h"
#include "game/dig/enemy/dig_enemy_manager.h"
#include "game/dig/stage/dig_stage.h"

#include <algorithm>

namespace velorn {
namespace {

/// The rows that take queued blows, from the top of the view.
constexpr int kQueueRowsAbove = 5;
constexpr int kQueueRowsBelow = 18;
/// As the count of a chain blow: it only hurries a pending blast.
constexpr int kConversionOnly = 999;
constexpr int kBeamStepsPerCell = 3;

constexpr int kGasPuffPeriod = 8;
constexpr float kDissolveStepsPerCell = 8;
constexpr int kDissolveDelay = 2;

constexpr int kGreatestShakingPower = 10;
constexpr float kShakePerPower = 0.05f;
constexpr float kShakeBeyondThat = 0.1f;

/// How a queued blow lands.
struct Landing {
    DIG_TYPE dig;
    std::optional<int> effect{};
    /// The way that a beam goes on.
    std::optional<Direction> travel{};
};

constexpr Landing kLandings[] = {
    {DIG_TYPE::Hand},
    {DIG_TYPE::Effect, effect_row::kBlast},
    {DIG_TYPE::Blast},
    {DIG_TYPE::Crumble, effect_row::kBlast},
    {DIG_TYPE::Destroy, effect_row::kDestroyHit},
    {DIG_TYPE::Chain, effect_row::kBlast},
    {DIG_TYPE::Grenade, effect_row::kBurst},
    {DIG_TYPE::BeamUp, effect_row::kBeamUp, Direction::Up},
    {DIG_TYPE::BeamDown, effect_row::kBeamDown, Direction::Down},
    {DIG_TYPE::BeamLeft, effect_row::kBeamLeft, Direction::Left},
    {DIG_TYPE::BeamRight, effect_row::kBeamRight, Direction::Right},
    {DIG_TYPE::DynamiteLeft, std::nullopt, Direction::Left},
    {DIG_TYPE::DynamiteRight, std::nullopt, Direction::Right},
    {DIG_TYPE::Dissolve, effect_row::kGasDissolve},
    {DIG_TYPE::ClearLine},
};

std::optional<Landing> landingOf(DIG_TYPE dig)
{
    if (dig >= DIG_TYPE::EchoFirst && dig <= DIG_TYPE::EchoLast)
        return Landing{dig};
    const Landing* landing = std::ranges::find(kLandings, dig, &Landing::dig);
    return landing == std::end(kLandings) ? std::nullopt : std::optional(*landing);
}

} // namespace

// The two overloads differ by the hit value, and the numbers are plain ints: with five arguments
// the third is x, with six it is the hit value.
void dig_stage::digBlockList(DIG_TYPE dig, int power, int x, int y, int count)
{
    digBlockList(dig, power, kDefaultHitValue, x, y, count);
}

void dig_stage::digBlockList(DIG_TYPE dig, int power, int hitValue, int x, int y, int count, int reach)
{
    // Blows outside these rows are dropped, not kept for later.
    if (!isInside(x, y) || y < cameraRow() - kQueueRowsAbove || y > cameraRow() + kQueueRowsBelow)
        return;

    const bool converts = count == kConversionOnly;
    for (std::optional<QueuedDig>& queued : digQueue_) {
        if (!queued || queued->cell != Cell{x, y})
            continue;
        if (converts && dig == DIG_TYPE::Chain && queued->type == DIG_TYPE::Blast) {
            queued->type = DIG_TYPE::Chain;
            // Lands at the slot's next visit: in this same pass if it lies ahead of the one being
            // stepped.
            queued->count = 1;
        } else if (!converts && dig != DIG_TYPE::Gas && queued->type == dig && queued->count > 0) {
            // The blow already pending keeps its count. One that is landing now has a count of 0
            // and does not block, so a beam can queue itself again on its own cell.
            return;
        }
    }
    // With no free slot the blow is lost.
    const auto free = std::ranges::find_if(digQueue_, [](const auto& queued) { return !queued; });
    if (!converts && free != digQueue_.end())
        *free = {dig, power, hitValue, {x, y}, count, reach};
}

void dig_stage::requestChain(Cell cell)
{
    digBlockList(DIG_TYPE::Chain, 0, cell.x, cell.y, kConversionOnly);
}

int dig_stage::checkDigList(DIG_TYPE dig, int x, int y) const
{
    for (const std::optional<QueuedDig>& queued : digQueue_) {
        if (queued && queued->type == dig && queued->cell == Cell{x, y})
            return queued->count;
    }
    return -1;
}

void dig_stage::stepDigQueue()
{
    for (std::optional<QueuedDig>& queued : digQueue_) {
        if (!queued)
            continue;
        --queued->count;
        // A copy, because digBlock can change the queue; the slot is freed by the count as it
        // stood here.
        const QueuedDig dig = *queued;
        digBlock(dig.type, dig.power, dig.hitValue, dig.cell.x, dig.cell.y, dig.count, dig.reach);
        if (dig.count <= 0)
            queued.reset();
    }
}

void dig_stage::digBlock(DIG_TYPE dig, int power, int hitValue, int x, int y, int count, int reach)
{
    // Gas is stepped on every count, as it puffs while it waits; other blows wait for 0. For a
    // change, hitValue carries the new block kind.
    if (dig == DIG_TYPE::Gas)
        stepGas({x, y}, hitValue, count, reach);
    else if (count > 0)
        return;
    else if (dig == DIG_TYPE::Change || dig == DIG_TYPE::EnemyChange)
        replaceBlock(dig, x, y, hitValue);
    else
        land(dig, power, hitValue, {x, y}, reach);
}

void dig_stage::stepGas(Cell source, int hitValue, int count, int reach)
{
    // Queued with 120, gas is first seen here at 119, so it puffs at 112, 104 and on down to 0.
    const bool puffs = count % kGasPuffPeriod == 0;
    if (!puffs && count > 0)
        return;

    const auto dissolve = [&](Cell cell) {
        const float distance = (cell.point() - source.point()).length();
        const int delay = static_cast<int>(distance * kDissolveStepsPerCell) + kDissolveDelay;
        digBlockList(DIG_TYPE::Dissolve, 1, hitValue, cell.x, cell.y, delay);
    };
    // Worked out afresh, so cells dug since the last puff let the gas in.
    initGasRange(source.x, source.y, reach);
    for (const Cell cell : gasRange_) {
        if (puffs && isSpace(cell.x, cell.y))
            spawn(cell, effect_row::kGasCloud);
        if (count > 0)
            continue;
        dissolve(cell);
        for (const Cell offset : kNeighbours) {
            if (const Cell wall = cell + offset; !isSpace(wall.x, wall.y))
                dissolve(wall);
        }
    }
}

void dig_stage::land(DIG_TYPE dig, int power, int hitValue, Cell cell, int reach)
{
    const std::optional<Landing> landing = landingOf(dig);
    if (!landing)
        return;
    const auto [x, y] = cell;

    removeGimmickState(x, y, gimmick_mark::kWeb);
    deleteEffect(cell, effect_row::kWeb);
    system_->raiseShake(power <= kGreatestShakingPower ? static_cast<float>(power) * kShakePerPower : kShakeBeyondThat);
    // Solid cells alone use up reach: with 2, a beam crosses empty cells freely, clears a block,
    // goes on with 1 and strikes its last block at 0.
    if (!isSpace(x, y))
        --reach;
    // Read before the attack, which may remove the enemy.
    const bool onEnemy = typeAt(x, y) == block_type::kEnemy;

    enemies_->attack(x, y, hitValue);
    enemies_->touchAttack(x, y, hitValue, false);
    if (const int cost = attackBlock(dig == DIG_TYPE::Hand ? DIG_TYPE::Stray : dig, power, hitValue, x, y); cost < 0)
        system_->useLife(cost);
    if (landing->effect)
        spawn(cell, *landing->effect);

    const bool cleared = isSpace(x, y);
    // A block that survives is struck again on the same cell while reach lasts, but a surviving
    // enemy ends the beam.
    if (landing->travel && reach >= 1 && (cleared || !onEnemy)) {
        const Cell next = cleared ? cell + stepOf(*landing->travel) : cell;
        digBlockList(dig, power, hitValue, next.x, next.y, kBeamStepsPerCell, reach);
    }
    if (dig == DIG_TYPE::Chain && cleared) {
        for (const Cell offset : kNeighbours)
            requestChain(cell + offset);
    }
}

} // namespace velorn
