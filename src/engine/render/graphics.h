#pragma once

#include "engine/render/material.h"
#include "engine/scene/draw_transform.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Image;

/// All drawing goes through here; nothing else needs to call GL. Points are in the space of drawTransform().
///
/// Drawing is immediate as far as a caller can tell: things appear in the order of the calls, each with the state of
/// its moment. (Runs of one material reach the driver as one call.) The game is drawn into a frame of fixed size,
/// which the window then scales, so nothing depends on the window's size.
class Graphics {
public:
    static Graphics& instance();

    /// Called once a GL context is current. Until then nothing is drawn.
    void start(Size frameSize);

    /// Clears the frame and shows `visibleArea` in it.
    void beginFrame(Rect visibleArea);
    /// Scales the frame into `place`, in pixels from the bottom left of the window, and blackens the rest.
    void present(Rect place);
    /// What has been drawn into the frame.
    Image readFrame();
    /// The premultiplied content of a texture.
    Image read(Texture& texture);

    /// While this is off, what is meant for the frame is dropped. Drawing code still runs, as some of it moves the
    /// game.
    void setRasterising(bool on) { rasterising_ = on; }
    /// Whether what is drawn now is kept.
    bool isRasterising() const { return target_.texture && (rasterising_ || target_.lasting); }

    /// The area that fills the frame or the texture being drawn into.
    Rect projection() const { return target_.projection; }
    void setProjection(Rect area);

    /// The box outside which nothing is drawn, in the points of the projection; none when there is no such limit.
    std::optional<Rect> scissor() const { return target_.scissor; }
    void setScissor(std::optional<Rect> box);

    /// Draws into `texture`, one point to the pixel, with no matrix and no scissor, until popTarget() brings those
    /// back. A target that is not `lasting` is drawn anew in every frame, and so is skipped along with the frame.
    void pushTarget(Texture& texture, bool lasting = true);
    void popTarget();

    /// Sets every pixel of the target inside the scissor box.
    void clear(Color color);
    /// Fills `place` with the part `source` of the material's texture (in pixels; a negative size mirrors).
    void drawQuad(const Material& material, Rect place, Rect source, Color color = kWhite);
    /// Three vertices to a triangle.
    void drawTriangles(const Material& material, std::span<const Vertex> vertices);
    void fillTriangles(std::span<const Point> corners, Color color, Blend blend = {});
    void fillRect(Rect place, Color color, Blend blend = {});

    /// Hands what has been gathered to the driver.
    void flush();

private:
    struct Target {
        Ref<Texture> texture;
        Rect projection;
        std::optional<Rect> scissor;
        bool lasting = false;
    };
    struct SavedTarget {
        Target target;
        Transform matrix;
    };

    /// Room for `count` more vertices of the material.
    Vertex* gather(const Material& material, std::size_t count);
    void bindTarget() const;
    void submit(const Transform& projection);

    Ref<Texture> frame_;
    Ref<ShaderProgram> texturedProgram_;
    Ref<ShaderProgram> plainProgram_;
    Ref<ShaderProgram> untintedProgram_;
    bool rasterising_ = true;

    Target target_;
    std::vector<SavedTarget> outerTargets_;

    Material gatheredMaterial_;
    std::vector<Vertex> gathered_;
    bool gatheredTinted_ = false;
};

/// Narrows the scissor box to a rectangle under the current matrix for as long as it lives.
class ScissorScope {
public:
    explicit ScissorScope(Rect local);
    ScissorScope(const ScissorScope&) = delete;
    ScissorScope& operator=(const ScissorScope&) = delete;
    ~ScissorScope();

private:
    std::optional<Rect> outer_;
};

} // namespace engine
