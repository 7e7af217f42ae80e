#pragma once

#include "engine/render/textured_node.h"

#include <string_view>

namespace engine {

struct SpriteFrame;

/// A picture, or a rectangle of one, anchored at its centre. Without a picture it draws nothing and has size 0 x 0.
///
/// A sprite needs no parent: visit() draws it at once, as often as wanted.
class Sprite : public TexturedNode {
public:
    /// None (and a reported miss) when the picture is absent or damaged.
    static Sprite* create(std::string_view file);
    static Sprite* create(std::string_view file, Rect rect);

    Sprite() = default;
    explicit Sprite(Texture* texture) { setTexture(texture); }
    Sprite(Texture* texture, Rect rect);

    /// Shows the whole of a picture file; false, and no picture, when it cannot be loaded.
    bool load(std::string_view file);
    /// Shows the whole texture.
    void setTexture(Texture* texture);
    void setFrame(const SpriteFrame& frame);

    Rect textureRect() const { return rect_; }
    /// In pixels from the picture's top left; also sets the size. A negative side runs backwards and so mirrors.
    void setTextureRect(Rect rect);

    /// Mirrors the picture in place; children are not affected.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void draw() override;

private:
    Rect rect_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace engine
