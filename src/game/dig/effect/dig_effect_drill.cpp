/*
 * Stretches a strip down the column to the farthest queued blow below the effect's cell.
 */
#include "game/dig/effect/dig_effect_drill.h"

#include "game/dig/dig_system.h"
#include "game/dig/stage/dig_stage.h"

namespace velorn {
namespace {

constexpr int kFadeSteps = 16;
constexpr int kRowsWatched = 20;

} // namespace

bool dig_effect_drill::update()
{
    const Cell from = Cell::of(origin_);
    // Runs from far to near, so the first hit is the farthest: distance 3 wants 3.5 cells. With no
    // blow queued the length stays.
    for (int distance = kRowsWatched; distance >= 1; --distance) {
        if (system_->stage->checkDigList(DIG_TYPE::BeamDown, from.x, from.y + distance) >= 0) {
            length_ = grown(length_, static_cast<float>(distance) + kHalfCell.y);
            break;
        }
    }
    return growOlder(param_.lifetime);
}

void dig_effect_drill::render(float depth) const
{
    drawStrip(depth, Direction::Down, length_, kFadeSteps);
}

} // namespace velorn
