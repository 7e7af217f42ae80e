/*
 * Makes a parent node bound to one texture, which addSprite() hands to the sprites that it creates
 * as children.
 */
#include "engine/render/sprite_batch.h"

#include "engine/render/texture_cache.h"

namespace engine {

SpriteBatch* SpriteBatch::create(std::string_view file)
{
    Texture* texture = TextureCache::instance().load(file);
    return texture ? make<SpriteBatch>(*texture) : nullptr;
}

Sprite* SpriteBatch::addSprite()
{
    auto* sprite = make<Sprite>(texture_.get());
    addChild(sprite);
    return sprite;
}

} // namespace engine
