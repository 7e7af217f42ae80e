// The field is drawn into one texture, which the screen shake moves and the environments draw over.

#include "engine/scene/director.h"
#include "game/dig/dig_system.h"
#include "game/dig/dig_timer_effect.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/enemy/dig_enemy_manager.h"
#include "game/dig/party/dig_player_manager.h"
#include "game/dig/stage/dig_stage.h"
#include "game/dig/vn_render_texture.h"
#include "game/scene/dig/vn_dig_scene_layer_main.h"
#include "game/ui/armature/vn_armature.h"

#include <cmath>

namespace velorn {
namespace {

constexpr float kPointsPerShake = 70;

} // namespace

void VnDigSceneLayer_main::createRenderBuffer()
{
    const engine::Size frame = engine::Director::instance().frameSize();
    designHeight_ = static_cast<int>(frame.height * kFieldWidth / frame.width);
    field_ = engine::make<VnRenderTexture>(engine::Size{kFieldWidth, kFieldHeight});
    rebuildTexture_ = false;
}

void VnDigSceneLayer_main::renderField()
{
    const float depth = system_->getDepth();
    field_->beginCleared(engine::kBlack);
    stage_->render(frontAlpha_);
    stage_->renderFront(frontAlpha_);
    effects_->render(depth);
    if (goalEffect_)
        goalEffect_->visit();
    enemies_->render(depth);
    party_->render();
    stage_->renderObj();
    field_->end();
}

void VnDigSceneLayer_main::draw()
{
    if (!field_ || !stage_)
        return;
    renderField();

    // The step's own random angle: a draw from the generator here would tie the dig to the frame rate.
    const float angle = stage_->wobbleAngle() * 100;
    const float shake = playing_ && !cutInPaused_ ? system_->shake * kPointsPerShake : 0;
    const engine::Point offset{std::sin(angle) * shake, std::cos(angle) * shake};
    field_->setPosition(offset);
    // The field is opaque, and blending a whole screen is dear.
    field_->setBlend(engine::kBlendReplace);
    field_->visit();
    field_->setBlend(engine::kBlendPremultiplied);

    stage_->renderGimmickLayerB(*gimmicks_, offset, *field_);
    party_->renderHP();
    effects_->renderFront(system_->getDepth());
    stage_->renderGimmickLayer(*gimmicks_, offset, *field_);
    system_->timerEffect->renderTimerEffect();
    pickUp_.renderGetItem();
    depthBoard_.render();
}

} // namespace velorn
