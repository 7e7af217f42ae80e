/*
 * Counts update calls and gives back three life on every 120th, while the constructor loads the
 * textures of the two layers.
 */
#include "game/dig/gimmick/gimmick_heal.h"

#include "engine/render/texture_cache.h"
#include "game/dig/dig_system.h"

namespace velorn {
namespace {

constexpr int kPeriod = 120;
constexpr int kLifeRestored = 3;

} // namespace

gimmick_heal::gimmick_heal(dig_system& system) : gimmick_base(system)
{
    body_.texture = engine::TextureCache::instance().load("dig/dungeon_gimmick_recovery_layer_01.qvp");
    surface_.texture = engine::TextureCache::instance().load("dig/dungeon_gimmick_recovery_layer_02.qvp");
}

void gimmick_heal::update(dig_playerManager& /*party*/)
{
    if (++counter_ < kPeriod)
        return;
    counter_ = 0;
    // useLife takes an amount to spend, so the minus sign makes it a gain.
    system_.useLife(-kLifeRestored);
}

} // namespace velorn
