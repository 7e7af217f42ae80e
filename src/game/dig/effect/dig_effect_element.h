#pragma once

#include "game/dig/effect/dig_effect.h"

namespace velorn {

/// The energy of a beaten enemy, on its way to the skill gauge. An energy block ahead of the party draws it off, and
/// holds it until the block is broken.
class dig_effect_element final : public dig_effect {
public:
    void set(engine::Point cell) override;
    /// The orb finds its own target.
    void setTarget(engine::Point target) override;
    /// The energy that it carries, which harms nobody.
    void setAtk(int attack) override { energy_ = attack; }
    bool update() override;
    void render(float depth) const override;

private:
    void burst();
    void steer(engine::Point aim);
    bool isEnergyBlock(engine::Point cell) const;

    int energy_ = 0;
    std::optional<engine::Point> block_;
    /// In points of the screen.
    engine::Point place_;
    engine::Point velocity_;
    float rotation_ = 0;
};

} // namespace velorn
