#pragma once

#include "engine/render/color_layer.h"

namespace engine {

/// A layer that shades from one colour to another along a direction. Its own colour and opacity tint both.
class GradientLayer : public ColorLayer {
public:
    static constexpr Point kDownwards{0, -1};

    explicit GradientLayer(Color start = kBlack, Color end = kBlack, Point direction = kDownwards);

    void setGradient(Color start, Color end, Point direction = kDownwards);

    void draw() override;

private:
    Color start_;
    Color end_;
    Point direction_;
};

} // namespace engine
