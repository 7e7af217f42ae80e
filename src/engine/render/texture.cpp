/*
 * Creates an OpenGL ES texture and owns its GL names. Both constructors end in upload(), with or
 * without pixels, and framebuffer() adds a render target later if asked. A GL context must be
 * current, for the destructor too.
 */
#include "engine/render/texture.h"

#include "engine/render/image.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {

Texture::Texture(Image image, std::string name) : width_(image.width), height_(image.height), name_(std::move(name))
{
    for (Color& pixel : image.pixels) {
        // Full alpha would leave the colour as it is, so opaque pixels are skipped.
        if (pixel.a != kOpaque)
            pixel = premultiplied(pixel);
    }
    upload(image.pixels.data());
}

Texture::Texture(int width, int height)
    : width_(std::clamp(width, 1, Image::kMaxSide)), height_(std::clamp(height, 1, Image::kMaxSide))
{
    upload(nullptr);
}

Texture::~Texture()
{
    // GL ignores the name 0, so a framebuffer that was never made needs no test.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &handle_);
}

Rect Texture::coordinatesOf(Rect pixels) const
{
    const auto [width, height] = size();
    // In a texture 256 wide, x 64 becomes 0.25. A negative side stays negative, which keeps a
    // mirrored rectangle mirrored.
    return {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
}

unsigned Texture::framebuffer()
{
    if (framebuffer_ == 0) {
        glGenFramebuffers(1, &framebuffer_);
        // The first call leaves the new framebuffer bound; later calls bind nothing.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle_, 0);
    }
    return framebuffer_;
}

void Texture::upload(const void* pixels)
{
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 needs clamping and a filter without mipmaps to sample a texture whose sides are
    // not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

} // namespace engine
