/*
 * Turns filler and clay in the changing rows near the camera into the next block kind, in rounds
 * timed by the scroll rate. The timer stands still while time is stopped or the party has any
 * resistance to change.
 */
#include "game/dig/gimmick/gimmick_change.h"

#include "game/dig/dig_block.h"
#include "game/dig/effect/effect_rows.h"
#include "game/dig/stage/dig_stage.h"

namespace velorn {
namespace {

constexpr float kPeriod = 60;
constexpr int kPercent = 11;

} // namespace

void gimmick_change::update(dig_playerManager& /*party*/)
{
    if (isTimeStopped() || resist(DamageKind::Change) >= 1)
        return;
    timer_ += scrollRate();
    if (timer_ < kPeriod)
        return;
    // Keeps the remainder, so that fractional rates lose no time: 60.4 goes on from 0.4.
    timer_ -= kPeriod;

    const Rows rows = rowsInReach(kFirstActingRow, kLastActingRow);
    for (int y = rows.first; y < rows.last; ++y) {
        if (stage().getLineState(y) != line_state::kChange)
            continue;
        for (int x = 0; x < kGridColumns; ++x) {
            const int kind = stage().kindAt(x, y);
            if ((kind == block_kind::kFiller || kind == block_kind::kClay) && randomBelow(100) < kPercent) {
                showEffect({x, y}, effect_row::kBlockChange);
                // Relies on the order of the block kinds. Each cell is visited once, so it moves
                // up by one kind at most in a round.
                stage().setBlock(x, y, dig_block::get(kind + 1));
            }
        }
    }
}

} // namespace velorn
