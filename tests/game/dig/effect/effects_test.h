#pragma once

#include "game/dig/effect/timed_skill.h"
#include "game/dig/stage/bare_stage.h"

namespace test {

/// A shaft of plain earth in one environment, with the party standing on it and the camera at the top.
class EffectsTest : public BareStage {
protected:
    static constexpr Cell kUnit{3, kStartRow - 1};

    void begin(int environment)
    {
        velorn::SegmentParam top = sky();
        top.environment = environment;
        ASSERT_TRUE(generate({top, ground(1, {}, environment)}, 100));
        stage.setStartLine(kUnit.y);
        party.setAllUnitPos(kUnit.x, kUnit.y);
        system.leaderPos = kUnit.point();
    }

    static int kindWithParam(int param)
    {
        int kind = 0;
        while (velorn::dig_block::isKind(kind) && velorn::dig_block::getParam(kind) != param)
            ++kind;
        return kind;
    }

    void giveResist(velorn::DamageKind kind, int value)
    {
        givePassive(velorn::SkillEffect::Resist, static_cast<int>(kind), value);
    }

    /// For each row of a column, the worst hit that it takes in so many steps of the effects.
    std::vector<int> damagesWhileEffectsRun(int steps, int column, int firstRow, int lastRow)
    {
        std::vector<int> damages(lastRow - firstRow + 1, velorn::dig_system::kNone);
        for (int done = 0; done < steps; ++done) {
            effects.update();
            for (int y = firstRow; y <= lastRow; ++y)
                damages[y - firstRow] = std::max(damages[y - firstRow], system.checkHit(Cell{column, y}.point()));
            system.clearHitPos();
        }
        return damages;
    }
};

} // namespace test
