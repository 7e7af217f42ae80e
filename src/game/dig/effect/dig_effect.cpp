/*
 * Holds what the effects of the dig share: their setup, random numbers, fading and the drawing of
 * one picture. A subclass describes a picture as a Stamp and hands it to draw().
 */
#include "game/dig/effect/dig_effect.h"

#include "engine/render/graphics.h"
#include "game/tools/vn_rand_tool.h"

#include <algorithm>

namespace velorn {

void dig_effect::initialize(dig_system& system, engine::Material picture)
{
    system_ = &system;
    picture_ = std::move(picture);
}

void dig_effect::setParam(int row, const tagEffectparam& param)
{
    param_ = param;
    param_.type = row;
    if (row == effect_row::kClock)
        param_.motion = EffectMotion::Fade;
}

void dig_effect::set(engine::Point cell)
{
    origin_ = cell;
    position_ = cell + kHalfCell;
}

float dig_effect::randomShare()
{
    return static_cast<float>(VnRandTool::randFromRange(0, 100)) / 100;
}

float dig_effect::randomSwing()
{
    return static_cast<float>(VnRandTool::randFromRange(-100, 200)) / 100;
}

engine::Color dig_effect::fadingOut(int lifetime, int steps) const
{
    // With a lifetime of 40 and 16 steps, age 20 gives 1.25, held at 1, and age 30 gives 0.625.
    const float left = (static_cast<float>(lifetime) - age_) / static_cast<float>(steps);
    return engine::kWhite.withAlpha(static_cast<int>(std::min(left, 1.0f) * engine::kOpaque));
}

void dig_effect::draw(const Stamp& stamp) const
{
    if (!picture_.texture)
        return;
    const engine::DrawTransformScope space(engine::Transform::of(stamp.at, stamp.rotation));
    // The transform puts the origin at stamp.at, so shifting the corner by the anchor makes the
    // picture turn about the anchor.
    const engine::Point corner{-stamp.anchor.x * stamp.size.width, -stamp.anchor.y * stamp.size.height};
    engine::Graphics::instance().drawQuad(picture_, engine::Rect::of(corner, stamp.size), stamp.source, stamp.color);
}

} // namespace velorn
