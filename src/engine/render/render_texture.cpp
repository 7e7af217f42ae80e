/*
 * Draws into a texture that the sprite also shows, by pushing it as the target and popping it
 * again, so begins and ends must pair up.
 */
#include "engine/render/render_texture.h"

#include "engine/render/graphics.h"

#include <cmath>

namespace engine {

RenderTexture::RenderTexture(Size size)
    : canvas_(makeRef<Texture>(static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height))))
{
    setTexture(canvas_);
    // The flag for redrawing is still false here, so this first clear counts as lasting and is
    // kept even while rasterising is off.
    beginCleared();
    end();
}

void RenderTexture::begin()
{
    Graphics::instance().pushTarget(*canvas_, !redrawnEveryFrame_);
}

void RenderTexture::beginCleared(Color color)
{
    begin();
    Graphics::instance().clear(color);
}

void RenderTexture::end()
{
    Graphics::instance().popTarget();
}

} // namespace engine
