/*
 * Builds GLSL programs by putting shared declarations before each source, compiling two stages and
 * linking them with fixed attribute locations, so that one vertex layout fits every program. A
 * failed link is reported together with the logs of both stages; a good one is wrapped in an
 * object that deletes it at the end of its life. Setting a uniform flushes the gathered drawing
 * before the value changes.
 */
#include "engine/render/shader_program.h"

#include "engine/base/diagnostics.h"
#include "engine/render/graphics.h"

#include <GLES2/gl2.h>

#include <array>
#include <map>
#include <string>

namespace engine {
namespace {

constexpr std::string_view kVertexPrelude = R"(
    attribute vec4 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    uniform mat4 u_matrix;
    varying vec4 v_color;
    varying vec2 v_texCoord;
)";

// Medium precision cannot tell the pixels of a large sheet apart.
constexpr std::string_view kFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
#else
    precision mediump float;
#endif
    uniform sampler2D u_texture;
    varying vec4 v_color;
    varying vec2 v_texCoord;
)";

using InfoLog = std::array<char, 1024>;

/// Compiles one stage into the program; answers the compiler's complaints.
std::string attachStage(GLuint program, GLenum kind, std::string_view prelude, std::string_view source)
{
    // No length is passed to GL, so the text must end in a zero, which a string_view does not
    // promise.
    const std::string text = std::string(prelude).append(source);
    const char* start = text.c_str();
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 1, &start, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);

    // Filled with zeros, so an empty log reads as an empty string; a longer one is cut to fit.
    InfoLog complaints{};
    glGetShaderInfoLog(stage, complaints.size(), nullptr, complaints.data());
    // While attached, the stage is only marked for deletion; GL frees it along with the program.
    glDeleteShader(stage);
    return complaints.data();
}

} // namespace

ShaderProgram* ShaderProgram::create(std::string_view fragment, std::string_view vertex)
{
    const GLuint program = glCreateProgram();
    std::string complaints = attachStage(program, GL_VERTEX_SHADER, kVertexPrelude, vertex);
    complaints += attachStage(program, GL_FRAGMENT_SHADER, kFragmentPrelude, fragment);
    // Locations take effect at the next link, so they have to be bound before it.
    glBindAttribLocation(program, kPositionAttribute, "a_position");
    glBindAttribLocation(program, kColorAttribute, "a_color");
    glBindAttribLocation(program, kTexCoordAttribute, "a_texCoord");
    glLinkProgram(program);

    // A stage that failed to compile makes the link fail as well, so this one check covers both.
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return make<ShaderProgram>(program);

    InfoLog linkComplaints{};
    glGetProgramInfoLog(program, linkComplaints.size(), nullptr, linkComplaints.data());
    glDeleteProgram(program);
    reportMiss("shader", complaints + linkComplaints.data());
    return nullptr;
}

ShaderProgram* ShaderProgram::cached(std::string_view fragment, std::string_view vertex)
{
    // The map holds a reference to each program, which keeps it alive after its users are gone. A
    // failed pair stays none in the map, so the next request compiles and reports it again.
    static std::map<std::pair<std::string, std::string>, Ref<ShaderProgram>> programs;
    auto& program = programs[{std::string(fragment), std::string(vertex)}];
    if (!program)
        program = create(fragment, vertex);
    return program;
}

ShaderProgram::ShaderProgram(unsigned handle)
    : handle_(handle), matrixLocation_(glGetUniformLocation(handle, "u_matrix"))
{
}

ShaderProgram::~ShaderProgram()
{
    glDeleteProgram(handle_);
}

void ShaderProgram::setUniform(const char* name, float value)
{
    glUniform1f(prepareUniform(name), value);
}

void ShaderProgram::setUniform(const char* name, int value)
{
    glUniform1i(prepareUniform(name), value);
}

void ShaderProgram::setUniform(const char* name, Point value)
{
    glUniform2f(prepareUniform(name), value.x, value.y);
}

void ShaderProgram::use(const Transform& projection) const
{
    const auto [a, b, c, d, tx, ty] = projection;
    // GL reads these column by column, with the translation in the last four: x becomes a * x + c
    // * y + tx. GLES 2 accepts only GL_FALSE for the transpose argument.
    const std::array<float, 16> columns{a, b, 0, 0, c, d, 0, 0, 0, 0, 1, 0, tx, ty, 0, 1};
    glUseProgram(handle_);
    glUniformMatrix4fv(matrixLocation_, 1, GL_FALSE, columns.data());
}

int ShaderProgram::prepareUniform(const char* name) const
{
    // What is still waiting to be drawn was meant to have the old value.
    Graphics::instance().flush();
    // glUniform writes to the current program, and the flush may have made another one current, so
    // this has to come after it.
    glUseProgram(handle_);
    // An unknown name gives -1, a location for which glUniform does nothing.
    return glGetUniformLocation(handle_, name);
}

} // namespace engine
