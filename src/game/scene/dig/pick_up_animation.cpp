/*
 * Moves one sprite by a phase worked out from its steps, and sheds particles around it as it
 * rises. initialize() comes first, then initGetItem() for a block, with updateGetItem() for each
 * step and renderGetItem() to draw. The particles go on being updated without a sprite, so the
 * last sparks can die away after the block is let go.
 */
#include "game/scene/dig/pick_up_animation.h"

#include "game/dig/dig_limits.h"
#include "game/platform/vn_audio_controller.h"
#include "game/tools/vn_rand_tool.h"

#include <algorithm>

namespace velorn {
namespace {

constexpr int kParticleCount = 120;
constexpr int kParticleLife = 30;
constexpr engine::Color kGlowColour{155, 150, 60};
constexpr engine::Color kSparkColour{255, 250, 200};

// The block arrives at phase 1, has faded at phase 2, and is let go at kLastPhase.
constexpr float kPhasesPerSecond = 4;
constexpr float kLastPhase = 2.5f;
constexpr engine::Point kShowPlace{360, 520};
constexpr float kRisePerPhase = 360;
constexpr float kFullScale = 1.6f;

} // namespace

void PickUpAnimation::initialize()
{
    particles_.initialize(kParticleCount);
}

void PickUpAnimation::initGetItem(engine::Sprite* sprite, engine::Point start)
{
    sprite_ = sprite;
    start_ = start;
    steps_ = 0;
    // Keeps the sprite unseen until the first step sets its scale and place.
    if (sprite_)
        sprite_->setScale(0);
    particles_.reset();
    playSound(VnSeId::BlockFall);
}

void PickUpAnimation::updateGetItem()
{
    particles_.update();
    if (!sprite_)
        return;
    // Counted up before use, so the first step is already past phase 0. At 4 phases a second the
    // block arrives after 0.25 seconds and is let go after 0.625.
    const float phase = static_cast<float>(++steps_) * kStepSeconds * kPhasesPerSecond;
    if (phase > kLastPhase) {
        sprite_ = nullptr;
        return;
    }
    sprite_->setScale(std::min(phase, 1.0f) * kFullScale);
    if (phase < 1) {
        // The square makes the height lag behind the sideways move: at phase 0.5, x is halfway but
        // y has covered a quarter.
        sprite_->setPosition(
            {engine::mix(start_.x, kShowPlace.x, phase), engine::mix(start_.y, kShowPlace.y, phase * phase)});
        return;
    }
    sprite_->setPosition(kShowPlace + engine::Point{0, (phase - 1) * kRisePerPhase});
    sprite_->setOpacity(static_cast<int>((2 - phase) * engine::kOpaque));
    if (phase < 2) {
        emit(kGlowColour, 110);
        emit(kSparkColour, 36);
        emit(kSparkColour, 24);
    }
}

void PickUpAnimation::emit(engine::Color color, float size)
{
    const auto spread = [] { return static_cast<float>(VnRandTool::randFromRange(-100, 200)); };
    const engine::Point offset{spread(), spread()};
    // The velocity follows the offset, so particles drift away from the block, and those further
    // out move faster.
    particles_.set({.cell = color == kGlowColour ? particle_cell::kGlow : particle_cell::kSparkle,
                    .lifetime = kParticleLife,
                    .position = sprite_->position() + offset,
                    .velocity = offset * 0.02f,
                    .color = color,
                    .size = size});
}

void PickUpAnimation::renderGetItem() const
{
    if (sprite_)
        sprite_->visit();
    particles_.renderScreen();
}

} // namespace velorn
