#pragma once

#include "game/dig/effect/dig_effect_beam.h"

namespace velorn {

/// The blast of dynamite, which follows its blows along the row, to both sides.
class dig_effect_dynamite final : public dig_effect_beam {
public:
    bool update() override;
    void render(float depth) const override;

private:
    float left_ = 1;
    float right_ = 1;
};

} // namespace velorn
