/*
 * Steps and draws one digger's armature, guarding which motion may replace another and adding the
 * damage flash, the blink and the tint of water. update() advances the counters and works out the
 * flash, and render() then hands it to the shader and draws. Without an armature, motion() reports
 * waiting and the other calls draw nothing.
 */
#include "game/dig/party/dig_chara.h"

#include "engine/armature/bone.h"
#include "engine/render/shader_program.h"
#include "game/dig/dig_geometry.h"
#include "game/tools/vn_rand_tool.h"
#include "game/ui/armature/vn_armature_manager.h"

namespace velorn {
namespace {

constexpr float kSecondsPerStep = 0.017f;
constexpr int kLeaderZ = 10;
constexpr int kFlashSteps = 24;
constexpr int kFlashSpan = 4;
constexpr float kFlashRate = 0.6f;
constexpr int kBlinkSpan = 6;
constexpr float kBlinkOpacity = 64;
/// A digger whom water slows to less than this is seen to be under it.
constexpr float kTintBelow = 0.7f;
constexpr engine::Color kUnderWater = engine::Color::hex(0x8CC4FF);
/// By EffectSet. Each is the parent of its five sparks.
constexpr std::string_view kEffectBones[] = {"efx_s", "efx_m", "efx_l"};

bool playsToItsEnd(dig_chara::Motion motion)
{
    using enum dig_chara::Motion;
    return motion == Damage || motion == Dig || motion == FallDig || motion == Die;
}

} // namespace

dig_chara::dig_chara() = default;
dig_chara::~dig_chara() = default;

void dig_chara::initialize(int modelId, engine::ShaderProgram* shader)
{
    shader_ = shader;
    // The random start keeps diggers that blink together from all doing so in step.
    animationSteps_ = VnRandTool::randFromRange(0, kStepsPerSecond);
    digman_ = VnArmatureManager::createDigMan(modelId);
    if (!digman_)
        return;
    digman_->armature().setShader(shader);
    // This call is needed although Small is already the default: render() selects only on a
    // change, so the two larger bones would stay as the armature has them.
    selectEffect(EffectSet::Small);
    setMotion(Motion::Wait, true);
}

dig_chara::Motion dig_chara::motion() const
{
    return digman_ ? digman_->currentKind() : Motion::Wait;
}

void dig_chara::setMotion(Motion next, bool force)
{
    // While the armature reports a motion that plays to its end, only a forced call gets through,
    // so a caller that must interrupt a strike has to force the change.
    if (!digman_ || (!force && (next == motion() || playsToItsEnd(motion()))))
        return;
    digman_->playAnimWithKind(next);
    motionSteps_ = 0;
}

void dig_chara::selectEffect(EffectSet effectSet)
{
    effectSet_ = effectSet;
    if (!digman_)
        return;
    for (const std::string_view name : kEffectBones) {
        if (engine::Bone* bone = digman_->armature().findBone(name))
            bone->setHidden(name != kEffectBones[static_cast<int>(effectSet)]);
    }
}

void dig_chara::update(bool isLeader, float waterTint)
{
    ++animationSteps_;
    const int motionStep = motionSteps_++;
    if (!digman_)
        return;
    const bool flashes = motion() == Motion::Damage && motionStep < kFlashSteps;
    // The flash is lit for steps 0 to 3, 8 to 11 and 16 to 19 of the flinch, and dark between and
    // after them.
    damageRate_ = flashes && motionStep / kFlashSpan % 2 == 0 ? kFlashRate : 0;

    digman_->setZOrder(isLeader ? kLeaderZ : 0);
    digman_->armature().setColor(waterTint < kTintBelow ? kUnderWater : engine::kWhite);
    digman_->armature().advance(kSecondsPerStep);
}

void dig_chara::render(float x, float y, EffectSet effectSet, bool blink)
{
    if (!digman_)
        return;
    if (effectSet != effectSet_)
        selectEffect(effectSet);
    // Uniforms belong to the program and not to the digger, so they are set right before each
    // drawing in case others draw with the same program.
    if (shader_) {
        shader_->setUniform("damage_rate", damageRate_);
        shader_->setUniform("goal_rate", goalRate_);
    }
    const float opacity = blink && animationSteps_ / kBlinkSpan % 2 == 0 ? kBlinkOpacity : engine::kOpaque;
    digman_->armature().setOpacity(static_cast<int>(opacity * opacityFactor_));
    digman_->setScale(flip_ ? -scale_ : scale_, scale_);
    // The caller counts y downwards from the top, while the armature is placed from the bottom.
    digman_->setPosition({x, kFieldHeight - y});
    digman_->visit();
}

} // namespace velorn
