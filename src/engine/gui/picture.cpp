/*
 * Loads a texture and draws part of it into a rectangle, either as one quad or as nine slices
 * whose borders keep their size.
 */
#include "engine/gui/picture.h"

#include "engine/render/graphics.h"
#include "engine/render/nine_slice_sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/draw_transform.h"

#include <cmath>

namespace engine::gui {
namespace {

/// The part that the borders leave to stretch; empty, for the middle third, when there are none.
Rect centreOf(Size picture, Margin border)
{
    if (border.left + border.top + border.right + border.bottom == 0)
        return {};
    return {border.left, border.top, picture.width - border.left - border.right,
            picture.height - border.top - border.bottom};
}

} // namespace

void Picture::load(std::string_view file)
{
    material.texture = file.empty() ? nullptr : TextureCache::instance().load(file);
    source = material.texture ? material.texture->bounds() : Rect{};
}

Size Picture::size() const
{
    // A source may have negative sides, which stand for mirroring; the size does not.
    return {std::abs(source.width), std::abs(source.height)};
}

void Picture::draw(Rect place, Color color) const
{
    if (isEmpty() || color.a == 0 || place.width <= 0 || place.height <= 0)
        return;
    if (slice) {
        // The slices are given just a size, so the place's origin has to come from the transform.
        const DrawTransformScope corner(Transform::of(place.origin()));
        drawNineSlices(material, place.size(), source, centreOf(size(), *slice), color, flipX, flipY);
        return;
    }
    // A flipped side starts at its far edge and runs backwards: x 10 with width 30 becomes x 40
    // with width -30.
    const Rect mirrored{flipX ? source.right() : source.x, flipY ? source.top() : source.y,
                        flipX ? -source.width : source.width, flipY ? -source.height : source.height};
    Graphics::instance().drawQuad(material, place, mirrored, color);
}

} // namespace engine::gui
