/*
 * Turns the cells of a stage into quads on the field, placed by the current depth of the dig
 * system. The layer methods walk the rows in view and gather quads in two lists that they all
 * share, one plain and one textured; DrawPoly and DrawPolyVCT submit a list and empty it, so each
 * layer has to be flushed before the next is gathered. Moving blocks skip the lists and are drawn
 * at once under a transform of their own. Blocks appear only after loadScenery has found their
 * sheet.
 */
#include "game/dig/stage/stage_renderer.h"

#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "game/dig/dig_system.h"
#include "game/dig/stage/block_sheet.h"
#include "game/dig/stage/block_state.h"
#include "game/dig/stage/dig_stage.h"
#include "game/tools/text_format.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

using engine::Point;
using engine::Rect;

constexpr int kBackgroundsPerSheet = 100;
constexpr float kBackgroundScale = 2;
constexpr float kBackgroundParallax = 0.5f;
constexpr Rect kField{0, 0, kFieldWidth, kFieldHeight};

/// The first few graphics, and those of ore, have a twin in the sheet's next row for every other cell.
constexpr int kChequeredGraphics = 3;
constexpr float kShakePerStep = 0.0035f * kCellSize;
/// Half a cell, as the batches round it.
constexpr float kHalfCell = 51.43f;
/// A single block sprite shows a little more than its graphic, at the sheet's scale.
constexpr float kSpriteSide = 128.8f * block_sheet::kScale;
constexpr float kTiltPerStep = 0.5f;

// Neither source declares v_texCoord or u_texture, so ShaderProgram has to supply both. The ripple
// moves as time_adjust changes, and each sample shifts by at most 0.015 of the texture. A white
// texel comes out as (1.0, 0.4, 0.1, 0.8).
constexpr std::string_view fsh_magma = R"(
    uniform float time_adjust;
    void main()
    {
        float u = v_texCoord.x + sin(v_texCoord.y * 6.0 * v_texCoord.x * 7.0 + time_adjust) * 0.015;
        float v = v_texCoord.y + sin(u * 3.0 * v_texCoord.y * 5.0 + time_adjust) * 0.015;
        gl_FragColor = texture2D(u_texture, vec2(u, v)) * vec4(0.8, 0.3, 0.1, 0.8) + vec4(0.2, 0.1, 0.0, 0.0);
    })";

// Dims red and doubles blue: a grey of 0.5 becomes (0.3, 0.5, 1.0).
constexpr std::string_view fsh_ice = R"(
    void main()
    {
        gl_FragColor = texture2D(u_texture, v_texCoord) * vec4(0.6, 1.0, 2.0, 1.0);
    })";

engine::Sprite* loadLineSprite(std::string_view file, Point anchor)
{
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite) {
        sprite->setAnchor(anchor);
        sprite->setScale(block_sheet::kScale);
    }
    // Null when the file gave no sprite; renderAtRow then draws nothing.
    return sprite;
}

/// Two triangles.
std::array<Point, 6> cornersOf(Rect rect)
{
    return {{{rect.x, rect.top()},
             {rect.x, rect.y},
             {rect.right(), rect.top()},
             {rect.right(), rect.top()},
             {rect.x, rect.y},
             {rect.right(), rect.y}}};
}

Rect around(Point centre, float side)
{
    return Rect::of(centre - Point{side, side} / 2, {side, side});
}

/// The quads of the batches have whole corners.
Rect wholeAround(Point centre, float half)
{
    // Each edge is cut to a whole number by itself, so the width can vary by one. With a half of
    // 51.43, centre 100 gives 48 to 151, which is 103 wide, and centre 100.5 gives 49 to 151,
    // which is 102.
    const auto left = static_cast<float>(static_cast<int>(centre.x - half));
    const auto right = static_cast<float>(static_cast<int>(centre.x + half));
    const auto bottom = static_cast<float>(static_cast<int>(centre.y - half));
    const auto top = static_cast<float>(static_cast<int>(centre.y + half));
    return Rect::of({left, bottom}, {right - left, top - bottom});
}

