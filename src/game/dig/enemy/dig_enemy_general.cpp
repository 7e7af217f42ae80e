/*
 * Runs an ordinary enemy from its script, from being placed until it has fallen out of sight.
 * update() counts wait_ down at the pace of the scroll: while it lasts, action() repeats the
 * current command, and once it is used up, init_action() goes on to the next entries. Commands
 * that go on, such as a walk or the fall, renew wait_ themselves. kill() and damage() cut in by
 * moving the script to a label. From End on, dead() runs in each step until it sets Finished, and
 * update() then answers false.
 */
#include "game/dig/enemy/dig_enemy_general.h"

#include "game/dig/dig_block.h"
#include "game/dig/dig_system.h"
#include "game/dig/dig_timer_effect.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/stage/dig_stage.h"
#include "game/platform/vn_audio_controller.h"
#include "game/tools/vn_rand_tool.h"

namespace velorn {

namespace {

/// A ghost that has been at the leader's side for longer is spent.
constexpr int kContactLimit = 300;
/// Each cell of a long enemy starts this many steps after the one behind it, so a wave runs along it.
constexpr int kSegmentLag = 6;
/// The one large kind that turns to face the shaft.
constexpr int kTurningLargeKind = 112;
/// The sheet's cell that stands in for the first one on a weak point.
constexpr int kWeakPointCell = 1;

// The fall, in cells and steps.
constexpr float kForEver = 99999;
constexpr float kGravity = 0.01f;
// Upwards, as y grows downwards. dead() adds the gravity in each step, so a speed of -0.1 is used
// up in the tenth.
constexpr float kLeap = -0.1f;
constexpr float kDriftUnit = 0.005f;
/// Degrees for each cell that it drifts.
constexpr float kTumble = 30;
constexpr int kFlierDeadSteps = 2;
/// How far beside the shaft, or below the top of the screen, a falling enemy has gone from sight.
constexpr float kOffScreenSide = 3;
constexpr float kOffScreenBelow = 14;
/// Enemies of one kind start their step count anywhere below this, so as not to move in unison.
constexpr int kStartStepSpread = 500;

float roll(int span)
{
    return static_cast<float>(VnRandTool::randFromRange(0, span));
}

bool isOffScreen(engine::Point place, float depth)
{
    return place.x < -kOffScreenSide || place.x > kGridColumns + kOffScreenSide || place.y > depth + kOffScreenBelow;
}

} // namespace

void dig_enemy_general::set(int x, int y, const tagEnemyParam* record, int attack)
{
    record_ = record;
    loadPictures(record->pictureCount);
    flip_ = isLeftHalf(x);
    position_ = Cell{x, y}.point();
    adjustStartPtr();
    update();

    // Enemies of one kind are not to act in unison.
    if (const int half = static_cast<int>(wait_) / 2; half >= 1)
        wait_ = roll(half) + wait_ / 2;
    steps_ = VnRandTool::randFromRange(0, kStartStepSpread);

    // Set after update(), where a Move entry may write cell_.x, and before takeShape(), which
    // claims cells around cell_ and reads a segment's place behind the head from attackPower_.
    cell_ = {x, y};
    attackPower_ = attack;
    takeShape();
    crawlCount_ = VnRandTool::randFromRange(kFewestCrawls, kCrawlSpread);
}

void dig_enemy_general::takeShape()
{
    const auto claim = [this](int dx, int dy) {
        system_->stage->setBlock(cell_.x + dx, cell_.y + dy,
                                 dig_block::get(block_kind::kEnemyPart, part_code::of(dx, dy)));
    };
    const auto lagBehindTail = [this](int segment) {
        // The tail goes first: the last segment waits 6 steps, the one before it 12, and the head,
        // as segment 0, the longest. This replaces the random wait and step count from set().
        steps_ = (kSegmentCount + 1 - segment) * kSegmentLag;
        wait_ = static_cast<float>(steps_);
    };
    const bool leftOfMiddle = cell_.x < kGridColumns / 2;

    switch (behaviour()) {
    case EnemyBehaviour::Flier: position_.x = leftOfMiddle ? -1 : kGridColumns; break;
    case EnemyBehaviour::Large:
        claim(0, -1);
        claim(1, -1);
        claim(1, 0);
        flip_ = record_->index == kTurningLargeKind && leftOfMiddle;
        break;
    case EnemyBehaviour::LongHead:
        for (int segment = 1; segment <= kSegmentCount; ++segment)
            claim(leftOfMiddle ? segment : -segment, 0);
        flip_ = !leftOfMiddle;
        lagBehindTail(0);
        break;
    case EnemyBehaviour::Segment:
        // The head has to be set first, as it writes the part codes. A part to the right of its
        // head has a positive offset and stays unflipped, like a head in the left half.
        flip_ = part_code::columnOffset(dig_block::hitPointsOf(system_->stage->getBlockWork(cell_.x, cell_.y))) <= 0;
        lagBehindTail(attackPower_);
        break;
    default: break;
    }
}

bool dig_enemy_general::update()
{
    animationTime_ += rate();
    wait_ -= rate();
    // At a rate of 1, an entry with a wait of 3 acts three times: when init_action() reaches it,
    // then through action() with wait_ at 2 and at 1.
    if (!(wait_ <= 0 ? init_action() : action()))
        return false;

    frame_ = record_->animations[animation_].frameAt(static_cast<int>(animationTime_));
    if (contactSteps_ > kContactLimit) {
        // kill() runs update() itself and so can come back to this line; the second kill() returns
        // at once because killKind_ is set.
        kill(KillKind::Plain);
        return true;
    }
    if (frame_.cell == 0 && showsWeakPoint())
        frame_.cell = kWeakPointCell;
    return dig_enemy::update();
}

bool dig_enemy_general::showsWeakPoint() const
{
    return (is(EnemyBehaviour::Segment) || is(EnemyBehaviour::LongHead)) && getWeak() == part_code::kMainCell;
}

void dig_enemy_general::adjustStartPtr()
{
    // Each start label gets its own draw from 0 to 99, in script order. With labels of 30 and 99,
    // the first is taken in 31 cases of 100 and the second in the rest. If none is taken,
    // scriptPosition_ stays as it is.
    for (int place = 0; place < std::ssize(record_->script); ++place) {
        const EnemyScriptEntry& entry = record_->script[place];
        if (entry.command == EnemyCommand::StartLabel && entry.argument >= VnRandTool::randFromRange(0, 100)) {
            scriptPosition_ = place + 1;
            init_action();
            return;
        }
    }
}

bool dig_enemy_general::jumpTo(EnemyCommand label)
{
    const std::optional<int> place = record_->findLabel(label);
    if (!place)
        return false;
    // Past the label itself. The result of init_action() can be dropped: a Finished command stays
    // in command_, so the next update() answers false.
    scriptPosition_ = *place + 1;
    init_action();
    return true;
}

bool dig_enemy_general::init_action()
{
    // A script that loops without a wait is left to go on in the next step.
    for (int budget = 2 * common::enemy_file::kScriptLength; budget > 0; --budget) {
        const EnemyScriptEntry& entry = record_->script[scriptPosition_];
        command_ = entry.command;
        argument_ = entry.argument;
        if (!action())
            return false;
        // Leaves before the entry's wait can replace the one that dead() has set, and keeps
        // scriptPosition_ on End.
        if (entry.command == EnemyCommand::End)
            break;

        // Done here and not in action(), so that the repeats during the wait do not start the
        // animation over.
        if (entry.command == EnemyCommand::Animate)
            anime(entry.argument);
        else if (entry.command == EnemyCommand::Flip)
            flip_ = entry.argument != 0;

        // Replaces a wait that action() has just set, so Move or Breath keeps going only from an
        // entry whose own wait outlasts the next step.
        wait_ = static_cast<float>(entry.wait);
        ++scriptPosition_;
        // The wait of a Restart does not end the loop: while the budget lasts, the first entry
        // follows in the same call.
        if (entry.command == EnemyCommand::Restart)
            scriptPosition_ = 0;
        else if (entry.wait > 0)
            break;
    }
    return true;
}

bool dig_enemy_general::action()
{
    switch (command_) {
    case EnemyCommand::Finished: return false;
    case EnemyCommand::End: dead(); break;
    case EnemyCommand::Attack: attack(static_cast<EnemyAttack>(argument_)); break;
    case EnemyCommand::Effect: effect(argument_); break;
    case EnemyCommand::Move: move(argument_); break;
    case EnemyCommand::Ghost: ghost(); break;
    case EnemyCommand::Spider: spider(); break;
    case EnemyCommand::Sound: play_se(argument_); break;
    default: break;
    }
    return true;
}

void dig_enemy_general::anime(int number)
{
    if (number == common::enemy_animation::kFaceLeader) {
        const Direction before = facing_;
        checkDir();
        if (facing_ == before)
            return;
        number = static_cast<int>(facing_);
    } else if (number == common::enemy_animation::kStrikeFacing) {
        // The strikes come after the facings in the table: Down is 2, so its strike is animation
        // 6.
        number = static_cast<int>(facing_) + kDirectionCount;
    }
    if (number < 0 || number >= std::ssize(record_->animations))
        return;
    animation_ = number;
    animationTime_ = 0;
}

void dig_enemy_general::checkDir()
{
    engine::Point way = system_->leaderPos - position_;
    if (is(EnemyBehaviour::Large))
        way -= {1, 1};
    // The longer way decides, and a tie goes sideways: a way of {-2, 1} gives Left, and {3, 3}
    // gives Right.
    if (way.x * way.x >= way.y * way.y)
        facing_ = way.x > 0 ? Direction::Right : Direction::Left;
    else
        facing_ = way.y > 0 ? Direction::Down : Direction::Up;
}

void dig_enemy_general::effect(int row)
{
    if (!isUncovered())
        return;
    if (row == effect_row::kSwipe)
        row += static_cast<int>(facing_);
    const engine::Point place = (here() + Cell{is(EnemyBehaviour::Large) && flip_ ? 1 : 0, 0}).point();
    system_->effects->set(place.x, place.y, row);
}

void dig_enemy_general::play_se(int id)
{
    if (isUncovered())
        playSound(static_cast<VnSeId>(id));
}

bool dig_enemy_general::isUncovered() const
{
    return system_->stage->isOpened(here().x, here().y);
}

float dig_enemy_general::rate() const
{
    return system_->timerEffect->getScrollRate();
}

void dig_enemy_general::damage()
{
    // Once killed it only dies: from the hurt label it would live on, and could not be killed again.
    if (!killKind_)
        jumpTo(EnemyCommand::HurtLabel);
}

void dig_enemy_general::damage(int points)
{
    hitPoints -= points;
    if (hitPoints <= 0)
        kill(KillKind::Plain);
}

void dig_enemy_general::kill(KillKind kind)
{
    if (killKind_)
        return;
    // Set before the jump: the script may reach End at once, and startFall() has to know whether
    // the enemy was cut.
    killKind_ = kind;

    // The others are counted when their block breaks.
    if (is(EnemyBehaviour::Flier)) {
        system_->dungeon.accumulateSubMission(SubMissonKind::Monster, block_param::kFlier, 1);
        system_->dungeon.accumulateSubMission(SubMissonKind::Block, blockKind, 1);
    }
    // Taken before the script goes on and can move the enemy, since the effects are looked up by
    // place.
    const engine::Point place = here().point();
    if (!jumpTo(EnemyCommand::DeathLabel))
        return;
    // Works out frame_ from the death label's entries in this same step.
    update();
    for (const int row : {effect_row::kFuse, effect_row::kCharge, effect_row::kBreathLeft, effect_row::kBreathRight})
        system_->effects->deleteEffect(place.x, place.y, row);
}

void dig_enemy_general::dead()
{
    if (!dead_)
        startFall();
    dead_ = true;
    ++deadSteps_;
    wait_ = kForEver;

    if (is(EnemyBehaviour::Flier)) {
        if (deadSteps_ > kFlierDeadSteps)
            command_ = EnemyCommand::Finished;
        return;
    }
    velocity_.y += kGravity;
    rotation_ += velocity_.x * kTumble;
    if (isOffScreen(position_, system_->getDepth()))
        command_ = EnemyCommand::Finished;

    if (killKind_ == KillKind::Cut) {
        secondHalf_.velocity.y += kGravity;
        secondHalf_.rotation += secondHalf_.velocity.x * kTumble;
        secondHalf_.position += secondHalf_.velocity;
    }
}

void dig_enemy_general::startFall()
{
    velocity_ = {(roll(20) - 10) * kDriftUnit, kLeap};
    if (killKind_ != KillKind::Cut)
        return;
    secondHalf_.position = position_;
    // The lower half drifts to the left or not at all, while the upper one may go either way.
    secondHalf_.velocity.x = -roll(10) * kDriftUnit;
    secondHalf_.velocity.y = kLeap - roll(5) * 0.02f;
    // Here the leap is 0.1 to 0.14, against 0.1 to 0.18 for the lower half, so the two tend to
    // part.
    velocity_.y = kLeap - roll(5) * 0.01f;
}

} // namespace velorn
