/*
 * Holds what the kinds of enemy share: the plain step, the weak point and the pictures. A kind
 * sets record_, loads its pictures, then asks for one sheet cell at a time to draw.
 */
#include "game/dig/enemy/dig_enemy.h"

#include "engine/render/sprite.h"
#include "game/dig/block_kinds.h"

namespace velorn {

using common::enemy_file::kSheetSide;

// Defined here because destroying pictures_ needs the whole Sprite type, which the header only
// declares.
dig_enemy::dig_enemy() = default;
dig_enemy::~dig_enemy() = default;

void dig_enemy::initialize(dig_system& system)
{
    system_ = &system;
}

bool dig_enemy::update()
{
    position_ += velocity_;
    ++steps_;
    updated = true;
    return true;
}

void dig_enemy::putBack(Cell previous)
{
    cell_ = previous;
    position_ = previous.point();
}

void dig_enemy::setWeak(int dx, int dy)
{
    weak_ = part_code::of(dx, dy);
}

void dig_enemy::setSprite(int index, engine::Sprite* picture)
{
    if (index < 0 || index >= std::ssize(pictures_))
        return;
    pictures_[index] = picture;
    // The first picture sets the cell size for the others too, so their sheets must be cut to the
    // same measure.
    if (index == 0 && picture)
        cellSize_ = picture->size().width / kSheetSide;
}

void dig_enemy::loadPictures(int count)
{
    for (int index = 0; index < count; ++index)
        setSprite(index, engine::Sprite::create(record_->pictureFile(index)));
}

engine::Sprite* dig_enemy::pictureCell(int picture, int sheetCell) const
{
    if (picture < 0 || picture >= std::ssize(pictures_) || !pictures_[picture] || cellSize_ <= 0)
        return nullptr;
    engine::Sprite* sprite = pictures_[picture];
    const engine::Point corner = Cell{sheetCell % kSheetSide, sheetCell / kSheetSide}.point() * cellSize_;
    // The sprite itself is changed and returned, so a second call for the same picture alters what
    // the first one gave.
    sprite->setTextureRect({corner.x, corner.y, cellSize_, cellSize_});
    sprite->setFlippedX(flip_);
    sprite->setAnchor({0.5f, 0});
    return sprite;
}

float dig_enemy::drawingScale(float rowPixels) const
{
    // Needs the first picture, whose cell size is the divisor. A row of 90, a cell of 180 and a
    // record scale of 1.5 give 0.75.
    return rowPixels / cellSize_ * record_->scale;
}

} // namespace velorn
