#pragma once

#include "game/dig/effect/dig_effect.h"

namespace velorn {

/// A number with a label, such as the life that a heal gives, which floats up and away.
class dig_number_effect final : public dig_effect {
public:
    /// (the number, a count_style).
    void setTarget(engine::Point target) override;
    bool update() override;
    void render(float depth) const override;

private:
    struct Glyph {
        engine::Rect source;
        /// The room that it takes in the line, in pixels.
        float advance = 0;
    };

    std::vector<Glyph> line_;
};

} // namespace velorn
