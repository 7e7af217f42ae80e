/*
 * Runs the reaper as a chain of modes: it hovers, swoops on the leader, holds a party member for a
 * while and carries it off upwards, unless it is killed. update() runs one mode a step, and each
 * mode calls enter() to pass on to the next. The reaper moves in screen points, while target_ is
 * its place in the grid, from which the captured member's position is published in the system.
 */
#include "game/dig/enemy/dig_enemy_death.h"

#include "game/dig/block_kinds.h"
#include "game/dig/dig_block.h"
#include "game/dig/dig_system.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/party/dig_player_manager.h"
#include "game/dig/stage/dig_stage.h"
#include "game/platform/vn_audio_controller.h"
#include "game/scene/dig/vn_dig_scene_layer_main.h"
#include "game/tools/vn_rand_tool.h"

#include <cmath>

namespace velorn {

namespace {

constexpr int kHoverSteps = 600;
/// A new reaper has up to this much of its hovering behind it.
constexpr int kHeadStart = 500;
constexpr int kHoldSteps = 240;
constexpr int kDyingSteps = 80;
constexpr int kMemberDraws = 100;
/// In rows below the reaper.
constexpr float kMemberOffset = 0.3f;

// In screen points, and points a step.
constexpr engine::Point kHoverCentre{360, 600};
constexpr engine::Point kHoverSwing{300, 100};
constexpr float kSwoopSpeed = 16;
constexpr float kGrabDistance = 20;
constexpr float kCarrySpeed = 4;
constexpr float kDyingSpeed = 5;
constexpr float kMemberLostAbove = 1200;
constexpr float kGoneAbove = 1250;

/// Never the first slot, so that a party is not taken whole. An empty one when the draws find no other.
int drawMember(const dig_playerManager& party)
{
    int slot = 0;
    for (int draw = 0; draw < kMemberDraws; ++draw) {
        // Slots may be empty, so it draws again until it meets a member; the limit keeps a party
        // of one from looping for ever.
        slot = VnRandTool::randFromRange(1, kPartySize - 1);
        if (party.getUnit(slot))
            break;
    }
    return slot;
}

} // namespace

void dig_enemy_death::set(int x, int y, const tagEnemyParam* record, int attack)
{
    record_ = record;
    loadPictures(1);
    flip_ = isLeftHalf(x);
    // This step takes a new reaper into hovering, and enter() clears modeSteps_. The head start
    // must therefore come after it, or it would be lost. It leaves between 101 and 601 steps of
    // hovering.
    update();
    modeSteps_ = VnRandTool::randFromRange(0, kHeadStart);
    cell_ = {x, y};
    attackPower_ = attack;
}

// The base step is left out: its flag would put the reaper to sleep once its cell has scrolled out of view.
bool dig_enemy_death::update()
{
    switch (mode_) {
    case Mode::New: enter(Mode::Hovering); break;
    case Mode::Hovering: hover(); break;
    case Mode::Swooping: swoop(); break;
    case Mode::Holding: hold(); break;
    case Mode::Carrying: carry(); break;
    case Mode::Killed:
        dead_ = true;
        screenPosition_.y -= kDyingSpeed;
        // A killed reaper sinks for 80 steps and is removed on the next.
        if (++modeSteps_ > kDyingSteps)
            return false;
        break;
    }
    if (screenPosition_.y > kGoneAbove)
        return false;
    ++animationSteps_;
    // The grid position follows target_, not the place on the screen.
    position_ = target_;
    return true;
}

void dig_enemy_death::enter(Mode mode)
{
    mode_ = mode;
    // The modes share this counter, so each has to start from 0.
    modeSteps_ = 0;
}

void dig_enemy_death::hover()
{
    pose_ = Pose::Floating;
    // One round takes about 419 steps. The path runs between 60 and 660 across, at height 600 at
    // its ends and 500 in the middle, and the reaper faces the way it moves.
    const float phase = static_cast<float>(modeSteps_) * 0.015f;
    flip_ = std::sin(phase) < 0;
    screenPosition_ =
        kHoverCentre + engine::Point{std::cos(phase) * kHoverSwing.x, -std::abs(std::sin(phase)) * kHoverSwing.y};
    if (++modeSteps_ > kHoverSteps)
        enter(Mode::Swooping);
}

void dig_enemy_death::swoop()
{
    pose_ = Pose::Swooping;
    const engine::Point leader = fieldPoint(system_->leaderPos, system_->getDepth());
    const engine::Point way = leader - screenPosition_;
    flip_ = way.x > 0;
    // It grabs on the step that brings it near enough, overshooting or not.
    if (way.length() > 0)
        screenPosition_ += way * (kSwoopSpeed / way.length());
    // The grab distance exceeds the speed, so a step cannot jump past a leader who stands still:
    // from 40 points away, 24 are left, then 8, and it grabs.
    if ((leader - screenPosition_).length() >= kGrabDistance)
        return;
    screenPosition_ = leader;
    // The reaper holds its catch in the row above the leader. The member is drawn once here and
    // stays the same through holding and carrying.
    target_ = system_->leaderPos - engine::Point{0, 1};
    member_ = drawMember(*system_->party);
    enter(Mode::Holding);
}

void dig_enemy_death::hold()
{
    pose_ = Pose::Holding;
    // Worked out anew from the grid on each step, so that the reaper stays with its cell when the
    // view scrolls.
    screenPosition_ = fieldPoint(target_ + engine::Point{0.5f, 1}, system_->getDepth());
    holdMemberAt(target_.y);
    if (++modeSteps_ <= kHoldSteps)
        return;

    const Cell cell = Cell::of(target_);
    // The cell is emptied only while it still has the reaper's own block kind; another block that
    // has taken its place stays.
    if (system_->stage->kindAt(cell.x, cell.y) == blockKind)
        system_->stage->setBlock(cell.x, cell.y, dig_block::get(block_kind::kEmpty, 0));
    enter(Mode::Carrying);
    playSound(VnSeId::Reaper);
}

void dig_enemy_death::carry()
{
    pose_ = Pose::Floating;
    screenPosition_.y += kCarrySpeed;
    // The member leaves the party at 1200, before update() removes the reaper above 1250. The flag
    // keeps the steps in between from removing it again.
    if (screenPosition_.y > kMemberLostAbove && !memberRemoved_) {
        memberRemoved_ = true;
        if (system_->mainLayer)
            system_->mainLayer->removeMember(member_);
    }
    // The reverse of the step in hold(): the height on the screen becomes a row again, less the
    // one row that was added for the reaper's foot.
    holdMemberAt((kFieldHeight - screenPosition_.y) / kCellSize + system_->getDepth() - 1);
}

void dig_enemy_death::holdMemberAt(float row)
{
    target_.y = row;
    system_->capturedSlot = member_;
    system_->capturedPos = {target_.x, row + kMemberOffset};
}

void dig_enemy_death::damage(int points)
{
    if (!hasMember())
        return;
    // A blow of 0 points shows no number, but still has its strike and sound.
    if (points > 0)
        system_->effects->set(target_.x, target_.y, static_cast<float>(points), 0, effect_row::kDamageNumber);
    system_->effects->set(target_.x, target_.y, effect_row::kStrike);
    playSound(VnSeId::Hit);
    hitPoints -= points;
    if (hitPoints <= 0)
        kill(KillKind::Plain);
}

void dig_enemy_death::kill(KillKind /*kind*/)
{
    // A further blow on a dying reaper must neither restart its fall nor count for the missions
    // twice.
    if (mode_ == Mode::Killed)
        return;
    enter(Mode::Killed);
    pose_ = Pose::Dying;
    // One kill counts twice over, as a monster and as a block of its kind.
    system_->dungeon.accumulateSubMission(SubMissonKind::Monster, block_param::kReaper, 1);
    system_->dungeon.accumulateSubMission(SubMissonKind::Block, blockKind, 1);
}

} // namespace velorn