engine::Color warningColor(float clock)
{
    // Red swings between 0.4 and 0.8 of full. The absolute value makes one pulse last about 157
    // units of the clock: 0.4 at 0, nearly 0.8 at 78.
    const float red = std::abs(std::sin(std::trunc(clock) * 0.02f)) * 0.4f + 0.4f;
    constexpr int kTenth = engine::kOpaque / 10;
    return engine::Color::clamped(static_cast<int>(red * engine::kOpaque), kTenth, kTenth);
}

} // namespace

// Keeps references to the stage and the system, so both must outlive the renderer.
StageRenderer::StageRenderer(const dig_stage& stage, const dig_system& system)
    : stage_(stage), system_(system), shadow_(engine::TextureCache::instance().load("dig/block_shadow.qvp")),
      goalLine_(loadLineSprite("dig/goalline.qvp", {0.5f, 1})),
      goalObject_(loadLineSprite("dig/goalobj.qvp", {0.5f, 0}))
{
    createShader();
}

void StageRenderer::createShader()
{
    lavaProgram_ = engine::ShaderProgram::create(fsh_magma);
    iceProgram_ = engine::ShaderProgram::create(fsh_ice);
}

// Defined here because the header only declares Sprite, and the references to sprites are released
// where the type is complete.
StageRenderer::~StageRenderer() = default;

void StageRenderer::loadScenery(int backgroundNumber)
{
    engine::TextureCache& cache = engine::TextureCache::instance();
    background_ = cache.load(formatText("dungeon_bg/dungeon_bg_%04d.qvp", backgroundNumber));
    // Integer division lets a hundred backgrounds share one sheet: number 345 loads
    // dungeon_bg_0345 and block003.
    blockSheet_ = cache.load(formatText("dungeon_block/block%03d.qvp", backgroundNumber / kBackgroundsPerSheet));
}

void StageRenderer::renderBG()
{
    engine::Graphics& graphics = engine::Graphics::instance();
    if (background_) {
        const engine::Size size = background_->size() * kBackgroundScale;
        // The backdrop climbs half a cell for each row of depth and wraps after one field height.
        // At depth 0 the first copy lies just below the field and the second fills it; as the seam
        // rises, the first copy follows the second into view.
        const float seam = std::trunc(std::fmod(system_.getDepth() * kCellSize * kBackgroundParallax, kFieldHeight));
        for (const float top : {seam, seam + kFieldHeight}) {
            graphics.drawQuad({.texture = background_}, Rect::of({0, top - size.height}, size), background_->bounds());
        }
    }
    renderAtRow(goalObject_, stage_.goalRow());
    // Drawn after the goal object, so the flash tints that as well.
    if (stage_.isWarning()) {
        graphics.fillRect(kField, warningColor(system_.animClock),
                          {engine::BlendFactor::One, engine::BlendFactor::SourceColor});
    }
}

void StageRenderer::renderLine(int row)
{
    renderAtRow(goalLine_, row);
}

void StageRenderer::renderAtRow(engine::Sprite* sprite, int row) const
{
    const float y = fieldPoint(Cell{0, row}.point(), system_.getDepth()).y;
    // The sprite extends up or down from its row, so it may still reach into the field when the
    // row itself is outside. Hence the margin of a whole field height on both sides.
    if (sprite && y > -kFieldHeight && y < 2 * kFieldHeight) {
        sprite->setPosition({kFieldWidth / 2, y});
        sprite->visit();
    }
}

// Blocks

Point StageRenderer::centreOf(int x, int y) const
{
    return fieldPoint(Cell{x, y}.point() + engine::kCentreAnchor, system_.getDepth());
}

Rect StageRenderer::placeOf(int x, int y) const
{
    return wholeAround(centreOf(x, y), kHalfCell);
}

