#pragma once

#include "game/dig/effect/dig_effect_beam.h"

namespace velorn {

/// A drill, which follows its blows down the column.
class dig_effect_drill final : public dig_effect_beam {
public:
    bool update() override;
    void render(float depth) const override;

private:
    float length_ = 1;
};

} // namespace velorn
