#pragma once

#include "engine/render/textured_node.h"

#include <random>

namespace engine {

/// Throws out small pictures that fly, shrink and fade, as a property list says (docs/content.md). Particles stay
/// where they were born when the system is moved.
class ParticleSystem final : public TexturedNode {
public:
    /// Emitting from the start. None (and a reported miss) when the file or its picture is absent or damaged.
    static ParticleSystem* create(std::string_view file);

    /// Lets the living particles run out.
    void stop() { unborn_ = 0; }
    /// Removes the living particles and emits anew.
    void restart();
    std::size_t particleCount() const { return particles_.size(); }

private:
    /// A number that differs from particle to particle by up to `spread` either way.
    struct Varied {
        float value = 0;
        float spread = 0;
    };

    struct Properties {
        int count = 0;
        float duration = 0;
        Varied life;
        Varied angle;
        Varied speed;
        Varied spin;
        Varied startSize;
        Varied endSize;
        float gravity = 0;
        Color startColor;
        Color endColor;
    };

    struct Particle {
        Point birthplace; ///< The system's position at the time.
        Point velocity;
        float spin;
        float startSize;
        float endSize;
        float life;
        float age;
    };

    bool load(std::string_view file);
    void runningChanged() override;
    void update(float seconds) override;
    void draw() override;
    void emit();
    float pick(Varied varied);

    Properties properties_;
    std::vector<Particle> particles_;
    int unborn_ = 0;
    float elapsed_ = 0;
    /// Its own, so that a mere effect never shifts the numbers that the game draws.
    std::minstd_rand random_;
};

} // namespace engine