int StageRenderer::graphicAt(int x, int y) const
{
    const int value = stage_.getBlock(x, y);
    if (!block_state::isDrawn(value))
        return dig_block::kNoGraphic;
    const int kind = dig_block::kindOf(value);
    const int graphic = dig_block::getGrpNo(kind, dig_block::hitPointsOf(value));
    // For a graphic with a twin, cells with an even sum of column and row take the one a sheet row
    // further on. Graphic 2 at column 3, row 5 becomes 2 + kColumns; at column 4, row 5 it stays
    // 2.
    const bool hasTwin = graphic < kChequeredGraphics || dig_block::getType(kind) == block_type::kResource;
    return hasTwin && (x + y) % 2 == 0 ? graphic + block_sheet::kColumns : graphic;
}

void StageRenderer::renderBlockLayer(bool darknessIsOpaque)
{
    const dig_stage::Rows rows = stage_.visibleRows();
    for (int y = rows.first; y < rows.end; ++y) {
        for (int x = 0; x < kGridColumns; ++x) {
            // Such a cell is painted black over all of this.
            if (darknessIsOpaque && isDeepInTheDark(x, y))
                continue;
            if (stage_.kindAt(x, y) == block_kind::kPassable)
                continue;
            // The state divides the blocks between this batch and renderBlock: up to kOpen here,
            // above it there. Both tests must change together, or a block is drawn twice or not at
            // all.
            if (const int graphic = graphicAt(x, y); graphic >= 0 && stage_.getBlockState(x, y) <= dig_stage::kOpen)
                addBlockVertex(placeOf(x, y), graphic);
        }
    }
    DrawPolyVCT(blockSheet_);
}

void StageRenderer::renderBlock()
{
    const dig_stage::Rows rows = stage_.visibleRows();
    // Without a sheet the loop ends at once, since these quads bypass the texture check in
    // DrawPolyVCT.
    for (int y = rows.first; y < rows.end && blockSheet_; ++y) {
        for (int x = 0; x < kGridColumns; ++x) {
            const int state = stage_.getBlockState(x, y);
            const int graphic = state > dig_stage::kOpen ? graphicAt(x, y) : dig_block::kNoGraphic;
            if (graphic < 0)
                continue;

            Point centre = centreOf(x, y);
            float tilt = 0;
            float scale = 1;
            if (block_state::isPopping(state)) {
                // The block swells along a sine, from its normal size to at most double. The phase
                // stops at kPopEnd, and a negative sine counts as 0, so the block never shrinks
                // below its normal size.
                scale += std::max(0.0f, std::sin(std::min(block_state::popPhase(state), block_state::kPopEnd)));
            } else if (!block_state::isHeld(state)) {
                // Here the state itself is the strength of the shaking. Ten steps move the block
                // 0.035 of a cell off its centre and tilt it by five times the wobble offset. A
                // held block gets neither and is drawn at rest.
                const auto steps = static_cast<float>(state);
                centre += Point{std::sin(stage_.wobbleAngle()), std::cos(stage_.wobbleAngle())} * steps * kShakePerStep;
                tilt = steps * stage_.wobbleOffset() * kTiltPerStep;
            }
            // The quad is centred on the origin, so tilt and scale act about the block's own
            // centre. The scope ends with each pass of the loop.
            const engine::DrawTransformScope scope(engine::Transform::of(centre, tilt, scale, scale));
            engine::Graphics::instance().drawQuad({.texture = blockSheet_}, around({}, kSpriteSide),
                                                  block_sheet::spriteRect(graphic));
        }
    }
}

// Darkness

bool StageRenderer::isDeepInTheDark(int x, int y) const
{
    // Closed, and closed on all four sides. A wall is no closed neighbour, and neither are the two top rows.
    const auto isClosed = [this](int column, int row) { return !stage_.isOpened(column, row); };
    // The column checks come before the lookups, so no column outside the grid is asked for. Cells
    // in the outer columns and in rows 0 and 1 are therefore never deep, and get the soft shadow
    // when closed.
    return isClosed(x, y) && x > 0 && isClosed(x - 1, y) && x + 1 < kGridColumns && isClosed(x + 1, y) &&
           isClosed(x, y + 1) && y - 1 >= 1 && isClosed(x, y - 1);
}

