/*
 * Works out the party's attack, life, shield, energy and timed statuses. prepareStart() needs the
 * skill object and fills life and shield from the deck. Damage goes through damage() to useLife(),
 * which applies time stop and the limits of life, while die() uses the fatal cost to pass both.
 * updateDeckStatus() counts the statuses down one step per call and triggers their effects on the
 * way.
 */
#include "game/dig/dig_block.h"
#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"
#include "game/dig/dig_timer_effect.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/party/dig_player_manager.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace velorn {
namespace {

constexpr int kPowerUpAttack = 100;
constexpr int kFeverAttack = 9999;
constexpr int kFeverTriggers = 5;
// Seven seconds, at 60 steps to the second.
constexpr int kFeverSteps = 420;
constexpr int kPoisonDamage = 1;
constexpr int kDrainedEnergy = 3;

/// The first enemy of each family, and the first that belongs to none.
constexpr std::array kEnemyFamilies{101, 105, 107, 111, 114, 116};
constexpr int kFirstLoneEnemy = 118;

/// What each status does while it runs, by DECK_STATUS: a resistance that cures it, and an effect that shows on the
/// leader every `period` steps. Fever has neither.
struct Ailment {
    std::optional<DamageKind> cure;
    int effect;
    // The 0 of Fever must never become a divisor; updateDeckStatus() handles Fever before it takes
    // the remainder.
    int period;
};

constexpr std::array<Ailment, dig_system::kDeckStatusCount> kAilments{{
    {DamageKind::Weakness, effect_row::kWeakened, 30},
    {DamageKind::Seal, effect_row::kSealed, 30},
    {std::nullopt, 0, 0},
    {DamageKind::Poison, effect_row::kPoisoned, 60},
    {DamageKind::Drain, effect_row::kDrained, 30},
}};

int familyOf(int enemy)
{
    // The guard ensures that upper_bound() never returns the first entry, so prev() stays inside
    // the table, which must remain sorted. Enemy 109 finds 111 and steps back to 107; 117 finds
    // the end and steps back to 116; 118 is its own family.
    if (enemy < kEnemyFamilies.front() || enemy >= kFirstLoneEnemy)
        return enemy;
    return *std::prev(std::ranges::upper_bound(kEnemyFamilies, enemy));
}

} // namespace

void dig_system::prepareStart(VnDigSceneLayer_main* layer)
{
    mainLayer = layer;
    deck.initDeck(*skill);
    life_ = deck.getLifeMax();
    shield_ = deck.shieldMax;
}

int dig_system::getAttackPower(ATK_TARGET target) const
{
    if (target == ATK_TARGET::Block)
        return timerEffect->getPowerUPActive() ? kPowerUpAttack : 1;
    if (hasDeckStatus(DECK_STATUS::Fever))
        return kFeverAttack;
    const int sum = std::accumulate(deck.attacks.begin(), deck.attacks.end(), 0);
    return hasDeckStatus(DECK_STATUS::Weakened) ? sum / 2 : sum;
}

int dig_system::adjustAttackPower(int kind, int power) const
{
    if (dig_block::getType(kind) == block_type::kEnemy) {
        power += power * skill->getKillerValue(familyOf(dig_block::getParam(kind))) / 100;
        // The burn bonus applies once life, in whole percent, is down to the burn rate, and it
        // builds on the killer bonus. With power 50, killer 30 and burn 50, power goes to 65 and
        // then to 65 + 32 = 97.
        if (deck.getLifeMax() > 0 && skill->getBurnRate() >= life_ * 100 / deck.getLifeMax())
            power += power * skill->getBurnValue() / 100;
    }
    return static_cast<int>(static_cast<float>(power) * timerEffect->getAtkRate());
}

void dig_system::useLife(int cost)
{
    // Tested before time stop, so that death cannot be held off by it. Ordinary costs end at 0,
    // never at the kNone that marks death.
    if (cost == kFatalCost) {
        life_ = kNone;
        return;
    }
    if (cost > 0 && timerEffect->checkSkill(SkillKind::TimeStop))
        cost = 0;
    life_ = std::min(std::max(0, life_ - cost), deck.getLifeMax());
    if (cost < 0 && effects) {
        effects->set(leaderPos.x, leaderPos.y, effect_row::kHeal);
        effects->set(leaderPos.x, leaderPos.y - 1, static_cast<float>(-cost), count_style::kLife,
                     effect_row::kCountNumber);
    }
}

