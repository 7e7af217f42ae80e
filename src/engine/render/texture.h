#pragma once

#include "engine/base/geometry.h"
#include "engine/base/object.h"

#include <string>

namespace engine {

struct Image;

/// A picture on the graphics card, with premultiplied alpha, one pixel to the point. Rectangles of a texture are in
/// pixels from its top left, and texture coordinate (0, 0) is that corner. It is sampled linearly, and whatever lies
/// beyond an edge repeats that edge.
class Texture final : public Object {
public:
    /// From pixels whose alpha is not yet multiplied in.
    explicit Texture(Image image, std::string name = {});
    /// Of undefined content, to be drawn into.
    Texture(int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() override;

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    Rect bounds() const { return Rect::of({}, size()); }
    /// The file name that it was first loaded by; empty for a texture made in memory.
    const std::string& name() const { return name_; }
    /// The texture coordinates of a rectangle of pixels.
    Rect coordinatesOf(Rect pixels) const;

    unsigned handle() const { return handle_; }
    /// The framebuffer that draws into this texture, made on first use.
    unsigned framebuffer();

private:
    void upload(const void* pixels);

    int width_;
    int height_;
    std::string name_;
    unsigned handle_ = 0;
    unsigned framebuffer_ = 0;
};

} // namespace engine
