#pragma once

#include "game/dig/effect/dig_effect.h"

namespace velorn {

/// What the growing strips have in common. Each frame of their picture is a row that points right: a square that is
/// stretched along the strip, then a square for its tip.
class dig_effect_beam : public dig_effect {
protected:
    /// The length that a strip has after one more step towards `wanted`. It never shrinks.
    static float grown(float length, float wanted);

    /// From the effect's position; `length` is in cells.
    void drawStrip(float depth, Direction direction, float length, int fadeSteps) const;
};

} // namespace velorn
