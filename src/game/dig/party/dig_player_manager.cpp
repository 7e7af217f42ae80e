/*
 * Runs the party: it picks the leader from the life that is left, steps the leader first and lets
 * the others follow the trail of its past positions. Holds, from webs or from watching the leader
 * dig, are counted per slot and passed to each unit's step. A slot without a member is null, so
 * slot numbers stay the same when someone is absent or removed. The leader's position is published
 * to the shared system for others to read.
 */
#include "game/dig/party/dig_player_manager.h"

#include "engine/render/sprite.h"
#include "game/dig/dig_system.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/party/dig_unit.h"
#include "game/dig/stage/dig_stage.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

constexpr int kWebHold = 40;
/// The followers stop to watch each stroke of the leader.
constexpr int kWatchHold = 10;
/// The nth follower is n x n steps further back on the trail than this.
constexpr int kTrailLead = 10;

engine::Point rounded(engine::Point point)
{
    return {std::round(point.x), std::round(point.y)};
}

} // namespace

dig_playerManager::dig_playerManager() = default;
dig_playerManager::~dig_playerManager() = default;

void dig_playerManager::initialize(dig_system& system)
{
    system_ = &system;
    for (int slot = 0; slot < kPartySize; ++slot) {
        units_[slot] = system.deck.isPresent(slot) ? std::make_unique<dig_unit>() : nullptr;
        if (units_[slot])
            units_[slot]->initialize(slot, system);
    }
    leaderSlot_ = presentSlotFrom(0);
    invulnerableSteps_ = 0;
    heldSteps_ = {};
    lifeIcon_ = engine::Sprite::create("effect/dig_hp_txt_icon.qvp");
    digits_ = engine::Sprite::create("effect/dig_damagenum.qvp");
}

dig_unit* dig_playerManager::getUnit(int slot) const
{
    // Null stands both for a slot out of range and for an empty one, so callers need a single
    // check.
    return slot >= 0 && slot < kPartySize ? units_[slot].get() : nullptr;
}

engine::Point dig_playerManager::getPos(int slot) const
{
    const dig_unit* unit = getUnit(slot);
    return unit ? unit->position() : kNowhere;
}

bool dig_playerManager::isExistAtPos(int x, int y) const
{
    return std::ranges::any_of(units_, [&](const auto& unit) { return unit && unit->cell() == Cell{x, y}; });
}

bool dig_playerManager::canAction() const
{
    const dig_unit* leader = getUnit(leaderSlot_);
    return leader && leader->canAct();
}

void dig_playerManager::setTargetPos(int slot, float x, float y)
{
    if (dig_unit* unit = getUnit(slot))
        unit->setTargetPos(x, y, slot == leaderSlot_);
}

// The search wraps round and ends with the given slot's predecessor. With nobody present it gives
// 0, an empty slot, so the result still has to go through getUnit().
int dig_playerManager::presentSlotFrom(int first) const
{
    for (int offset = 0; offset < kPartySize; ++offset) {
        if (const int slot = (first + offset) % kPartySize; units_[slot])
            return slot;
    }
    return 0;
}

// The party's life is one pool, spent from the first slot on. With vitals of 100, 80 and 60 in
// slots 0 to 2, a life of 240 gives slot 0, 130 gives slot 1 and 50 gives slot 2. A life above the
// sum of all vitals falls back to the first member present.
int dig_playerManager::checkLeader() const
{
    int sum = 0;
    for (int slot = kPartySize - 1; slot >= 0; --slot) {
        if (!units_[slot])
            continue;
        sum += system_->deck.units[slot].vital;
        if (sum >= system_->getLife())
            return slot;
    }
    return presentSlotFrom(0);
}

void dig_playerManager::chooseLeader()
{
    leaderSlot_ = checkLeader();
    // A captured member cannot lead unless nobody else is present, in which case the search comes
    // back round to it.
    if (leaderSlot_ == system_->capturedSlot)
        leaderSlot_ = presentSlotFrom(leaderSlot_ + 1);
}

void dig_playerManager::updateHolds()
{
    dig_stage& stage = *system_->stage;
    for (int slot = 0; slot < kPartySize; ++slot) {
        dig_unit* unit = getUnit(slot);
        if (!unit)
            continue;
        const Cell cell = unit->cell();
        const bool isWebbed = stage.checkGimmickState(cell.x, cell.y, gimmick_mark::kWeb);
        int& held = heldSteps_[slot];
        if (held <= 0 && isWebbed) {
            unit->damage();
            // The count is not lowered in the step that sets it, so the unit is held for 40 steps,
            // this one included.
            held = kWebHold;
        } else if (held > 0) {
            --held;
            if (held > 0)
                continue;
            if (system_->getLife() > 0)
                unit->toWait();
            // If the web stayed, the next step would find the unit on it and hold it again.
            stage.removeGimmickState(cell.x, cell.y, gimmick_mark::kWeb);
            system_->effects->deleteEffect(cell.point().x, cell.point().y, effect_row::kWeb);
        }
    }
}

