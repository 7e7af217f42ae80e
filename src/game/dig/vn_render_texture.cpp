/*
 * Holds the sprite's transform open from visit_start to visit_end; visit_main draws only while it
 * is open, so a sprite hidden at the start draws nothing.
 */
#include "game/dig/vn_render_texture.h"

#include "engine/render/graphics.h"

namespace velorn {

VnRenderTexture::VnRenderTexture(engine::Size size) : RenderTexture(size)
{
    setAnchor({0, 0});
    setRedrawnEveryFrame(true);
}

void VnRenderTexture::visit_start()
{
    if (isVisible())
        space_.emplace(toParent());
}

void VnRenderTexture::visit_main(std::span<const engine::Vertex> vertices)
{
    if (space_)
        engine::Graphics::instance().drawTriangles(material(), vertices);
}

void VnRenderTexture::visit_end()
{
    space_.reset();
}

} // namespace velorn
