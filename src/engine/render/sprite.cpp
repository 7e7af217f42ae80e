/*
 * Draws a rectangle of a texture as a quad of the same extent. Whatever chooses the picture sets
 * the texture first and then the rectangle, which also sets the node's size; draw() reads both.
 */
#include "engine/render/sprite.h"

#include "engine/render/graphics.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture_cache.h"

#include <cmath>

namespace engine {
namespace {

Size extentOf(Rect rect)
{
    return {std::abs(rect.width), std::abs(rect.height)};
}

} // namespace

Sprite* Sprite::create(std::string_view file)
{
    return makeInitialised<Sprite>(&Sprite::load, file);
}

Sprite* Sprite::create(std::string_view file, Rect rect)
{
    Sprite* sprite = create(file);
    if (sprite)
        sprite->setTextureRect(rect);
    return sprite;
}

Sprite::Sprite(Texture* texture, Rect rect)
{
    useTexture(texture);
    setTextureRect(rect);
}

bool Sprite::load(std::string_view file)
{
    // A failed load still replaces the old picture: the null texture brings an empty rectangle and
    // size 0 x 0.
    setTexture(TextureCache::instance().load(file));
    return texture() != nullptr;
}

void Sprite::setTexture(Texture* texture)
{
    useTexture(texture);
    setTextureRect(texture ? texture->bounds() : Rect{});
}

void Sprite::setFrame(const SpriteFrame& frame)
{
    useTexture(frame.texture);
    setTextureRect(frame.rect);
}

void Sprite::setTextureRect(Rect rect)
{
    rect_ = rect;
    setSize(extentOf(rect));
}

void Sprite::draw()
{
    if (!texture())
        return;
    // Flips work on a copy, so textureRect() keeps its value. A flip starts at the far edge and
    // runs backwards: x 10 with width 30 becomes x 40 with width -30.
    Rect source = rect_;
    if (flippedX_) {
        source.x += source.width;
        source.width = -source.width;
    }
    if (flippedY_) {
        source.y += source.height;
        source.height = -source.height;
    }
    Graphics::instance().drawQuad(material(), Rect::of({}, extentOf(rect_)), source, shownColor());
}

} // namespace engine
