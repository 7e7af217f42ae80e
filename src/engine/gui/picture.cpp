#include "engine/gui/picture.h"

#include "engine/render/graphics.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/draw_transform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::gui {
namespace {

/// The four lines that cut a span into two borders and a middle. Borders too wide for the span shrink alike.
std::array<float, 4> cuts(float start, float length, float first, float last)
{
    const float shrink = first + last > length ? length / (first + last) : 1;
    return {start, start + first * shrink, start + length - last * shrink, start + length};
}

void drawSliced(const Material& material, Rect place, Rect source, Margin border, Color color)
{
    if (border.left + border.top + border.right + border.bottom == 0)
        border = {source.width / 3, source.height / 3, source.width / 3, source.height / 3};
    const auto x = cuts(place.x, place.width, border.left, border.right);
    const auto y = cuts(place.y, place.height, border.bottom, border.top);
    const auto u = cuts(source.x, source.width, border.left, border.right);
    const auto v = cuts(source.y, source.height, border.top, border.bottom);

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect piece{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
            const Rect pixels{u[column], v[2 - row], u[column + 1] - u[column], v[3 - row] - v[2 - row]};
            if (piece.width > 0 && piece.height > 0)
                Graphics::instance().drawQuad(material, piece, pixels, color);
        }
    }
}

} // namespace

void Picture::load(std::string_view file)
{
    material.texture = file.empty() ? nullptr : TextureCache::instance().load(file);
    source = material.texture ? material.texture->bounds() : Rect{};
}

Size Picture::size() const
{
    return {std::abs(source.width), std::abs(source.height)};
}

void Picture::draw(Rect place, Color color) const
{
    if (isEmpty() || color.a == 0 || place.width <= 0 || place.height <= 0)
        return;
    const DrawTransformScope mirrored(Transform::of(place.centre(), 0, flipX ? -1 : 1, flipY ? -1 : 1));
    const Rect centred = Rect::of(-place.size().centre(), place.size());
    if (slice)
        drawSliced(material, centred, source, *slice, color);
    else
        Graphics::instance().drawQuad(material, centred, source, color);
}

} // namespace engine::gui