void dig_system::damage(int amount, bool throughShield)
{
    // Despite its name, a true throughShield lets the shield take the damage first, and false goes
    // straight to life.
    if (!throughShield || shield_ < 1) {
        useLife(amount);
        return;
    }
    shield_ -= amount;
    // Only the shortfall costs life: a shield of 20 against 50 falls to -30, is set to 0, and 30
    // goes on to useLife().
    if (shield_ < 0)
        useLife(-std::exchange(shield_, 0));
}

void dig_system::die()
{
    died = true;
    useLife(kFatalCost);
}

void dig_system::restoreEnergy()
{
    // What the continue bought is given in full, even while a lock or a rate would hold back gains from digging.
    const int bought = continueEnergy == kFull ? dig_skill::kMaxEnergy : continueEnergy;
    skill->setEnergy(std::clamp(skill->getEnergy() + bought, 0, dig_skill::kMaxEnergy));
}

void dig_system::respawnLife()
{
    initializeDeckStatus();
    const int gain = continueLife == kFull ? deck.getLifeMax() : continueLife;
    life_ = std::min(std::max(0, life_ + gain), deck.getLifeMax());
    stepsSinceRespawn = 0;
    party->respawn();
}

int dig_system::setDeckStatus(DECK_STATUS status, int value)
{
    int& steps = deckStatus[static_cast<std::size_t>(status)];
    if (status != DECK_STATUS::Fever)
        return steps = value;
    if (++feverCount < kFeverTriggers)
        return feverCount;

    // Starting over from 0 means the next fever takes five new triggers. One that comes during a
    // fever sets the full time again instead of adding to it. The effects and the party must exist
    // by now.
    feverCount = 0;
    steps = kFeverSteps;
    effects->set(0, 0, static_cast<float>(party->leaderSlot()), static_cast<float>(kFeverSteps), effect_row::kFever);
    playLoopSE(VnSeId::FeverLoop);
    return kFeverTriggers;
}

void dig_system::initializeDeckStatus()
{
    // A fever that is cut short never reaches the step that ends its sound.
    stopLoopSE(VnSeId::FeverLoop);
    // Triggers already gathered in feverCount are kept.
    deckStatus.fill(0);
}

void dig_system::updateDeckStatus()
{
    for (std::size_t index = 0; index < kDeckStatusCount; ++index) {
        int& steps = deckStatus[index];
        if (steps <= 0)
            continue;
        const Ailment& ailment = kAilments[index];
        if (ailment.cure && timerEffect->getResist(*ailment.cure)) {
            steps = 0;
            continue;
        }
        const auto status = static_cast<DECK_STATUS>(index);
        if (status == DECK_STATUS::Fever) {
            if (steps == 1)
                stopLoopSE(VnSeId::FeverLoop);
        } else if (steps % ailment.period == 0) {
            // Acts on the steps left before they are counted down: poison set to 120 strikes at
            // 120 and at 60, and set to 100 only at 60. Nothing strikes at 0, as such a status is
            // skipped above.
            effects->setOnLeader(ailment.effect, ailment.period);
            if (status == DECK_STATUS::Poison)
                party->force_damage(kPoisonDamage, DamageKind::Poison);
            if (status == DECK_STATUS::Drain)
                skill->addActiveSkillPoint(-kDrainedEnergy, false);
        }
        --steps;
    }
}

bool dig_system::getActiveSkillActive(int slot) const
{
    // The parameter is tested first, so a slot without an active skill is never asked for its
    // points or cool rate.
    return skill->getActiveSkillParam(slot) && !hasDeckStatus(DECK_STATUS::Sealed) &&
           skill->getActiveSkillPoint(slot) >= 1 && skill->getActiveSkillCoolRate(slot) >= 1;
}

} // namespace velorn
