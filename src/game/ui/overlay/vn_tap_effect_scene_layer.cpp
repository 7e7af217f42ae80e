/*
 * Prepares a single particle effect, stopped until needed, then moves it to the start of each
 * touch and restarts it, cutting short a burst still running. touchBegan returns false so that the
 * touch goes on to others.
 */
#include "game/ui/overlay/vn_tap_effect_scene_layer.h"

#include "engine/render/particle_system.h"
#include "game/ui/overlay/vn_overlay_layer.h"

namespace velorn {
namespace {

constexpr float kBurstScale = 0.8f;

} // namespace

bool VnTapEffectSceneLayer::init()
{
    takeTouchesAt(overlay_priority::kTapEffect);
    burst_ = engine::ParticleSystem::create("sysm/tapeff.qvl");
    if (burst_) {
        burst_->setScale(kBurstScale);
        burst_->stop();
        addChild(burst_);
    }
    return true;
}

bool VnTapEffectSceneLayer::touchBegan(const engine::Touch& touch)
{
    if (enabled_ && burst_) {
        burst_->setPosition(touch.start);
        burst_->restart();
    }
    return false;
}

} // namespace velorn
