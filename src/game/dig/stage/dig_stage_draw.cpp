/*
 * Draws the stage in layers through the renderer: background and blocks first, then block effects
 * and marker lines, with the darkness, gimmick layers and loose objects in calls of their own. The
 * running depth sets the scroll position, and the Sight skill changes how dark the front is.
 */
#include "game/dig/dig_system.h"
#include "game/dig/dig_timer_effect.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/gimmick/dig_gimmick_manager.h"
#include "game/dig/object/dig_stage_obj_manager.h"
#include "game/dig/stage/dig_stage.h"
#include "game/dig/stage/stage_renderer.h"
#include "game/dig/vn_render_texture.h"

#include <cmath>

namespace velorn {
namespace {

constexpr float kDarknessInSight = 0.7f;

/// How far the rows have moved up from their whole-row places.
float scrollOffset(float depth)
{
    // At depth 12.25 the rows stand a quarter of a cell above their places.
    return (depth - std::trunc(depth)) * kCellSize;
}

} // namespace

void dig_stage::render(float frontAlpha)
{
    renderer_->renderBG();
    renderer_->renderBlockLayer(frontAlpha >= 1 && !system_->timerEffect->checkSkill(SkillKind::Sight));
    renderer_->renderBlock();
    effects_->renderBlock(system_->getDepth());

    const int start = system_->getMissionStart();
    // The start line shows until the leader has passed the start depth. A mission that starts at 0
    // or 1 has none.
    if (system_->getDigDepth() > 1 && system_->getDigDepth() <= static_cast<float>(start))
        renderer_->renderLine(start + startRow_);
    if (system_->goalReached)
        renderer_->renderLine(goalRow());
}

void dig_stage::renderFront(float alpha)
{
    // Sight is tested first, so it lightens the front even at full alpha.
    if (system_->timerEffect->checkSkill(SkillKind::Sight))
        renderer_->renderHalfShadow(kDarknessInSight);
    else if (alpha >= 1)
        renderer_->renderShadow();
    else
        renderer_->renderHalfShadow(alpha);
}

void dig_stage::renderGimmickLayer(dig_gimmickManager& gimmicks, engine::Point /*offset*/, VnRenderTexture& field)
{
    // From here on render() draws the goal line instead, so the two do not both draw it.
    if (system_->goalReached)
        return;
    gimmicks.renderLayer(scrollOffset(system_->getDepth()), field);
    renderer_->renderLine(goalRow());
}

void dig_stage::renderGimmickLayerB(dig_gimmickManager& gimmicks, engine::Point /*offset*/, VnRenderTexture& field)
{
    gimmicks.renderLayerB(scrollOffset(system_->getDepth()), field);
}

void dig_stage::renderObj()
{
    objects_->render(system_->getDepth());
}

engine::ShaderProgram* dig_stage::getShader(int number) const
{
    if (number == kLavaShader)
        return renderer_->lavaProgram();
    // Null for any other number.
    return number == kIceShader ? renderer_->iceProgram() : nullptr;
}

engine::Texture* dig_stage::blockSheet() const
{
    return renderer_->blockSheet();
}

} // namespace velorn
