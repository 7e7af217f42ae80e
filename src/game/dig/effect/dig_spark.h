#pragma once

#include "game/dig/effect/dig_effect.h"

namespace velorn {

/// The sparks that a pick strikes from a block that holds.
class dig_spark final : public dig_effect {
public:
    /// They fly towards this cell; upwards without one.
    void setTarget(engine::Point target) override;
    bool update() override;
    void render(float depth) const override;

private:
    struct Spark {
        engine::Point position;
        engine::Point velocity;
    };

    std::array<Spark, 10> sparks_;
};

} // namespace velorn
