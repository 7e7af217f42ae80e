/*
 * Compiles two fragment shaders and sets their starting uniforms. The silhouette program comes
 * from a cache and is shared, so a uniform set on it shows wherever it is used; the white-in
 * program is created anew for each call, so every picture can move its own rate.
 */
#include "game/tools/vn_shader_factory.h"

#include "engine/render/shader_program.h"

namespace velorn {
namespace {

// Sepia wins when both switches are on. The gray branch cuts the colour to a tenth but keeps
// alpha, which leaves a dark shape with the picture's outline.
constexpr std::string_view kEnigma = R"(
    precision lowp float;
    uniform bool u_enableGray;
    uniform bool u_enableSepia;
    void main()
    {
        vec4 color = texture2D(u_texture, v_texCoord);
        float grey = dot(color.rgb, vec3(0.298912, 0.586611, 0.114478));
        if (u_enableSepia)
            color = vec4(grey * vec3(1.07, 0.74, 0.43), 1.0);
        else if (u_enableGray)
            color.rgb *= 0.1;
        gl_FragColor = color;
    })";

// Textures are premultiplied, so white is as bright as the pixel is opaque.
constexpr std::string_view kWhiteIn = R"(
    precision lowp float;
    uniform float rate;
    void main()
    {
        vec4 color = texture2D(u_texture, v_texCoord);
        if (color.a <= 0.01)
            discard;
        gl_FragColor = vec4(mix(vec3(color.a), color.rgb, rate), color.a);
    })";

} // namespace

engine::ShaderProgram* VnShaderFactory::createEnigmaShader()
{
    engine::ShaderProgram* program = engine::ShaderProgram::cached(kEnigma);
    if (program)
        program->setUniform("u_enableGray", 1);
    return program;
}

engine::ShaderProgram* VnShaderFactory::createWhiteInShader()
{
    engine::ShaderProgram* program = engine::ShaderProgram::create(kWhiteIn);
    // At rate 0 the mix yields the pixel's alpha in all three channels, which is white in
    // premultiplied form.
    if (program)
        program->setUniform("rate", 0.0f);
    return program;
}

} // namespace velorn
