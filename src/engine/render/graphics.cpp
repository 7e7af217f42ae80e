/*
 * Gathers triangles into one batch and sends them to OpenGL as late as possible. The draw methods
 * transform their vertices on the CPU and append them through gather(), which flushes when the
 * material changes. The projection, scissor and target are applied only when the batch is drawn,
 * so whatever changes one of them must flush first. Everything is drawn into the frame texture or
 * a pushed target, and present() copies the frame to the window.
 */
#include "engine/render/graphics.h"

#include "engine/render/image.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view kTexturedFragment =
    "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }";
constexpr std::string_view kUntintedFragment = "void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }";
constexpr std::string_view kPlainFragment = "void main() { gl_FragColor = v_color; }";

constexpr std::size_t kQuadVertices = 6;
constexpr Rect kWholeTexture{0, 0, 1, 1};

GLenum glFactor(BlendFactor factor)
{
    // Indexed by the enumerator's value, so the order must match that of BlendFactor.
    constexpr std::array<GLenum, 6> kFactors{GL_ZERO,     GL_ONE, GL_SRC_COLOR, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                             GL_DST_COLOR};
    return kFactors[static_cast<std::size_t>(factor)];
}

void applyBlend(Blend blend)
{
    // One and Zero make a plain copy, which needs no blending.
    if (blend == kBlendReplace) {
        glDisable(GL_BLEND);
        return;
    }
    // Alpha is not multiplied by itself, or a translucent sprite would leave a hole in an opaque render texture.
    const BlendFactor alphaSource = blend.source == BlendFactor::SourceAlpha ? BlendFactor::One : blend.source;
    glEnable(GL_BLEND);
    // Half alpha over an opaque pixel stores 0.5 + 1 x 0.5 = 1; multiplied by itself it would
    // store 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(glFactor(blend.source), glFactor(blend.destination), glFactor(alphaSource),
                        glFactor(blend.destination));
}

/// Opacity must count once: here, unless the blend multiplies by it anyway.
Color vertexColor(Color color, Blend blend)
{
    return color.a == kOpaque || blend.source == BlendFactor::SourceAlpha ? color : premultiplied(color);
}

/// Maps the area to -1..1 upside down, which leaves the picture's top row first in the texture, like a loaded one.
Transform textureProjection(Rect area)
{
    const float scaleX = 2 / area.width;
    const float scaleY = -2 / area.height;
    // For an area of 720 x 1280 at the origin, y = 0 maps to 1 and y = 1280 to 1 - 2 = -1.
    return {scaleX, 0, 0, scaleY, -1 - area.x * scaleX, 1 - area.y * scaleY};
}

// Writes two triangles that share a diagonal, so `out` needs room for six vertices. The top of the
// place gets the smaller v, since textures keep their top row first.
void writeQuad(Vertex* out, const Transform& matrix, Rect place, Rect texCoords, Color color)
{
    const float u0 = texCoords.x;
    const float u1 = texCoords.x + texCoords.width;
    const float vTop = texCoords.y;
    const float vBottom = texCoords.y + texCoords.height;
    out[0] = {matrix.apply(Point{place.x, place.top()}), color, {u0, vTop}};
    out[1] = {matrix.apply(Point{place.right(), place.top()}), color, {u1, vTop}};
    out[2] = {matrix.apply(Point{place.right(), place.y}), color, {u1, vBottom}};
    out[3] = out[0];
    out[4] = out[2];
    out[5] = {matrix.apply(Point{place.x, place.y}), color, {u0, vBottom}};
}

GLint nearestPixel(float value)
{
    constexpr auto kLimit = static_cast<float>(Image::kMaxSide);
    // Clamped before rounding, so that a huge value cannot overflow the integer; negative ones
    // become 0.
    return static_cast<GLint>(std::lround(std::clamp(value, 0.0f, kLimit)));
}

} // namespace

Graphics& Graphics::instance()
{
    static Graphics graphics;
    return graphics;
}

void Graphics::start(Size frameSize)
{
    frame_ = makeRef<Texture>(nearestPixel(frameSize.width), nearestPixel(frameSize.height));
    texturedProgram_ = ShaderProgram::create(kTexturedFragment);
    untintedProgram_ = ShaderProgram::create(kUntintedFragment);
    plainProgram_ = ShaderProgram::create(kPlainFragment);
    glDisable(GL_DITHER);
    beginFrame(frame_->bounds());
}

