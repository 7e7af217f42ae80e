#pragma once

#include "engine/gui/widget.h"
#include "engine/render/material.h"

#include <optional>

namespace engine::gui {

/// A part of a texture, and the way it fills a rectangle.
struct Picture {
    Material material;
    /// In pixels from the top left.
    Rect source;
    /// The borders that keep their size while the rest stretches; all 0 stands for a third of each side.
    std::optional<Margin> slice;
    bool flipX = false;
    bool flipY = false;

    /// Shows the whole of a file. An empty name or a missing file leaves the picture empty, of size 0 x 0.
    void load(std::string_view file);
    bool isEmpty() const { return !material.texture; }
    Size size() const;
    void draw(Rect place, Color color) const;
};

} // namespace engine::gui
