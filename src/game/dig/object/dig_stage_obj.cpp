/*
 * Cuts one square frame out of a sprite sheet and draws it at the object's place in the field.
 */
#include "game/dig/object/dig_stage_obj.h"

#include "engine/render/sprite.h"
#include "game/dig/dig_geometry.h"

namespace velorn {

void dig_stageObj::drawFrame(int frame, int framesPerRow, float scale, float cameraDepth) const
{
    if (!sprite_)
        return;
    const float side = sprite_->texture()->size().width / static_cast<float>(framesPerRow);
    // Frame 18 of a sheet with 16 to a row is column 2 of row 1.
    const Cell square{frame % framesPerRow, frame / framesPerRow};
    sprite_->setTextureRect(engine::Rect::of(square.point() * side, {side, side}));
    sprite_->setPosition(fieldPoint(position_, cameraDepth));
    sprite_->setRotation(rotation_);
    sprite_->setScale(scale);
    sprite_->visit();
}

} // namespace velorn
