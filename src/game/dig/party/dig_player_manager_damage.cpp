// What hits and hazards do to the party.

#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"
#include "game/dig/dig_timer_effect.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/party/dig_player_manager.h"
#include "game/dig/party/dig_unit.h"
#include "game/tools/vn_rand_tool.h"

namespace velorn {
namespace {

// Counted in steps of the party, like the two holds below.
constexpr int kInvulnerableSteps = 90;
constexpr int kHitHold = 50;
constexpr int kTrapHold = 60;

// The draw runs from 0 to outOf - 1, so a chance of 30 out of 100 comes true for the draws 0 to
// 29. A chance of 0 or less fails without a draw.
bool succeeds(int chance, int outOf)
{
    return chance > 0 && VnRandTool::randFromRange(0, outOf) < chance;
}

} // namespace

bool dig_playerManager::resists(DamageKind kind) const
{
    if (system_->timerEffect->getResist(kind))
        return true;
    // Against these two a skill's value is no chance: it slows the lava, and wards off the poison cloud.
    if (kind == DamageKind::Lava || kind == DamageKind::Poison)
        return false;
    return succeeds(system_->skill->getGimmickResistValue(kind), 100);
}

void dig_playerManager::damage(int amount, int hitKind)
{
    if (invulnerableSteps_ > 0)
        return;
    // Set before the outcome is known, so an evaded or resisted hit starts the pause as well.
    // force_damage() neither reads nor sets it.
    invulnerableSteps_ = kInvulnerableSteps;

    const auto kind = static_cast<DamageKind>(hitKind);
    // StoneHit lies above LastDirect, so force_damage() does not ask about a resistance to it; the
    // question is put here, as Stone.
    if (kind == DamageKind::StoneHit && resists(DamageKind::Stone)) {
        showBlocked(effect_row::kResist);
    } else if (succeeds(system_->skill->getSkillValue(SkillEffect::Evasion, 0), 1000)) {
        system_->effects->setOnLeader(effect_row::kEvade);
    } else {
        heldSteps_[leaderSlot_] = kHitHold;
        force_damage(amount, kind);
    }
}

void dig_playerManager::force_damage(int amount, DamageKind kind)
{
    const bool isDirect = kind <= DamageKind::LastDirect;
    const float rate = system_->timerEffect->getDamageRate();
    if ((isDirect && resists(kind)) || rate <= 0) {
        showBlocked(effect_row::kEvade);
        return;
    }
    // The cast cuts off the fraction: 25 at a rate of 0.5 becomes 12, and 1 becomes 0, which then
    // counts as a harmless hit below.
    if (system_->timerEffect->checkSkill(SkillKind::Guard))
        amount = static_cast<int>(static_cast<float>(amount) * rate);

    // Both are read before the blow, since what the shield took is known only from the difference.
    // If it loses 20 of an amount of 30, the shield hit and the wound are both shown; if it loses
    // all 30, there is no wound.
    const int shieldBefore = system_->getShield();
    const int shieldRateBefore = system_->getShieldRate();
    const bool throughShield = !isDirect && kind != DamageKind::StoneHit;
    system_->damage(amount, throughShield);

    const int shieldTook = shieldBefore - system_->getShield();
    if (amount == 0) {
        react();
        system_->effects->setOnLeader(effect_row::kHarmlessHit);
    }
    if (shieldTook > 0)
        showShieldHit(shieldRateBefore);
    if (amount > shieldTook)
        showWound(kind);

    if (dig_unit* leader = getUnit(leaderSlot_); leader && kind == DamageKind::Trap) {
        leader->damage();
        // A hold that still runs is left as it is, so a trap does not change its length.
        if (heldSteps_[leaderSlot_] <= 0)
            heldSteps_[leaderSlot_] = kTrapHold;
    }
}

void dig_playerManager::react()
{
    for (const auto& unit : units_) {
        if (unit)
            unit->damage();
    }
}

void dig_playerManager::showBlocked(int effectRow)
{
    system_->effects->setOnLeader(effectRow);
    system_->effects->set(system_->leaderPos.x, system_->leaderPos.y, effect_row::kGuard);
}

// The shield has already been reduced by now, so the old rate must come from the caller; the gauge
// gets both ends.
void dig_playerManager::showShieldHit(int rateBefore)
{
    dig_effectManager& effects = *system_->effects;
    const auto [x, y] = system_->leaderPos;
    const auto rate = static_cast<float>(system_->getShieldRate());
    if (system_->getShield() <= 0)
        effects.setOnLeader(effect_row::kShieldBreak);
    else
        effects.set(x, y, rate, 0, effect_row::kShieldHit);
    effects.set(x, y, static_cast<float>(rateBefore), rate, effect_row::kGauge);
}

void dig_playerManager::showWound(DamageKind kind)
{
    if (kind != DamageKind::Poison)
        react();
    if (kind == DamageKind::StoneHit)
        system_->effects->setOnLeader(effect_row::kDazed);
    else if (kind == DamageKind::Plain)
        system_->effects->set(system_->leaderPos.x, system_->leaderPos.y + 0.5f, effect_row::kHurt);
}

} // namespace velorn
