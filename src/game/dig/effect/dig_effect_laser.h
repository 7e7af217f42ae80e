#pragma once

#include "game/dig/effect/dig_effect_beam.h"

namespace velorn {

/// A skill's beam, down a column or along a row.
class dig_effect_laser final : public dig_effect_beam {
public:
    void set(engine::Point cell) override;
    /// An x of 0 makes a horizontal beam come from the right.
    void setTarget(engine::Point target) override;
    bool update() override;
    void render(float depth) const override;

private:
    Direction direction_ = Direction::Down;
};

} // namespace velorn
