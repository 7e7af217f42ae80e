#pragma once

#include "game/dig/effect/dig_effect.h"

namespace velorn {

/// A small gauge that runs from one percentage to another.
class dig_effect_gauge final : public dig_effect {
public:
    void set(engine::Point cell) override;
    /// (percentage before, percentage after).
    void setTarget(engine::Point target) override;
    bool update() override;
    void render(float depth) const override;

private:
    float scale_ = 1;
    /// From 0 to 1.
    float before_ = 0;
    float after_ = 0;
};

} // namespace velorn
