#pragma once

#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"
#include "game/dig/dig_timer_effect.h"

namespace test {

/// Starts a timed skill that lasts a minute, whatever the party can do.
inline void startTimed(velorn::dig_system& system, velorn::SkillKind kind, int value = 0)
{
    auto& state = system.skill->activeStates[0];
    state.skillId = velorn::dig_skill::kFirstActiveId;
    state.record.image = 1;
    state.record.effects[0] = {static_cast<int>(kind), value, 60000};
    system.timerEffect->setTimerSkill(0, kind);
}

} // namespace test
