/*
 * Keeps the skills that run for a time in slots and turns them into rates for the rest of the dig.
 * setTimerSkill() fills a slot and announces it, update() counts the slots down and spawns their
 * motes and clocks, and the getters work their answers out afresh from the slots still running.
 * initialize() has to come first, because the other work goes through system_. A finished slot
 * keeps its kind and value, so a reader has to ask runs() or isRunning() before using them.
 */
#include "game/dig/dig_timer_effect.h"

#include "engine/render/sprite.h"
#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/tools/vn_rand_tool.h"

#include <algorithm>
#include <optional>

namespace velorn {
namespace {

constexpr float kSlowestScroll = 0.05f;
constexpr int kMoteInterval = 4;
constexpr int kClockInterval = 10;
/// A clock that started later would outlast the effect.
constexpr int kLastClockAt = 50;
/// A clock stands in view: from 1 to 4.9 cells across, in tenths, and on one of 8 rows from the 4th below the top.
constexpr int kClockLeftmostTenth = 10;
constexpr int kClockTenthsSpread = 40;
constexpr int kClockTopRow = 4;
constexpr int kClockRows = 8;
/// The rising number of a raised rate shows a tenth of it.
constexpr int kShownRateDivisor = 10;

/// How a running effect shows itself.
struct Look {
    SkillKind kind = SkillKind::None;
    int aura = effect_row::kSkillAura;
    std::optional<int> mote;
    std::optional<VnSeId> loop;
};

constexpr Look kLooks[] = {
    {SkillKind::TimeStop, effect_row::kTimeAura, effect_row::kTimeMote, VnSeId::TimeStopLoop},
    {SkillKind::SlowScroll, effect_row::kTimeAura, effect_row::kTimeMote},
    {SkillKind::AttackUp, effect_row::kPowerAura, effect_row::kAttackMote},
    {SkillKind::PowerUp, effect_row::kPowerAura, effect_row::kAttackMote, VnSeId::PowerUpLoop},
    {SkillKind::EnergyUp, effect_row::kSkillAura, effect_row::kEnergyMote},
    {SkillKind::Guard, effect_row::kEvade, effect_row::kGuardMote},
    {SkillKind::Haste, effect_row::kSkillAura, effect_row::kTimeMote},
    {SkillKind::Drain, effect_row::kSkillAura, effect_row::kGuardMote},
    {SkillKind::Resist, effect_row::kResist, effect_row::kGuardMote},
};

// A kind without an entry, such as InstantKill, gets the default look: the skill aura, no motes
// and no loop.
Look lookOf(SkillKind kind)
{
    const auto* look = std::ranges::find(kLooks, kind, &Look::kind);
    return look == std::end(kLooks) ? Look{} : *look;
}

constexpr std::pair<DamageKind, dig_system::DECK_STATUS> kCures[] = {
    {DamageKind::Poison, dig_system::DECK_STATUS::Poison},
    {DamageKind::Weakness, dig_system::DECK_STATUS::Weakened},
    {DamageKind::Drain, dig_system::DECK_STATUS::Drain},
    {DamageKind::Seal, dig_system::DECK_STATUS::Sealed},
};

} // namespace

dig_timerEffect::dig_timerEffect() = default;
dig_timerEffect::~dig_timerEffect() = default;

void dig_timerEffect::initialize(dig_system& system)
{
    system_ = &system;
    slots_ = {};
}

void dig_timerEffect::setTimerSkill(int partySlot, SkillKind kind)
{
    const tagDigSkill* skill = system_->skill->getActiveSkillParam(partySlot);
    const int steps = skill ? stepsOf(skill->p2()) : 0;
    // One that lasts no step would put out the effect that runs and start a looping sound that nothing stops.
    if (steps <= 0)
        return;

    // A kind that runs is restarted in its own slot, whichever party slot asked, so no kind runs
    // twice and its rate is not multiplied by itself. Otherwise partySlot is the index and must
    // lie from 0 to 14.
    const auto running = std::ranges::find_if(slots_, [kind](const Slot& slot) { return slot.runs(kind); });
    Slot& slot = running != slots_.end() ? *running : slots_[partySlot];
    // A null skill gave 0 steps and has returned above, so skill can be read here. The assignment
    // replaces every field, and a restart gets its full time again.
    slot = {.kind = kind,
            .value = skill->p1(),
            .p3 = skill->p3(),
            .stepsLeft = steps,
            .stepsTotal = steps,
            .icon = engine::Sprite::create(skill->iconFile())};
    announce(slot);

    for (const auto& [resisted, status] : kCures) {
        if (slot.value == static_cast<int>(resisted))
            system_->setDeckStatus(status, 0);
    }
}

void dig_timerEffect::announce(const Slot& slot)
{
    const auto showNumber = [this](int number, int style) {
        const engine::Point leader = system_->leaderPos;
        system_->effects->set(leader.x, leader.y - 1, static_cast<float>(number), static_cast<float>(style),
                              effect_row::kCountNumber);
    };
    if (slot.kind == SkillKind::AttackUp)
        showNumber(slot.value / kShownRateDivisor, count_style::kAttackRate);
    else if (slot.kind == SkillKind::EnergyUp)
        showNumber(slot.value / kShownRateDivisor, count_style::kEnergyRate);
    else if (slot.kind == SkillKind::PowerUp)
        showNumber(0, count_style::kPowerUp);

    const Look look = lookOf(slot.kind);
    system_->effects->setOnLeader(look.aura, slot.stepsTotal);
    if (look.loop)
        system_->playLoopSE(*look.loop);
}

void dig_timerEffect::update()
{
    int clockSteps = 0;
    for (Slot& slot : slots_) {
        if (!slot.isRunning())
            continue;
        --slot.stepsLeft;
        const Look look = lookOf(slot.kind);
        // True just on the step that brings stepsLeft to 0. Later steps skip the slot, so this is
        // where the loop has to stop.
        if (!slot.isRunning() && look.loop)
            system_->stopLoopSE(*look.loop);
        // A mote comes on each 4th step, and two neighbouring rows take turns: 12 steps left give
        // 12 / 4 % 2 = 1, and 8 give 0.
        if (look.mote && slot.stepsLeft % kMoteInterval == 0) {
            const int row = *look.mote + slot.stepsLeft / kMoteInterval % 2;
            system_->effects->set(system_->leaderPos.x, system_->leaderPos.y, row);
        }
        if (slot.kind == SkillKind::TimeStop || slot.kind == SkillKind::SlowScroll)
            clockSteps = slot.stepsLeft;
    }
    if (clockSteps >= kLastClockAt && clockSteps % kClockInterval == 0)
        showClock();
}

void dig_timerEffect::showClock()
{
    const float column = static_cast<float>(VnRandTool::randFromRange(kClockLeftmostTenth, kClockTenthsSpread)) * 0.1f;
    // At depth 20.7 the first row is 24, and the pick falls on rows 24 to 31.
    const int row = VnRandTool::randFromRange(static_cast<int>(system_->getDepth() + kClockTopRow), kClockRows);
    system_->effects->set(column, static_cast<float>(row), effect_row::kClock);
}

bool dig_timerEffect::checkSkill(SkillKind kind) const
{
    return std::ranges::any_of(slots_, [kind](const Slot& slot) { return slot.runs(kind); });
}

float dig_timerEffect::rateOf(SkillKind kind) const
{
    // Starting at 1 leaves things unchanged when nothing of the kind runs; a value of 150 makes it
    // 1.5.
    float rate = 1;
    for (const Slot& slot : slots_) {
        if (slot.runs(kind))
            rate *= static_cast<float>(slot.value) / 100;
    }
    return rate;
}

int dig_timerEffect::sumOf(SkillKind kind) const
{
    int sum = 0;
    for (const Slot& slot : slots_) {
        if (slot.runs(kind))
            sum += slot.value;
    }
    return sum;
}

float dig_timerEffect::getScrollRate() const
{
    // TimeStop is asked first, because it alone may bring the scroll to 0. A SlowScroll of 50
    // gives 0.5, and one of 3 is held at 0.05.
    return checkSkill(SkillKind::TimeStop) ? 0 : std::max(kSlowestScroll, rateOf(SkillKind::SlowScroll));
}

float dig_timerEffect::getAtkRate() const
{
    return rateOf(SkillKind::AttackUp) * rateOf(SkillKind::PowerUp);
}

float dig_timerEffect::getDamageRate() const
{
    // For steps 0 to 199 after a respawn the rate is 0, whatever Guard says; after that a Guard of
    // 70 gives 0.7.
    return system_->stepsSinceRespawn < kRespawnGrace ? 0 : rateOf(SkillKind::Guard);
}

int dig_timerEffect::getKillRate() const
{
    return sumOf(SkillKind::InstantKill);
}

int dig_timerEffect::getDrain() const
{
    return sumOf(SkillKind::Drain);
}

bool dig_timerEffect::getResist(DamageKind kind) const
{
    // A single Resist runs at a time, so a second one for another DamageKind replaces the first.
    return std::ranges::any_of(slots_, [kind](const Slot& slot) {
        return slot.runs(SkillKind::Resist) && slot.value == static_cast<int>(kind);
    });
}

} // namespace velorn
