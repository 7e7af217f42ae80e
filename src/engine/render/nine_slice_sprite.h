#pragma once

#include "engine/render/sprite.h"

namespace engine {

/// A sprite that fills its size by stretching its middle and edges, while its corners keep their size. (In a
/// space too small for them, they shrink.) Setting a picture resets the size to the picture's.
class NineSliceSprite : public Sprite {
public:
    /// None (and a reported miss) when the picture is absent or damaged.
    static NineSliceSprite* create(std::string_view file, Rect centre = {});

    using Sprite::Sprite;

    Rect centre() const { return centre_; }
    /// The part that stretches, in pixels from the top left of the texture rectangle; empty for the middle third.
    void setCentre(Rect centre) { centre_ = centre; }

    void draw() override;

private:
    Rect centre_;
};

/// Fills `room`, from the current origin, with the part `picture` of a texture, as a NineSliceSprite does.
void drawNineSlices(const Material& material, Size room, Rect picture, Rect centre, Color color, bool flipX,
                    bool flipY);

} // namespace engine
