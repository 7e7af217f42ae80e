/*
 * Runs the fans, traps and clouds near the camera, whatever the unit's row is like. Winds and
 * clouds are marks on the stage's cells: each step wipes the old winds, drops the unit's spent
 * clouds, and lets the blocks act and blow anew. A counter then decides whether the marks on the
 * unit's cell take hold. While time is stopped nothing of this runs, so marks and counter stay as
 * they are.
 */
#include "game/dig/gimmick/gimmick_block.h"

#include "game/dig/dig_block.h"
#include "game/dig/dig_system.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/party/dig_player_manager.h"
#include "game/dig/stage/dig_stage.h"

#include <algorithm>

namespace velorn {
namespace {

using DECK_STATUS = dig_system::DECK_STATUS;

/// Winds are cleared further out than fans can blow them.
constexpr float kFirstCalmedRow = -5;
constexpr float kLastCalmedRow = 18;
constexpr int kFanReach = 7;
/// No wind blows in the sky above the dungeon.
constexpr int kLastSkyRow = 8;
constexpr float kStepsPerGust = 4;
// Keeps the division in blow() finite when the scroll rate is zero.
constexpr float kSlowestRate = 0.0001f;
constexpr int kTrapPercent = 2;
constexpr int kPeriodAfterResist = 180;
constexpr int kStatusSteps = 300;

/// A mark that gives a status, and the effect with which it goes, if any.
struct Cloud {
    int mark;
    DECK_STATUS status;
    std::optional<int> effect;
};

// Fever has no effect to wait for, so clearSpentClouds() never removes its mark.
constexpr std::array<Cloud, 5> kClouds{{
    {gimmick_mark::kPoison, DECK_STATUS::Poison, effect_row::kPoisonMist},
    {gimmick_mark::kWeaken, DECK_STATUS::Weakened, effect_row::kWeakenMist},
    {gimmick_mark::kDrain, DECK_STATUS::Drain, effect_row::kDrainMist},
    {gimmick_mark::kSeal, DECK_STATUS::Sealed, effect_row::kSealMist},
    {gimmick_mark::kFever, DECK_STATUS::Fever, std::nullopt},
}};

} // namespace

void gimmick_block::update(dig_playerManager& party)
{
    if (isTimeStopped())
        return;
    const Cell unit = Cell::of(party.getPos(0));
    // Before runBlocks(), so that only the winds blown in this step remain there. Spent clouds
    // likewise go before afflict() can read them.
    calmWinds();
    clearSpentClouds(unit);
    runBlocks();
    if (++counter_ >= period_) {
        counter_ = 0;
        // Reset before afflict(), which may lengthen it: a resisted mark gives the unit 180 steps
        // of peace, once, instead of 60.
        period_ = kPeriod;
        afflict(unit, party.leaderSlot());
    }
}

void gimmick_block::calmWinds()
{
    dig_stage& grid = stage();
    const Rows rows = rowsInReach(kFirstCalmedRow, kLastCalmedRow);
    for (int y = rows.first; y < rows.last; ++y) {
        for (int x = 0; x < kGridColumns; ++x) {
            for (int direction = 0; direction < kDirectionCount; ++direction)
                grid.removeGimmickState(x, y, gimmick_mark::kWind + direction);
        }
    }
}

void gimmick_block::clearSpentClouds(Cell unit)
{
    for (const Cloud& cloud : kClouds) {
        // The mark lasts as long as its mist is shown, and only the unit's own cell is looked at.
        if (cloud.effect && stage().checkGimmickState(unit.x, unit.y, cloud.mark) && !hasEffect(unit, *cloud.effect))
            stage().removeGimmickState(unit.x, unit.y, cloud.mark);
    }
}

void gimmick_block::runBlocks()
{
    const Rows rows = rowsInReach(kFirstActingRow, kLastActingRow);
    for (int y = rows.first; y < rows.last; ++y) {
        for (int x = 0; x < kGridColumns; ++x) {
            const Cell cell{x, y};
            const int param = dig_block::getParam(stage().kindAt(x, y));
            // The chance is drawn for each trap in every step, and a trap whose spikes are still
            // out does not start them again.
            if (param == block_param::kFan)
                blow(cell);
            else if (param == block_param::kTrap && randomBelow(100) < kTrapPercent &&
                     !hasEffect(cell, effect_row::kTrapSpikes))
                showEffect(cell, effect_row::kTrapSpikes);
        }
    }
}

void gimmick_block::blow(Cell fan)
{
    const Direction direction = kColumnDirections[fan.x];
    const auto turn = static_cast<int>(direction);
    // The fan's own cell is not counted: a reach of 7 blows over 6 cells, and a resistance of 2
    // leaves 4. Timed resistance makes the reach zero or less, so no cell gets wind, though the
    // effects below still show.
    const int reach = (timedResist(DamageKind::Wind) ? 0 : kFanReach) - resist(DamageKind::Wind);
    Cell cell = fan;
    for (int distance = 1; distance < reach; ++distance) {
        cell = cell + stepOf(direction);
        if (cell.y > kLastSkyRow)
            stage().addGimmickState(cell.x, cell.y, gimmick_mark::kWind + turn);
    }

    // A rate of 1 gives a gust every 4 steps, 0.5 every 8. Rates above 4 would truncate to zero,
    // and the remainder below would divide by it, hence the lower bound of 1. As the counter
    // restarts with each period, a very slow rate still shows one gust at its start.
    const int stepsPerGust = std::max(1, static_cast<int>(kStepsPerGust / std::max(scrollRate(), kSlowestRate)));
    if (counter_ % stepsPerGust == 0)
        showEffect(fan, effect_row::kWind + turn);
    if (!hasEffect(fan, effect_row::kFan + turn))
        showEffect(fan, effect_row::kFan + turn);
}

void gimmick_block::afflict(Cell unit, int leaderSlot)
{
    // Here the number of a mark is also its kind of harm. Marks are taken in ascending order, and
    // the first one resisted ends the round: later marks are spared, but a status already given
    // stays.
    for (int mark = 0; mark <= static_cast<int>(DamageKind::LastDirect); ++mark) {
        if (!stage().checkGimmickState(unit.x, unit.y, mark))
            continue;
        if (randomBelow(100) < resist(static_cast<DamageKind>(mark))) {
            const auto [x, y] = unit.point();
            system_.effects->set(x, y, static_cast<float>(leaderSlot), 0.0f, effect_row::kResist);
            showEffect(unit, effect_row::kGuard);
            period_ = kPeriodAfterResist;
            return;
        }
        // Marks without an entry in kClouds give no status, yet they take part in the draw above
        // and can end the round.
        if (const auto cloud = std::ranges::find(kClouds, mark, &Cloud::mark); cloud != kClouds.end())
            system_.setDeckStatus(cloud->status, kStatusSteps);
    }
}

} // namespace velorn
