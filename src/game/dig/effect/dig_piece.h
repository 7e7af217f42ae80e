#pragma once

#include "game/dig/effect/dig_effect.h"

namespace velorn {

/// The fragments of a broken block, cut from its own graphic. Half fly off; the others tumble and come to rest.
class dig_piece final : public dig_effect {
public:
    void set(engine::Point cell) override;
    /// (the block's graphic, 0).
    void setTarget(engine::Point target) override;
    bool update() override;
    void render(float depth) const override;

private:
    static constexpr int kFragmentCount = 12;

    struct Fragment {
        engine::Point position;
        engine::Point velocity;
    };

    void collide(Fragment& fragment) const;

    std::array<Fragment, kFragmentCount> fragments_;
    int graphic_ = 0;
};

} // namespace velorn
