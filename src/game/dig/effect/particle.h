#pragma once

#include "engine/render/material.h"

#include <vector>

namespace velorn {

class dig_system;

/// The cells of the particle sheet.
namespace particle_cell {
constexpr int kFree = -1;
// White, to be tinted.
constexpr int kGlow = 0;
constexpr int kSparkle = 1;
constexpr int kStar = 2;
constexpr int kRing = 3;
/// From here on, sparkles in a colour of their own.
constexpr int kFirstColoured = 4;
constexpr int kFirstRainbow = 10;
constexpr int kRainbowCount = 4;
} // namespace particle_cell

/// Lengths are in cells for Particle::render() and in points for Particle::renderScreen(); times are in steps.
struct tagParticleParam {
    int cell = particle_cell::kFree;
    int lifetime = 0;
    int age = 0;
    engine::Point position;
    engine::Point velocity;
    engine::Point acceleration;
    /// Radians.
    float rotation = 0;
    engine::Color color = engine::kWhite;
    /// Half the side of its square.
    float size = 0;
};

/// A pool of glowing motes that shrink, turn and fade, drawn in one go.
class Particle {
public:
    void initialize(int count);
    void reset();
    /// Dropped when the pool is full.
    void set(const tagParticleParam& particle);
    void update();
    int liveCount() const;

    /// Positions are (column, absolute row).
    void render(const dig_system& system) const;
    /// Positions are points of the screen, y upwards.
    void renderScreen() const;

private:
    void draw(const engine::Transform& toScreen, float pointsPerUnit) const;

    std::vector<tagParticleParam> pool_;
    engine::Material picture_;
};

} // namespace velorn