void StageRenderer::renderShadow()
{
    const float shadowHalf = shadow_ ? shadow_->size().width * 0.5f * block_sheet::kScale : 0;
    const int top = static_cast<int>(system_.getDepth());
    // At a negative depth the rows above the stage are skipped.
    for (int y = std::max(0, top); y < top + dig_stage::kVisibleRows; ++y) {
        for (int x = 0; x < kGridColumns; ++x) {
            if (stage_.isOpened(x, y))
                continue;
            if (isDeepInTheDark(x, y))
                addVertexRect(placeOf(x, y));
            else
                addVertexRectVCT(wholeAround(centreOf(x, y), shadowHalf), {0, 0, 1, 1});
        }
    }
    DrawPoly(engine::kBlack, engine::kBlendReplace);
    DrawPolyVCT(shadow_, engine::kBlendMultiply);
}

void StageRenderer::renderHalfShadow(float alpha)
{
    const int top = static_cast<int>(system_.getDepth());
    const int end = top + dig_stage::kVisibleRows;
    for (int y = std::max(0, top); y < end; ++y) {
        for (int x = 0; x < kGridColumns; ++x) {
            if (!stage_.isOpened(x, y))
                addVertexRect(placeOf(x, y));
        }
    }
    // This flush has to come before the goal rows are gathered. The list is shared, and the veiled
    // cells would otherwise be painted again in solid black.
    DrawPoly(engine::kBlack.withAlpha(static_cast<int>(alpha * engine::kOpaque)));

    // From the goal on, open cells are covered too. While the goal is still below the view, the
    // loop adds nothing.
    for (int y = std::max(top, stage_.goalRow()); y < end; ++y) {
        for (int x = 0; x < kGridColumns; ++x)
            addVertexRect(placeOf(x, y));
    }
    DrawPoly(engine::kBlack);
}

// Quads

void StageRenderer::addVertexRect(Rect place)
{
    const auto corners = cornersOf(place);
    plainQuads_.insert(plainQuads_.end(), corners.begin(), corners.end());
}

void StageRenderer::addVertexRectVCT(Rect place, Rect coordinates)
{
    // Texture coordinates run downwards.
    const auto corners = cornersOf(place);
    // Starting at the top with a negative height swaps the two vertical edges. For the whole
    // texture, the quad's upper left corner gets (0, 0) and its lower right (1, 1).
    const auto sources = cornersOf({coordinates.x, coordinates.top(), coordinates.width, -coordinates.height});
    for (std::size_t index = 0; index < corners.size(); ++index)
        texturedQuads_.push_back({.position = corners[index], .texCoord = sources[index]});
}

void StageRenderer::addBlockVertex(Rect place, int graphic)
{
    constexpr float kWidth = 1.0f / block_sheet::kColumns;
    constexpr float kHeight = 1.0f / block_sheet::kRows;
    // Dividing by the graphic's size turns the corner into a count of graphics, which the
    // fractions below scale to the range 0 to 1. The added half shifts the window by half a texel
    // without changing its size.
    const Point corner = (block_sheet::corner(graphic) + Point{0.5f, 0.5f}) / block_sheet::kGraphicSize;
    addVertexRectVCT(place, {corner.x * kWidth, corner.y * kHeight, kWidth, kHeight});
}

void StageRenderer::DrawPoly(engine::Color color, engine::Blend blend)
{
    engine::Graphics::instance().fillTriangles(plainQuads_, color, blend);
    plainQuads_.clear();
}

void StageRenderer::DrawPolyVCT(engine::Texture* texture, engine::Blend blend)
{
    if (texture)
        engine::Graphics::instance().drawTriangles({.texture = texture, .blend = blend}, texturedQuads_);
    // Cleared even when there was no texture, so that the quads do not turn up in the next batch.
    texturedQuads_.clear();
}

} // namespace velorn
