// The skill energy and the active skills.

#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"
#include "game/dig/dig_timer_effect.h"
#include "game/dig/stage/dig_stage.h"

#include <algorithm>

namespace velorn {
namespace {

/// So that what an area skill breaks does not pay for the next one.
constexpr int kAreaSkillLock = 150;
constexpr int kAreaThatHurtsEnemies = 1;

} // namespace

// Advances the locks and cool-downs by one step, so it has to be called once per step of the dig.
void dig_skill::update()
{
    for (int slot = 0; slot < kPartySize; ++slot) {
        ActiveState& state = activeStates[slot];
        state.lock = std::max(0, state.lock - 1);
        // The cool-down stands still while the slot's own timed effect runs, and so the waiting
        // time starts when the effect ends.
        if (!system_.timerEffect->slots()[slot].isRunning())
            state.coolDownLeft = std::max(0, state.coolDownLeft - 1);
    }
}

void dig_skill::addActiveSkillPoint(int amount, bool counted)
{
    // Losses ignore locks and boosts, and stop at 0.
    if (amount <= 0) {
        energy_ = std::max(0, energy_ + amount);
        return;
    }
    // Counted before the boosts below, so energyGained holds the plain amounts.
    if (counted)
        energyGained += amount;
    // A lock in one slot stops the gains of the whole party.
    if (std::ranges::any_of(activeStates, [](const ActiveState& state) { return state.lock > 0; }))
        return;
    for (const dig_timerEffect::Slot& slot : system_.timerEffect->slots()) {
        // Several boosts multiply one after another, each rounded down: a gain of 5 under two
        // boosts of 150 becomes 7, then 10.
        if (slot.runs(SkillKind::EnergyUp))
            amount = amount * slot.value / 100;
    }
    energy_ = std::min(kMaxEnergy, energy_ + amount);
}

const tagDigSkill* dig_skill::getActiveSkillParam(int slot) const
{
    // Goes by the record and not by skillId, because initSkillParam empties the record of a lost
    // member but leaves its id.
    if (slot < 0 || slot >= kPartySize || activeStates[slot].record.kind() == SkillKind::None)
        return nullptr;
    return &activeStates[slot].record;
}

int dig_skill::getActiveSkillCost(int slot) const
{
    const tagDigSkill* skill = getActiveSkillParam(slot);
    if (!skill)
        return 0;
    // The bonus is a percentage on top of 100, so a negative one makes skills cheaper: a cost of
    // 40 with -20 becomes 40 * 80 / 100 = 32.
    return skill->energyCost() * (100 + getSkillValue(SkillEffect::ActiveSkill, kCostTarget)) / 100;
}

float dig_skill::getActiveSkillPoint(int slot) const
{
    // A skill that costs nothing is always paid for.
    const int cost = getActiveSkillCost(slot);
    return cost != 0 ? static_cast<float>(energy_) / static_cast<float>(cost) : 1;
}

float dig_skill::getActiveSkillCoolRate(int slot) const
{
    const ActiveState& state = activeStates[slot];
    // Avoids dividing by zero; a skill without a cool-down is ready at once. Otherwise 450 steps
    // left of 1800 give 0.75.
    if (state.coolDownTotal == 0)
        return 1;
    return 1 - static_cast<float>(state.coolDownLeft) / static_cast<float>(state.coolDownTotal);
}

bool dig_skill::bSkillActive(SkillKind kind) const
{
    return system_.timerEffect->checkSkill(kind);
}

void dig_skill::execActiveSkill(int slot, engine::Point leader)
{
    if (!system_.getActiveSkillActive(slot))
        return;
    ActiveState& state = activeStates[slot];
    // Unlike addActiveSkillPoint, this has no floor at 0 and relies on the check above to refuse a
    // skill that the energy cannot pay for.
    energy_ -= getActiveSkillCost(slot);
    // Must come before act, which sets a new lock for an area skill; clearing it afterwards would
    // wipe that lock out.
    state.lock = 0;

    act(slot, state.record, leader);

    const int bonus = getSkillValue(SkillEffect::ActiveSkill, kCoolDownTarget);
    // Worked out anew at each use, since the bonus changes with the party. The bonus is in
    // milliseconds: 30000 with -3000 gives 1800 - 180 = 1620 steps.
    state.coolDownTotal = stepsOf(state.record.coolDownMilliseconds()) + stepsOf(bonus);
    state.coolDownLeft = state.coolDownTotal;
    ++state.useCount;
}

void dig_skill::act(int slot, const tagDigSkill& skill, engine::Point leader)
{
    dig_stage& stage = *system_.stage;
    const Cell here = Cell::of(leader);
    switch (skill.kind()) {
    case SkillKind::Gimmick: stage.execGimmickSkill(here.x, here.y, skill.p1(), skill.p2(), skill.p3()); break;
    // The third parameter goes first here, unlike in the other calls.
    case SkillKind::Change: stage.execChangeSkill(skill.p3(), skill.p1(), skill.p2()); break;
    // useLife takes a loss, so the negative amount gives life back.
    case SkillKind::Heal: system_.useLife(-skill.p2()); break;
    case SkillKind::Laser: stage.execLaserSkill(skill.p1(), skill.p2(), skill.p3()); break;
    case SkillKind::Destroy: stage.execDestroySkill(skill.p1(), skill.p2(), skill.p3()); break;
    case SkillKind::Down: stage.execDownSkill(skill.p1(), skill.p2()); break;
    case SkillKind::Area:
        stage.activeSkillEffect(kAreaThatHurtsEnemies, skill.p2(), leader);
        // 150 steps are 2.5 seconds, during which addActiveSkillPoint turns gains away.
        activeStates[slot].lock = kAreaSkillLock;
        break;
    case SkillKind::TimeStop:
    case SkillKind::SlowScroll:
    case SkillKind::AttackUp:
    case SkillKind::PowerUp:
    case SkillKind::Glitter:
    case SkillKind::EnergyUp:
    case SkillKind::Guard:
    case SkillKind::Haste:
    case SkillKind::Drain:
    case SkillKind::InstantKill:
    case SkillKind::Sight:
    case SkillKind::KillGimmick:
    // The timed kinds only start a timer in the slot. Their effect comes from code that asks for
    // running timers, as addActiveSkillPoint does for EnergyUp.
    case SkillKind::Resist: system_.timerEffect->setTimerSkill(slot, skill.kind()); break;
    case SkillKind::None:
    // Has no effect, yet execActiveSkill still takes the energy, starts the cool-down and counts
    // the use.
    case SkillKind::Nothing: break;
    }
}

} // namespace velorn
