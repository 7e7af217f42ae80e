#pragma once

#include "game/dig/gimmick/gimmick_base.h"

namespace velorn {

/// What single blocks do in any row: fans blow, traps put out their spikes, and clouds afflict the unit within them.
class gimmick_block final : public gimmick_base {
public:
    using gimmick_base::gimmick_base;

    void update(dig_playerManager& party) override;

private:
    static constexpr int kPeriod = 60;

    void calmWinds();
    void clearSpentClouds(Cell unit);
    void runBlocks();
    void blow(Cell fan);
    void afflict(Cell unit, int leaderSlot);

    int counter_ = 0;
    /// Steps between two afflictions.
    int period_ = kPeriod;
};

} // namespace velorn
