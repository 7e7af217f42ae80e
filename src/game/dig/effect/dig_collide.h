#pragma once

#include "game/dig/effect/dig_effect.h"

namespace velorn {

/// An invisible blow, which hits its cell in one step.
class dig_collide final : public dig_effect {
public:
    bool update() override { return growOlder(2); }
    void render(float /*depth*/) const override {}
};

} // namespace velorn
