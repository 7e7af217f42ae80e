#pragma once

#include "engine/render/render_texture.h"
#include "engine/scene/draw_transform.h"

#include <optional>
#include <span>

namespace velorn {

/// The picture of the dig field. It is a sprite, and a gimmick can also draw parts of it again through vertices of its
/// own, with whatever shader and blend the sprite has at the time.
class VnRenderTexture : public engine::RenderTexture {
public:
    explicit VnRenderTexture(engine::Size size);

    /// Enters the sprite's own space, whose origin is at the bottom left of the field; visit_end() leaves it.
    void visit_start();
    /// Six vertices to a quad. Texture coordinates run from the field's top left, as in any picture.
    void visit_main(std::span<const engine::Vertex> vertices);
    void visit_end();

private:
    std::optional<engine::DrawTransformScope> space_;
};

} // namespace velorn
