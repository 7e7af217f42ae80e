#pragma once

#include "engine/render/sprite.h"

namespace engine {

/// The parent of many sprites of one picture, which reach the driver in a single call.
class SpriteBatch : public Node {
public:
    /// None (and a reported miss) when the picture is absent or damaged.
    static SpriteBatch* create(std::string_view file);

    explicit SpriteBatch(Texture& texture) : texture_(&texture) {}

    Texture* texture() const { return texture_; }
    /// Adds a child that shows the whole picture.
    Sprite* addSprite();

private:
    Ref<Texture> texture_;
};

} // namespace engine
