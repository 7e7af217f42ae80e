#pragma once

#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace engine {

/// A node that draws with one material, tinted by its shown colour and opacity.
class TexturedNode : public Node {
public:
    const Material& material() const { return material_; }
    Texture* texture() const { return material_.texture; }

    ShaderProgram* shader() const { return material_.shader; }
    /// None gives the standard program back.
    void setShader(ShaderProgram* shader) { material_.shader = shader; }
    Blend blend() const { return material_.blend; }
    void setBlend(Blend blend) { material_.blend = blend; }
    void setSecondTexture(Texture* texture) { material_.secondTexture = texture; }

protected:
    TexturedNode() { setAnchor(kCentreAnchor); }

    void useTexture(Texture* texture) { material_.texture = texture; }

private:
    Material material_;
};

} // namespace engine
