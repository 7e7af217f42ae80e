#pragma once

#include "game/framework/vn_scene_layer.h"

namespace engine {
class ParticleSystem;
}

namespace velorn {

/// A burst of sparks where each touch starts. It sees every touch first, and claims none.
class VnTapEffectSceneLayer : public VnSceneLayer {
public:
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    bool touchBegan(const engine::Touch& touch) override;

protected:
    bool init() override;

private:
    engine::ParticleSystem* burst_ = nullptr;
    bool enabled_ = true;
};

} // namespace velorn
