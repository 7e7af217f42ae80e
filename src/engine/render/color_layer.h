#pragma once

#include "engine/render/blend.h"
#include "engine/scene/layer.h"

namespace engine {

/// A layer filled with its colour; the colour's alpha is its opacity.
class ColorLayer : public Layer {
public:
    /// As large as the screen.
    explicit ColorLayer(Color color = kClear);
    ColorLayer(Color color, Size size);

    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }

    void draw() override;

private:
    Blend blend_;
};

} // namespace engine
