#pragma once

#include "game/ui/armature/vn_digman_armature.h"

namespace engine {
class ShaderProgram;
}

namespace velorn {

/// The picture of one digger. It belongs to no scene: its owner steps it and draws it.
class dig_chara {
public:
    using Motion = VnDigmanArmature::AnimKind;
    /// How large the sparks of a strike are.
    enum class EffectSet { Small, Medium, Large };

    dig_chara();
    ~dig_chara();

    /// A digger whose armature cannot be loaded is invisible.
    void initialize(int modelId, engine::ShaderProgram* shader);
    /// One step of the animation. `waterTint` is the share of its speed that water leaves the digger; 1 on dry ground.
    void update(bool isLeader, float waterTint);
    /// With the feet `x` points from the left and `y` points from the top of the field.
    void render(float x, float y, EffectSet effectSet = EffectSet::Small, bool blink = false);

    /// Unless forced, neither starts a motion again nor cuts a strike, a flinch or a death short.
    void setMotion(Motion motion, bool force = false);
    Motion motion() const;
    /// A flipped digger faces left.
    void setFlip(bool flip) { flip_ = flip; }
    void selectEffect(EffectSet effectSet);
    /// Above 0 the digger is a shape of light, as bright and as opaque as the rate.
    void setGoalRate(float rate) { goalRate_ = rate; }
    void setScale(float scale) { scale_ = scale; }
    void setOpacityFactor(float factor) { opacityFactor_ = factor; }

private:
    engine::Ref<VnDigmanArmature> digman_;
    engine::Ref<engine::ShaderProgram> shader_;
    int motionSteps_ = 0;
    int animationSteps_ = 0;
    EffectSet effectSet_ = EffectSet::Small;
    bool flip_ = false;
    float damageRate_ = 0;
    float goalRate_ = 0;
    float scale_ = 1;
    float opacityFactor_ = 1;
};

} // namespace velorn
