#pragma once

#include "game/dig/gimmick/gimmick_base.h"

namespace velorn {

/// Rows in which stones fall. Pebbles trickle down a column, ever faster, before the stone follows them.
class gimmick_stone final : public gimmick_base {
public:
    explicit gimmick_stone(dig_system& system);

    void update(dig_playerManager& party) override;

private:
    struct Dropper {
        int countdown = 0;
        int column = 0;
    };

    static Dropper makeDropper(int shortestWait);
    /// Answers how hard it shakes the ground, from 0 to 1.
    float step(Dropper& dropper);

    std::array<Dropper, 2> droppers_;
};

} // namespace velorn
