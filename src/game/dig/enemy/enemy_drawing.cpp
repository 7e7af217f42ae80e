// How enemies are drawn. Nothing here changes the game.

#include "engine/render/sprite.h"
#include "game/dig/dig_system.h"
#include "game/dig/dig_timer_effect.h"
#include "game/dig/enemy/dig_enemy_death.h"
#include "game/dig/enemy/dig_enemy_general.h"
#include "game/dig/enemy/dig_enemy_manager.h"
#include "game/dig/stage/dig_stage.h"

#include <algorithm>

namespace velorn {

namespace {

/// A little less than the grid's cell.
constexpr float kEnemyCellSize = 102;
// In rows from the top of the view.
constexpr int kDrawnAbove = 40;
constexpr int kDrawnBelow = 15;

/// The halves of a cut enemy fly towards the viewer.
constexpr float kCutGrowth = 0.04f;

constexpr int kOpaque = 255;
constexpr int kHoverOpacity = 170;
constexpr int kDyingOpacity = 240;
// Starting at 240, a killed reaper is down to 180 after 20 steps and gone after 80.
constexpr int kDyingFade = 3;

} // namespace

void dig_enemyManager::render(float depth, bool showAll) const
{
    showAll = showAll || system_->timerEffect->checkSkill(SkillKind::Sight);
    const int top = static_cast<int>(depth);
    forEachIn(top - kDrawnAbove, top + kDrawnBelow, [&](dig_enemy& enemy, Cell cell) {
        // Segments are left to their head, which sets their order. Enemies above the view are
        // skipped, but not the reaper, which is drawn at a place on the screen and not by its row.
        if (enemy.is(EnemyBehaviour::Segment) || (!enemy.is(EnemyBehaviour::Reaper) && enemy.position().y < depth))
            return;
        // The segments come before the head, so that the head lies on top.
        if (enemy.is(EnemyBehaviour::LongHead))
            renderSegments(cell, depth, showAll);
        if (showAll || enemy.hasNoBlock() || system_->stage->isOpened(cell.x, cell.y))
            enemy.render(depth, kEnemyCellSize);
    });
}

// From the tail on, so that each overlaps the one behind it.
void dig_enemyManager::renderSegments(Cell head, float depth, bool showAll) const
{
    for (int offset = dig_enemy::kSegmentCount; offset >= 1; --offset) {
        // The body runs from the head towards the far wall: from column 1 to the right, from
        // column 5 to the left. A segment may already be gone, hence the checks below.
        const int x = head.x + (isLeftHalf(head.x) ? offset : -offset);
        dig_enemy* segment = getObj(x, head.y);
        if (segment && segment->is(EnemyBehaviour::Segment) && (showAll || system_->stage->isOpened(x, head.y)))
            segment->render(depth, kEnemyCellSize);
    }
}

void dig_enemy_general::render(float depth, float rowPixels)
{
    engine::Sprite* sprite = pictureCell(record_->animations[animation_].picture, frame_.cell);
    if (!sprite)
        return;
    const bool isCut = killKind_ == KillKind::Cut && dead_;
    // A cut enemy grows with each step of its death: after 10 steps its scale is larger by 0.4.
    // The frame's stretch is added on top, so 0 leaves the size alone.
    const float scale = drawingScale(rowPixels) + (isCut ? kCutGrowth * static_cast<float>(deadSteps_) : 0);
    sprite->setScale(scale + frame_.stretchX, scale + frame_.stretchY);
    // Without the shader a cut enemy is drawn in one piece.
    if (isCut && system_->deadShader)
        renderHalves(*sprite, depth, rowPixels);
    else
        renderAt(*sprite, position_, rotation_, depth, rowPixels);
}

// Draws the same sprite twice, and mask_adjust chooses which half the shader shows. The uniform
// has to be set before each drawing. The second half has a place and a rotation of its own, so the
// two can drift apart.
void dig_enemy_general::renderHalves(engine::Sprite& sprite, float depth, float rowPixels) const
{
    engine::ShaderProgram& shader = *system_->deadShader;
    const engine::Point centre = sprite.textureRect().centre();
    const engine::Size sheet = sprite.texture()->size();
    sprite.setShader(&shader);
    sprite.setSecondTexture(system_->enemies->deadMask());
    // The middle of the picture's cell as a fraction of the sheet: (128, 384) on a sheet of 512 by
    // 512 gives (0.25, 0.75).
    shader.setUniform("mask_uv", engine::Point{centre.x / sheet.width, centre.y / sheet.height});
    shader.setUniform("mask_adjust", 0.0f);
    renderAt(sprite, position_, rotation_, depth, rowPixels);
    shader.setUniform("mask_adjust", 1.0f);
    renderAt(sprite, secondHalf_.position, secondHalf_.rotation, depth, rowPixels);
}

void dig_enemy_general::renderAt(engine::Sprite& sprite, engine::Point place, float rotation, float depth,
                                 float rowPixels) const
{
    // A large enemy is two columns wide, so its middle is a whole cell from its left edge.
    const float middle = is(EnemyBehaviour::Large) ? 1 : 0.5f;
    // The offset is mirrored along with the picture, or a flipped enemy would stand off to the
    // wrong side.
    const float offsetX = flip_ ? -record_->offsetX : record_->offsetX;
    // Rows count downwards but the screen's height counts upwards. At depth 8, row 10 without an
    // offset gives 10 + 1 - 8 = 3 cells below the top of the field, the lower edge of its cell.
    sprite.setPosition({(place.x + middle + offsetX) * rowPixels,
                        kFieldHeight - (place.y + record_->offsetY + 1 - depth) * rowPixels});
    sprite.setRotation(rotation);
    sprite.visit();
}

void dig_enemy_death::render(float /*depth*/, float rowPixels)
{
    // Before its first mode and place are set there is nothing to draw.
    if (mode_ == Mode::New || screenPosition_.x <= 0)
        return;
    engine::Sprite* sprite = pictureCell(0, record_->animations[static_cast<int>(pose_)].frameAt(animationSteps_).cell);
    if (!sprite)
        return;
    // The count of steps serves as the opacity, so the reaper fades in by 1 a step and stays at
    // 170.
    if (mode_ == Mode::Hovering)
        sprite->setOpacity(std::min(modeSteps_, kHoverOpacity));
    else
        sprite->setOpacity(mode_ == Mode::Killed ? kDyingOpacity - kDyingFade * modeSteps_ : kOpaque);
    sprite->setScale(drawingScale(rowPixels));
    sprite->setPosition(screenPosition_);
    sprite->visit();
}

} // namespace velorn
