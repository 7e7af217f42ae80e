#pragma once

#include "engine/render/sprite.h"

namespace engine {

/// A sprite whose picture is made by drawing: whatever is visited between begin() and end() lands in it, one point to
/// the pixel, with the origin at its bottom left. That may be done at any time, and again.
///
/// The texture starts transparent, is upright and premultiplied like a loaded one, and may outlive the sprite.
class RenderTexture : public Sprite {
public:
    explicit RenderTexture(Size size);

    /// Draws on top of what is there.
    void begin();
    void beginCleared(Color color = kClear);
    void end();

    /// Says that nothing of one frame's picture is needed in the next, so that it can be skipped along with the frame.
    void setRedrawnEveryFrame(bool redrawn) { redrawnEveryFrame_ = redrawn; }

private:
    Ref<Texture> canvas_;
    bool redrawnEveryFrame_ = false;
};

} // namespace engine
