/*
 * Keeps a pool of fixed size in which a negative cell marks a free slot. set() fills the first
 * free slot, update() moves and ages the live ones and frees those whose time is up, and draw()
 * skips the free ones. The two render calls differ only in how they map positions and sizes to the
 * screen.
 */
#include "game/dig/effect/particle.h"

#include "engine/render/graphics.h"
#include "engine/render/texture_cache.h"
#include "game/dig/dig_geometry.h"
#include "game/dig/dig_system.h"

#include <algorithm>

namespace velorn {
namespace {

constexpr std::string_view kSheetFile = "effect/particles.qvp";
constexpr int kSheetColumns = 4;
/// A little less than a cell is drawn, so that its neighbour does not show at the edge.
constexpr float kShownShare = 0.996f;
constexpr float kShrink = 0.99f;
constexpr float kSpin = 0.03f;
/// A new particle flashes: it fades once over this many steps before it fades over its life.
constexpr int kFlashSteps = 6;

bool isLive(const tagParticleParam& particle)
{
    return particle.cell >= 0;
}

} // namespace

void Particle::initialize(int count)
{
    // A negative count would turn into a huge size when cast, so it becomes 0. Particles from an
    // earlier call are dropped.
    pool_.assign(static_cast<std::size_t>(std::max(count, 0)), {});
    picture_.texture = engine::TextureCache::instance().load(kSheetFile);
    picture_.blend = engine::kBlendAdditive;
}

void Particle::reset()
{
    std::ranges::fill(pool_, tagParticleParam{});
}

void Particle::set(const tagParticleParam& particle)
{
    if (const auto slot = std::ranges::find_if_not(pool_, isLive); slot != pool_.end())
        *slot = particle;
}

int Particle::liveCount() const
{
    return static_cast<int>(std::ranges::count_if(pool_, isLive));
}

void Particle::update()
{
    for (std::size_t slot = 0; slot < pool_.size(); ++slot) {
        tagParticleParam& particle = pool_[slot];
        if (!isLive(particle))
            continue;
        // The slot is freed before the fade is worked out, so a lifetime of 0 never becomes a
        // divisor.
        if (++particle.age >= particle.lifetime) {
            particle.cell = particle_cell::kFree;
            continue;
        }
        particle.velocity += particle.acceleration;
        particle.position += particle.velocity;
        particle.size *= kShrink;
        // Neighbouring slots turn opposite ways, so particles set together do not spin as one.
        particle.rotation += slot % 2 == 0 ? kSpin : -kSpin;
        // With a lifetime of 60, the share of full alpha is 0.31 at age 5 and jumps back to 0.99
        // at age 6. The alpha that the caller gave is overwritten on the first step.
        const float faded = static_cast<float>(particle.age) /
                            static_cast<float>(particle.age < kFlashSteps ? kFlashSteps : particle.lifetime);
        particle.color = particle.color.withAlpha(static_cast<int>((1 - faded * faded) * engine::kOpaque));
    }
}

void Particle::render(const dig_system& system) const
{
    const engine::Point origin = fieldPoint({}, system.getDepth());
    // The negative scale turns rows, which count downwards, into points, which count upwards. The
    // cell size is passed again because draw() puts only the position through the transform, not
    // the size.
    draw({kCellSize, 0, 0, -kCellSize, origin.x, origin.y}, kCellSize);
}

void Particle::renderScreen() const
{
    draw({}, 1);
}

void Particle::draw(const engine::Transform& toScreen, float pointsPerUnit) const
{
    if (!picture_.texture)
        return;
    const float cellSize = picture_.texture->size().width / kSheetColumns;
    for (const tagParticleParam& particle : pool_) {
        if (!isLive(particle))
            continue;
        const Cell cell{particle.cell % kSheetColumns, particle.cell / kSheetColumns};
        const auto source = engine::Rect::of(cell.point() * cellSize, engine::Size{cellSize, cellSize} * kShownShare);
        const float half = particle.size * pointsPerUnit;
        // The origin moves to the particle's middle, so the quad below is centred on it and turns
        // about its own centre.
        const engine::DrawTransformScope space(
            engine::Transform::of(toScreen.apply(particle.position), particle.rotation / engine::radians(1)));
        engine::Graphics::instance().drawQuad(picture_, {-half, -half, 2 * half, 2 * half}, source, particle.color);
    }
}

} // namespace velorn