// True only in the step in which the leader's action is a rescue; a party without a leader or at
// the goal gives false. The leader is stepped before the followers, since they aim at its new
// position and react to what it did.
bool dig_playerManager::update()
{
    invulnerableSteps_ = std::max(0, invulnerableSteps_ - 1);
    updateHolds();
    chooseLeader();
    dig_unit* leader = getUnit(leaderSlot_);
    if (!leader)
        return false;
    if (system_->goalReached) {
        updateAtGoal();
        return false;
    }

    const dig_unit::Action action = stepUnit(leaderSlot_);
    // On the start line the party stands side by side.
    const int start = system_->getMissionStart();
    // From a start of 0 the followers set off once the depth is over 2, and from a start of 10
    // once it is over 11.
    const bool isUnderWay = system_->getDigDepth() > static_cast<float>(start + (start < 1 ? 2 : 1));
    int order = 0;
    for (int slot = 0; slot < kPartySize; ++slot) {
        if (!units_[slot] || slot == leaderSlot_)
            continue;
        ++order;
        if (isUnderWay && slot == system_->capturedSlot) {
            // The captured member is put back on its spot and made to flinch each step, and it
            // still takes a number in the order of followers.
            units_[slot]->setPos(system_->capturedPos.x, system_->capturedPos.y);
            units_[slot]->damage();
        } else if (isUnderWay) {
            follow(slot, order);
        }
        stepUnit(slot);
        // A hold that is already running is left alone, so a web's count is never cut to the
        // shorter one. Set after the unit's step, this one first counts in the next step and stops
        // the unit for 9.
        if (action == dig_unit::Action::Dug && heldSteps_[slot] <= 0)
            heldSteps_[slot] = kWatchHold;
    }

    // The newest position is at the front. Followers have already moved by now, so the front they
    // saw was the leader's place one step earlier.
    std::shift_right(trail_.begin(), trail_.end(), 1);
    trail_.front() = leader->position();
    system_->leaderPos = leader->position();
    return action == dig_unit::Action::Rescued;
}

// The slot must hold a unit, since nothing is checked here.
dig_unit::Action dig_playerManager::stepUnit(int slot)
{
    dig_unit& unit = *units_[slot];
    return unit.update(system_->stage->getLineState(unit.cell().y), slot == leaderSlot_, heldSteps_[slot] > 0);
}

void dig_playerManager::follow(int slot, int order)
{
    const engine::Point position = getPos(slot);
    const engine::Point leader = getPos(leaderSlot_);
    // The first three followers read entries 11, 14 and 19, so the gaps widen towards the back.
    // The trail must be long enough for the last follower's entry.
    const engine::Point trailPoint = trail_[order * order + kTrailLead];
    const float distance = (leader - position).length();
    // A follower heads straight for the leader only when it is within one cell and no further from
    // the leader than from its trail point.
    const bool takesTrail = distance > 1 || distance > (trailPoint - position).length();
    const engine::Point goal = rounded(takesTrail ? trailPoint : leader);
    setTargetPos(slot, goal.x, goal.y);
}

// The members are sent to their places in the row above the goal on every step, whatever they were
// doing; their actions are ignored and the trail is left as it was.
void dig_playerManager::updateAtGoal()
{
    initPartyPos(system_->stage->goalRow() - 1, true);
    for (int slot = 0; slot < kPartySize; ++slot) {
        if (units_[slot])
            stepUnit(slot);
    }
    system_->leaderPos = getPos(leaderSlot_);
}

void dig_playerManager::updateViews()
{
    for (int slot = 0; slot < kPartySize; ++slot) {
        if (units_[slot])
            units_[slot]->updateView(slot == leaderSlot_);
    }
}

void dig_playerManager::initPartyPos(int row, bool asTargets)
{
    const auto present = std::ranges::count_if(units_, [](const auto& unit) { return unit != nullptr; });
    // The line is centred, with an odd column left over on the right: 4 members on 9 columns would
    // start in column 2.
    engine::Point place = Cell{(kGridColumns - static_cast<int>(present)) / 2, row}.point();
    for (int slot = 0; slot < kPartySize; ++slot) {
        if (!units_[slot])
            continue;
        if (asTargets)
            setTargetPos(slot, place.x, place.y);
        else
            units_[slot]->setPos(place.x, place.y);
        ++place.x;
    }
    if (!asTargets)
        restartTrail();
}

void dig_playerManager::setAllUnitPos(float x, float y)
{
    for (const auto& unit : units_) {
        if (unit)
            unit->setPos(x, y);
    }
    restartTrail();
}

void dig_playerManager::restartTrail()
{
    // A trail left where the party no longer stands would draw the followers back to it.
    system_->leaderPos = getPos(leaderSlot_);
    // Filling the whole trail gives each follower the same point to aim at until the leader has
    // moved for long enough.
    trail_.fill(system_->leaderPos);
}

void dig_playerManager::initGoal()
{
    for (const auto& unit : units_) {
        if (unit)
            unit->initGoal();
    }
}

void dig_playerManager::die(int slot)
{
    if (dig_unit* unit = getUnit(slot))
        unit->die();
}

void dig_playerManager::respawn()
{
    heldSteps_ = {};
    // The party gathers where its leader fell, since the life that comes back may hand the lead to any of them.
    if (const dig_unit* leader = getUnit(leaderSlot_); leader && leader->isDead())
        setAllUnitPos(leader->cell().point().x, leader->cell().point().y);
    for (const auto& unit : units_) {
        if (unit)
            unit->toWait();
    }
}

void dig_playerManager::removeMember(int slot)
{
    if (!getUnit(slot))
        return;
    // The slot is emptied before a leader is chosen, so the lost member cannot be picked again.
    // Pointers from getUnit() to that member are dead from here on. When nobody is left the lead
    // falls to an empty slot, and update() then stops early.
    units_[slot].reset();
    heldSteps_[slot] = 0;
    if (slot == leaderSlot_)
        chooseLeader();
}

} // namespace velorn
