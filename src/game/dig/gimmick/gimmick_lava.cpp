/*
 * Burns the party at intervals while the cell at position 0 is not cooled. Exposure builds up at
 * the scroll rate and pauses, without being lost, in stopped time or on a cooled cell.
 */
#include "game/dig/gimmick/gimmick_lava.h"

#include "game/dig/dig_system.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/party/dig_player_manager.h"
#include "game/dig/stage/dig_stage.h"

#include <algorithm>

namespace velorn {
namespace {

constexpr int kBurnInterval = 60;
constexpr int kBurnDamage = 1;
/// A resistance of this much doubles the interval.
constexpr int kDoublingResist = 1000;

} // namespace

void gimmick_lava::update(dig_playerManager& party)
{
    const engine::Point unit = party.getPos(0);
    const auto [x, y] = Cell::of(unit);
    if (isTimeStopped() || stage().checkGimmickState(x, y, gimmick_mark::kCooled))
        return;

    // A resistance of 500 adds 500 * 60 / 1000 = 30, so burns come every 90; a negative one adds
    // nothing.
    const int respite = std::max(0, resist(DamageKind::Lava) * kBurnInterval / kDoublingResist);
    const auto interval = static_cast<float>(kBurnInterval + respite);
    timer_ += scrollRate();
    if (timer_ < interval)
        return;
    // Keeps the overshoot, which a reset to 0 would lose.
    timer_ -= interval;
    system_.effects->set(unit.x, unit.y, effect_row::kBurn);
    party.force_damage(kBurnDamage, DamageKind::Lava);
}

} // namespace velorn
