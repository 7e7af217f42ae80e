/*
 * Scatters twelve pieces of a block's graphic and lets them fall. set() gives each fragment a
 * place and a speed, setTarget() chooses the graphic, and update() moves them until the lifetime
 * is over. Only the second half of the array meets the stage; the first half passes through
 * blocks.
 */
#include "game/dig/effect/dig_piece.h"

#include "game/dig/dig_system.h"
#include "game/dig/stage/dig_stage.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

using engine::Point;

constexpr int kLifetime = 60;
constexpr Point kTopSpeed{0.05f, 0.15f};
constexpr float kGravity = 0.008f;
constexpr float kBounce = -0.6f;
constexpr float kFriction = 0.8f;
/// How far the middle of a lying fragment is above the ground, in cells.
constexpr float kRadius = 0.08f;

constexpr int kSheetColumns = 8;
constexpr float kGraphicSize = 128;
constexpr int kFragmentsAcross = 4;
constexpr float kFragmentSize = kGraphicSize / kFragmentsAcross;

} // namespace

void dig_piece::set(Point cell)
{
    // The base call comes first, because the fragments are scattered around position_.
    dig_effect::set(cell);
    picture_.texture = system_->stage->blockSheet();
    for (Fragment& fragment : fragments_) {
        fragment.position = position_ + Point{randomSwing(), randomSwing()} * 0.5f;
        fragment.velocity = {randomSwing() * kTopSpeed.x, -randomShare() * kTopSpeed.y};
    }
}

void dig_piece::setTarget(Point target)
{
    graphic_ = static_cast<int>(target.x);
}

bool dig_piece::update()
{
    for (int index = 0; index < kFragmentCount; ++index) {
        Fragment& fragment = fragments_[index];
        fragment.velocity.y += kGravity;
        // This comes after gravity and before the move, since collide() looks ahead with the speed
        // that is about to be applied.
        if (index >= kFragmentCount / 2)
            collide(fragment);
        fragment.position += fragment.velocity;
    }
    return growOlder(kLifetime);
}

void dig_piece::collide(Fragment& fragment) const
{
    const auto isFree = [this](float x, float y) {
        // Rounding down, not towards zero, keeps a place just left of column 0 out of that column:
        // -0.2 gives -1.
        return system_->stage->isSpace(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    };
    const Point next = fragment.position + fragment.velocity;
    if (!isFree(next.x, fragment.position.y))
        fragment.velocity.x *= kBounce;
    // A lying fragment comes through here again on each step, as gravity gives it a fall of 0.008
    // that is cancelled at once. Its sideways speed thus drops by a fifth a step.
    if (fragment.velocity.y > 0 && !isFree(fragment.position.x, next.y + kRadius))
        fragment.velocity = {fragment.velocity.x * kFriction, 0};
}

void dig_piece::render(float depth) const
{
    // An enemy has no graphic, and leaves no fragments.
    if (graphic_ < 0)
        return;
    // Graphic 10 is in column 2 of row 1, so its corner is at (256, 128). Twelve fragments of 32
    // pixels, four across, cover the upper three quarters of it.
    const Point corner = Cell{graphic_ % kSheetColumns, graphic_ / kSheetColumns}.point() * kGraphicSize;
    const float side = kCellSize / kFragmentsAcross * param_.scale;
    for (int index = 0; index < kFragmentCount; ++index) {
        const Point within = Cell{index % kFragmentsAcross, index / kFragmentsAcross}.point() * kFragmentSize;
        draw({engine::Rect::of(corner + within, {kFragmentSize, kFragmentSize}),
              fieldPoint(fragments_[index].position, depth),
              {side, side}});
    }
}

} // namespace velorn
