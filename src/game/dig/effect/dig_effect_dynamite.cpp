#include "game/dig/effect/dig_effect_dynamite.h"

#include "game/dig/dig_system.h"
#include "game/dig/stage/dig_stage.h"

#include <cstdlib>

namespace velorn {
namespace {

constexpr int kFadeSteps = 16;

/// How far from the middle of `from` the farthest queued blow of that type in its row ends.
float reachOf(const dig_stage& stage, Cell from, DIG_TYPE dig, int step)
{
    float reach = 0;
    for (int x = from.x + step; isColumn(x); x += step) {
        if (stage.checkDigList(dig, x, from.y) >= 0)
            reach = static_cast<float>(std::abs(x - from.x)) + 0.5f;
    }
    return reach;
}

} // namespace

bool dig_effect_dynamite::update()
{
    left_ = grown(left_, reachOf(*system_->stage, Cell::of(origin_), DIG_TYPE::DynamiteLeft, -1));
    right_ = grown(right_, reachOf(*system_->stage, Cell::of(origin_), DIG_TYPE::DynamiteRight, 1));
    return growOlder(param_.lifetime);
}

void dig_effect_dynamite::render(float depth) const
{
    drawStrip(depth, Direction::Left, left_, kFadeSteps);
    drawStrip(depth, Direction::Right, right_, kFadeSteps);
}

} // namespace velorn
