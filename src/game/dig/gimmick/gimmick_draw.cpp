// How the environments look. Their rules are in the file of each class.

#include "engine/render/graphics.h"
#include "game/dig/gimmick/gimmick_cold.h"
#include "game/dig/gimmick/gimmick_dark.h"
#include "game/dig/gimmick/gimmick_heal.h"
#include "game/dig/gimmick/gimmick_lava.h"
#include "game/dig/gimmick/gimmick_water.h"
#include "game/dig/stage/dig_stage.h"
#include "game/dig/vn_render_texture.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace velorn {
namespace {

using engine::Graphics;
using engine::Point;
using engine::Rect;

/// Enough rows to fill the field at any scroll offset.
constexpr int kRowsDrawn = 14;
/// The springs and the heat look a row or two further down.
constexpr int kSpringRows = 15;
constexpr int kHeatRows = 16;
/// How far the lava's heat haze turns in a step, in radians.
constexpr double kHazeSpeed = 1.5 / 60;
/// The light's picture lies in the middle of a quad this large, which its dark edge fills.
constexpr float kDarknessSide = 3072;

/// The picture of a surface, standing on the height `y`, or hanging from it.
void drawSurface(const engine::Material& picture, float y, bool hanging = false)
{
    if (!picture.texture)
        return;
    const Rect source = picture.texture->bounds();
    Graphics::instance().drawQuad(picture, {0, y, kFieldWidth, hanging ? -source.height : source.height}, source);
}

/// Lets the field draw with another shader and blend for as long as it lives.
class FieldLook {
public:
    FieldLook(VnRenderTexture& field, engine::ShaderProgram* shader, engine::Blend blend)
        : field_(field), shader_(field.shader()), blend_(field.blend())
    {
        field.setShader(shader);
        field.setBlend(blend);
    }
    FieldLook(const FieldLook&) = delete;
    FieldLook& operator=(const FieldLook&) = delete;
    ~FieldLook()
    {
        field_.setShader(shader_);
        field_.setBlend(blend_);
    }

private:
    VnRenderTexture& field_;
    engine::ShaderProgram* shader_;
    engine::Blend blend_;
};

/// Draws parts of the field again, each in its own place.
void redraw(VnRenderTexture& field, const std::vector<Rect>& parts, engine::ShaderProgram* shader, engine::Blend blend)
{
    std::vector<engine::Vertex> vertices;
    for (const Rect& part : parts) {
        const Rect box = part.intersection({0, 0, kFieldWidth, kFieldHeight});
        const Point lowerRight{box.right(), box.y};
        const Point upperLeft{box.x, box.top()};
        for (const Point at : {box.origin(), lowerRight, upperLeft, upperLeft, lowerRight, {box.right(), box.top()}})
            vertices.push_back({at, engine::kWhite, {at.x / kFieldWidth, 1 - at.y / kFieldHeight}});
    }
    const FieldLook look(field, shader, blend);
    field.visit_start();
    field.visit_main(vertices);
    field.visit_end();
}

} // namespace

void gimmick_water::renderLayer(float scrollOffset, VnRenderTexture& /*field*/) const
{
    const std::optional<Rows> flooded = floodedRowsInView();
    if (!flooded)
        return;
    const float bottom = std::max(0.0f, rowTop(flooded->last, scrollOffset));
    // However high it stands, the water does not reach into the dry rows above.
    const float top = std::min({bottom + level_ * kCellSize, rowTop(flooded->first, scrollOffset), kFieldHeight});
    if (top <= bottom)
        return;

    if (body_.texture) {
        // The picture is fixed to the screen, upside down, and the water uncovers its part of it.
        const engine::Size size = body_.texture->size();
        const float pixelsPerPoint = size.height / kFieldHeight;
        Graphics::instance().drawQuad(body_, {0, bottom, kFieldWidth, top - bottom},
                                      {0, top * pixelsPerPoint, size.width, (bottom - top) * pixelsPerPoint});
    }
    drawSurface(surface_, top);
    if (cameraRow() + flooded->last < stage().goalRow())
        drawSurface(surface_, bottom, true);
}

void gimmick_lava::renderLayerB(float scrollOffset, VnRenderTexture& field) const
{
    // The heat is made of the field's own picture, and leaves the cooled cells out. They are not cut from that picture:
    // drawing into it again once it has been shown costs another switch of target, and the software driver leaks then.
    std::vector<Rect> hotParts;
    std::vector<Rect> frostedCells;
    for (int index = 0; index < kHeatRows; ++index) {
        const int y = cameraRow() + index;
        if (stage().getLineState(y) != line_state::kLava)
            continue;
        const float bottom = rowTop(index + 1, scrollOffset);
        std::optional<Rect> hot;
        for (int x = 0; x < kGridColumns; ++x) {
            const Rect cell{static_cast<float>(x) * kCellSize, bottom, kCellSize, kCellSize};
            if (!stage().isOpened(x, y) || !stage().checkGimmickState(x, y, gimmick_mark::kCooled)) {
                hot = hot ? Rect{hot->x, bottom, cell.right() - hot->x, kCellSize} : cell;
                continue;
            }
            if (index < kRowsDrawn && stage().typeAt(x, y) != block_type::kSpecial)
                frostedCells.push_back(cell);
            if (hot) {
                hotParts.push_back(*hot);
                hot.reset();
            }
        }
        if (hot)
            hotParts.push_back(*hot);
    }

    if (!frostedCells.empty())
        redraw(field, frostedCells, stage().getShader(dig_stage::kIceShader), engine::kBlendReplace);
    engine::ShaderProgram* magma = stage().getShader(dig_stage::kLavaShader);
    if (magma && !hotParts.empty()) {
        const double phase = std::fmod(stage().stepCount() * kHazeSpeed, 2.0 * engine::kPi);
        magma->setUniform("time_adjust", static_cast<float>(phase));
        redraw(field, hotParts, magma, engine::kBlendAdditive);
    }
}

void gimmick_dark::renderLayerB(float /*scrollOffset*/, VnRenderTexture& /*field*/) const
{
    const int alpha = level_ * engine::kOpaque / kFullLevel;
    if (alpha < 1 || !light_.texture)
        return;
    const engine::Size whole{kDarknessSide, kDarknessSide};
    const Rect source = Rect::of(light_.texture->size().centre() - whole.centre(), whole);
    const Rect place = Rect::of(centre_ - whole.centre() * scale_, whole * scale_);
    Graphics::instance().drawQuad(light_, place, source, engine::kWhite.withAlpha(alpha));
}

void gimmick_cold::renderLayerB(float /*scrollOffset*/, VnRenderTexture& field) const
{
    if (!active)
        return;
    const FieldLook look(field, stage().getShader(dig_stage::kIceShader), engine::kBlendReplace);
    field.visit();
}

void gimmick_heal::renderLayer(float scrollOffset, VnRenderTexture& /*field*/) const
{
    std::optional<float> surface;
    for (int index = 0; index < kSpringRows; ++index) {
        if (stage().getLineState(cameraRow() + index) != line_state::kHeal)
            continue;
        const float top = rowTop(index, scrollOffset);
        surface = surface.value_or(top);
        if (body_.texture)
            Graphics::instance().drawQuad(body_, {0, top - kCellSize, kFieldWidth, kCellSize}, body_.texture->bounds());
    }
    if (surface)
        drawSurface(surface_, *surface);
}

} // namespace velorn