void Graphics::beginFrame(Rect visibleArea)
{
    // What is still gathered belongs to the old target, so it must go out before the target is
    // replaced.
    flush();
    setDrawTransform({});
    target_ = {.texture = frame_, .projection = visibleArea};
    // Targets that were pushed and not popped do not outlive the frame.
    outerTargets_.clear();
    clear(kBlack);
}

void Graphics::present(Rect place)
{
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The scissor would limit both the clearing and the copy.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(nearestPixel(place.x), nearestPixel(place.y), nearestPixel(place.width), nearestPixel(place.height));

    constexpr Rect kViewport{-1, -1, 2, 2};
    // The place is already in clip coordinates, so neither matrix changes it. The batch is
    // submitted directly, because flush() would bind the frame texture as the target again.
    writeQuad(gather({.texture = frame_, .blend = kBlendReplace}, kQuadVertices), {}, kViewport, kWholeTexture, kWhite);
    submit({});
}

Image Graphics::readFrame()
{
    if (!frame_)
        return {};
    Image image = read(*frame_);
    // Blends such as multiply can lower the alpha stored in the frame.
    for (Color& pixel : image.pixels)
        pixel.a = kOpaque;
    return image;
}

Image Graphics::read(Texture& texture)
{
    // The batch may hold triangles meant for this very texture.
    flush();
    Image image = Image::filled(texture.pixelWidth(), texture.pixelHeight(), kClear);
    glBindFramebuffer(GL_FRAMEBUFFER, texture.framebuffer());
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

void Graphics::setProjection(Rect area)
{
    flush();
    target_.projection = area;
}

void Graphics::setScissor(std::optional<Rect> box)
{
    flush();
    target_.scissor = box;
}

void Graphics::pushTarget(Texture& texture, bool lasting)
{
    flush();
    // The scissor is saved as part of the target, so the new target starts unclipped and
    // popTarget() brings the old clip back.
    outerTargets_.push_back({target_, drawTransform()});
    target_ = {.texture = frame_ ? &texture : nullptr, .projection = texture.bounds(), .lasting = lasting};
    setDrawTransform({});
}

void Graphics::popTarget()
{
    // beginFrame() may have emptied the stack since the push, so a pop without a partner does
    // nothing.
    if (outerTargets_.empty())
        return;
    flush();
    target_ = outerTargets_.back().target;
    setDrawTransform(outerTargets_.back().matrix);
    outerTargets_.pop_back();
}

void Graphics::clear(Color color)
{
    if (!isRasterising())
        return;
    flush();
    // flush() binds the target only when something was gathered. Binding also sets the scissor,
    // which glClear obeys, so just the clipped part is cleared.
    bindTarget();
    const auto share = [](int channel) { return static_cast<float>(channel) / kOpaque; };
    const auto [red, green, blue, alpha] = premultiplied(color);
    glClearColor(share(red), share(green), share(blue), share(alpha));
    glClear(GL_COLOR_BUFFER_BIT);
}

void Graphics::drawQuad(const Material& material, Rect place, Rect source, Color color)
{
    if (!isRasterising())
        return;
    const Rect texCoords = material.texture ? material.texture->coordinatesOf(source) : kWholeTexture;
    const Color shown = vertexColor(color, material.blend);
    writeQuad(gather(material, kQuadVertices), drawTransform(), place, texCoords, shown);
    // Set after gather(), which may submit the previous batch and reset the flag. One tinted quad
    // switches the whole batch to the tinting program, where white quads look the same.
    gatheredTinted_ = gatheredTinted_ || shown != kWhite;
}

void Graphics::drawTriangles(const Material& material, std::span<const Vertex> vertices)
{
    if (!isRasterising())
        return;
    Vertex* gathered = gather(material, vertices.size());
    // The vertex colours are not examined, so the batch counts as tinted.
    gatheredTinted_ = true;
    std::ranges::transform(vertices, gathered, [&](const Vertex& vertex) {
        return Vertex{drawTransform().apply(vertex.position), vertexColor(vertex.color, material.blend),
                      vertex.texCoord};
    });
}

void Graphics::fillTriangles(std::span<const Point> corners, Color color, Blend blend)
{
    if (!isRasterising())
        return;
    // The tint flag can stay as it is: without a texture the plain program is chosen, and that
    // always uses the colour.
    std::ranges::transform(corners, gather({.blend = blend}, corners.size()), [&](Point corner) {
        return Vertex{drawTransform().apply(corner), vertexColor(color, blend)};
    });
}

void Graphics::fillRect(Rect place, Color color, Blend blend)
{
    drawQuad({.blend = blend}, place, {}, color);
}

void Graphics::flush()
{
    // submit() reads the first vertex, so it must not run on an empty batch.
    if (gathered_.empty())
        return;
    bindTarget();
    submit(textureProjection(target_.projection));
}

// Returns room for `count` vertices at the end of the batch. The pointer holds only until the next
// call, since growing may move the storage.
Vertex* Graphics::gather(const Material& material, std::size_t count)
{
    if (material != gatheredMaterial_) {
        // Must come before the new material is stored, because submit() draws with the stored one.
        flush();
        gatheredMaterial_ = material;
    }
    const std::size_t first = gathered_.size();
    gathered_.resize(first + count);
    return gathered_.data() + first;
}

void Graphics::bindTarget() const
{
    Texture& texture = *target_.texture;
    glBindFramebuffer(GL_FRAMEBUFFER, texture.framebuffer());
    glViewport(0, 0, texture.pixelWidth(), texture.pixelHeight());
    if (!target_.scissor) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect box = *target_.scissor;
    const Rect area = target_.projection;
    const auto column = [&](float x) { return nearestPixel((x - area.x) * texture.size().width / area.width); };
    const auto row = [&](float y) { return nearestPixel((area.top() - y) * texture.size().height / area.height); };
    glEnable(GL_SCISSOR_TEST);
    // With area and texture both 720 x 1280, a box at (100, 200) of 300 x 400 has its top at 600:
    // column 100, row 1280 - 600 = 680, width 300, height 1080 - 680 = 400. Sizes are differences
    // of rounded edges, so adjoining boxes leave no gap. OpenGL refuses negative sizes, hence the
    // maximum.
    glScissor(column(box.x), row(box.top()), std::max(0, column(box.right()) - column(box.x)),
              std::max(0, row(box.y) - row(box.top())));
}

void Graphics::submit(const Transform& projection)
{
    // Taken out, so that the last thing drawn does not keep its texture in use.
    const Material material = std::exchange(gatheredMaterial_, {});
    // Most pictures are drawn as they are, and the software driver's fragments cost less without the colour.
    const bool tinted = std::exchange(gatheredTinted_, false);
    const auto& standardProgram = !material.texture ? plainProgram_ : tinted ? texturedProgram_ : untintedProgram_;
    (material.shader ? material.shader : standardProgram)->use(projection);
    applyBlend(material.blend);
    // The second unit comes first, so that unit 0 is left active.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, material.secondTexture ? material.secondTexture->handle() : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, material.texture ? material.texture->handle() : 0);

    const Vertex& first = gathered_.front();
    // These pointers lead straight into the gathered vertices, so the vector must not change
    // before glDrawArrays() has read it.
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    // Normalised: channels of 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glVertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
    for (const GLuint attribute : {kPositionAttribute, kColorAttribute, kTexCoordAttribute})
        glEnableVertexAttribArray(attribute);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(gathered_.size()));
    // Keeps its capacity, so later batches seldom allocate.
    gathered_.clear();
}

ScissorScope::ScissorScope(Rect local) : outer_(Graphics::instance().scissor())
{
    Graphics& graphics = Graphics::instance();
    const Rect box = drawTransform().apply(local);
    // Intersecting with the outer box means that a nested clip can only narrow.
    graphics.setScissor(outer_ ? box.intersection(*outer_) : box);
}

// The scissor belongs to the current target, so a scope must end on the target where it began, and
// nested scopes in reverse order.
ScissorScope::~ScissorScope()
{
    Graphics::instance().setScissor(outer_);
}

} // namespace engine
