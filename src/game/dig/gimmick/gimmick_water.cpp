/*
 * Moves a water level, measured in rows, and hands the resulting surface to the dig system. Update
 * raises the level, or lowers it for 600 steps once the trigger is set; settle then measures it up
 * from the bottom of the flooded rows in view.
 */
#include "game/dig/gimmick/gimmick_water.h"

#include "engine/render/texture_cache.h"
#include "game/dig/dig_system.h"
#include "game/dig/stage/dig_stage.h"
#include "game/platform/vn_audio_controller.h"

#include <algorithm>

namespace velorn {
namespace {

constexpr int kEbbSteps = 600;
constexpr float kRiseSpeed = 0.05f;
constexpr float kEbbSpeed = 0.04f;
constexpr float kLowestLevel = 1;
constexpr float kHighestLevel = 14;
constexpr int kRowsInView = 14;
// The ground shakes from shortly before the water returns until it is nearly up.
constexpr int kRumbleSteps = 100;
constexpr float kCalmLevel = 12;
constexpr float kShakePerRow = 0.015f;

} // namespace

gimmick_water::gimmick_water(dig_system& system) : gimmick_base(system)
{
    body_.texture = engine::TextureCache::instance().load("dig/dungeon_gimmick_water_layer_01.qvp");
    surface_.texture = engine::TextureCache::instance().load("dig/dungeon_gimmick_water_layer_02.qvp");
}

void gimmick_water::update(dig_playerManager& /*party*/)
{
    // Clearing the trigger makes it start one ebb; setting it again during an ebb restarts the 600
    // steps.
    if (trigger != 0) {
        trigger = 0;
        countdown_ = kEbbSteps;
        playSound(VnSeId::WaterEbb);
    }
    if (countdown_ < 1) {
        level_ += kRiseSpeed;
    } else {
        level_ -= kEbbSpeed;
        if (--countdown_ == 0)
            playSound(VnSeId::WaterRise);
    }
    if (countdown_ < kRumbleSteps && level_ < kCalmLevel)
        system_.raiseShake((kCalmLevel - level_) * kShakePerRow);
    // A full ebb would sink 600 * 0.04 = 24 rows, so the level reaches its floor early and waits
    // there.
    level_ = std::clamp(level_, kLowestLevel, kHighestLevel);
}

void gimmick_water::settle()
{
    if (const std::optional<Rows> flooded = floodedRowsInView()) {
        // With flooded rows from 3 to 10, a level of 4 puts the surface at 6, and a level of 9
        // stops at 3.
        const float top = std::max(static_cast<float>(flooded->last) - level_, static_cast<float>(flooded->first));
        system_.waterLevel = top + static_cast<float>(cameraRow());
    }
}

std::optional<gimmick_base::Rows> gimmick_water::floodedRowsInView() const
{
    std::optional<Rows> flooded;
    for (int index = 0; index < kRowsInView; ++index) {
        // Dry rows between flooded ones are taken in, as only the first and the last matter.
        if (stage().getLineState(cameraRow() + index) == line_state::kWater)
            flooded = Rows{flooded ? flooded->first : index, index + 1};
    }
    return flooded;
}

} // namespace velorn
