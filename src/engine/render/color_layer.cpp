/*
 * Fills the layer's rectangle with its shown colour.
 */
#include "engine/render/color_layer.h"

#include "engine/render/graphics.h"

namespace engine {

ColorLayer::ColorLayer(Color color)
{
    setColor(color);
    setOpacity(color.a);
}

ColorLayer::ColorLayer(Color color, Size size) : ColorLayer(color)
{
    setSize(size);
}

void ColorLayer::draw()
{
    const Color color = shownColor();
    // A premultiplied colour without alpha leaves the target unchanged, but other blends, such as
    // replace, can still alter it.
    if (color.a > 0 || blend_ != kBlendPremultiplied)
        Graphics::instance().fillRect(Rect::of({}, size()), color, blend_);
}

} // namespace engine
