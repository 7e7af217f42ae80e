#pragma once

#include "engine/base/color.h"
#include "engine/render/blend.h"
#include "engine/render/shader_program.h"
#include "engine/render/texture.h"

namespace engine {

/// Everything that decides how triangles look, apart from their vertices.
struct Material {
    /// None draws the vertex colours alone.
    Ref<Texture> texture;
    /// None multiplies the texture by the vertex colour.
    Ref<ShaderProgram> shader;
    Blend blend;
    /// Bound to texture unit 1, for a shader that samples a mask.
    Ref<Texture> secondTexture;

    bool operator==(const Material& other) const
    {
        return texture.get() == other.texture.get() && shader.get() == other.shader.get() && blend == other.blend &&
               secondTexture.get() == other.secondTexture.get();
    }
};

struct Vertex {
    Point position;
    /// Not premultiplied: Graphics does that where the blend needs it.
    Color color = kWhite;
    Point texCoord;
};

} // namespace engine
