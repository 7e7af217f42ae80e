#include "game/dig/gimmick/gimmick_dark.h"

#include "engine/render/texture_cache.h"
#include "game/dig/dig_system.h"
#include "game/dig/party/dig_player_manager.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

/// Far below the field, from where the light glides up to the unit.
constexpr engine::Point kFirstCentre{360, kFieldHeight - 2000};
/// The share of the way to the unit that the light goes in a step.
constexpr float kGlide = 1.0f / 20;
constexpr float kBaseScale = 1.5f;
constexpr float kScalePerResist = 0.5f;
constexpr float kLampScale = 4;
constexpr float kLampSteps = 600;
constexpr float kResistedScale = 10;

} // namespace

gimmick_dark::gimmick_dark(dig_system& system) : gimmick_base(system), centre_(kFirstCentre)
{
    light_.texture = engine::TextureCache::instance().load("dig/slight.qvp");
    light_.blend = {engine::BlendFactor::DestinationColor, engine::BlendFactor::OneMinusSourceAlpha};
}

void gimmick_dark::update(dig_playerManager& party)
{
    const engine::Point unit = fieldPoint(party.getPos(0) + engine::kCentreAnchor, system_.getDepth());
    centre_ = engine::mix(centre_, unit, kGlide);

    const float skills = static_cast<float>(resist(DamageKind::Dark)) * kScalePerResist;
    const float lamp = std::trunc(system_.lightTimer) / kLampSteps * kLampScale;
    scale_ = timedResist(DamageKind::Dark) ? kResistedScale : kBaseScale + skills + lamp;
    level_ = std::clamp(level_ + (active ? 1 : -1), 0, kFullLevel);
}

} // namespace velorn
