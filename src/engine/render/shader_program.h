#pragma once

#include "engine/base/geometry.h"
#include "engine/base/object.h"

#include <string_view>

namespace engine {

/// A linked GLSL ES program. A source holds only its own uniforms and `main`; these are declared for it:
///
///     vertex    attribute vec4 a_position, a_color; attribute vec2 a_texCoord; uniform mat4 u_matrix;
///     both      varying vec4 v_color; varying vec2 v_texCoord;
///     fragment  uniform sampler2D u_texture;
///
/// `a_position` arrives with the matrix stack already applied. For Material::secondTexture, declare a sampler and set
/// it to 1.
class ShaderProgram final : public Object {
public:
    /// Projects the position and hands colour and texture coordinates on.
    static constexpr std::string_view kPlainVertex = R"(
        void main()
        {
            gl_Position = u_matrix * a_position;
            v_color = a_color;
            v_texCoord = a_texCoord;
        })";

    /// A program with uniforms of its own, autoreleased. Reports a miss and answers none when it does not compile.
    static ShaderProgram* create(std::string_view fragment, std::string_view vertex = kPlainVertex);
    /// create(), but once for each pair of sources: everyone who asks shares the program and its uniforms.
    static ShaderProgram* cached(std::string_view fragment, std::string_view vertex = kPlainVertex);

    explicit ShaderProgram(unsigned handle);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram() override;

    /// A value holds for what is drawn from now on. A name that the program lacks is ignored.
    void setUniform(const char* name, float value);
    /// Also for booleans and samplers.
    void setUniform(const char* name, int value);
    void setUniform(const char* name, Point value);

    /// Makes the program current, with `projection` mapping positions to -1..1.
    void use(const Transform& projection) const;

private:
    int prepareUniform(const char* name) const;

    unsigned handle_;
    int matrixLocation_;
};

/// Where every program finds its attributes.
enum VertexAttribute : unsigned { kPositionAttribute, kColorAttribute, kTexCoordAttribute };

} // namespace engine
