#pragma once

#include "game/dig/effect/dig_effect.h"

namespace velorn {

/// The damage done to an enemy, whose digits hop one after the other.
class dig_number_effect2 final : public dig_effect {
public:
    /// (the number, 0). A negative one shows a sign for "no effect".
    void setTarget(engine::Point target) override;
    bool update() override;
    void render(float depth) const override;

private:
    /// Places in the picture's row of digits, from the left.
    std::vector<int> glyphs_;
};

} // namespace velorn
