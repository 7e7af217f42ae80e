/*
 * Moves enemies over the field, one step a call, for the script's Move, Ghost and Spider commands.
 * A walk and a crawl both test the cell ahead and snap to a whole cell when it is blocked, while a
 * ghost asks about no cells and steers by turning velocity_. crawl_ and crawlCount_ carry a spider
 * from step to step: crawl() takes it to the next cell, then chooseCrawl() picks a direction or a
 * rest.
 */
#include "game/dig/dig_system.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/enemy/dig_enemy_general.h"
#include "game/dig/stage/dig_stage.h"
#include "game/platform/vn_audio_controller.h"
#include "game/tools/vn_rand_tool.h"

#include <cmath>

namespace velorn {

namespace {

// Speeds are in cells a step.
constexpr float kWalkSpeed = 1.0f / 30;
constexpr float kDashFactor = 20;
/// Set anew in each step, so a walk goes on until something is in the way.
constexpr float kWalkWait = 10;

constexpr float kGhostSpeed = 0.018f;
/// In radians a step. A ghost always turns, which makes it flutter.
constexpr float kGhostTurn = 0.1f;
// These index the record's animations and are set without the range check of anime(), so a ghost's
// record needs both.
constexpr int kGhostDrifting = 0;
constexpr int kGhostClinging = 1;

constexpr float kCrawlSpeed = 1.0f / 14;

engine::Point normalised(engine::Point way, engine::Point otherwise)
{
    const float length = way.length();
    return length > 0 ? way / length : otherwise;
}

int whole(float value)
{
    return static_cast<int>(value);
}

} // namespace

void dig_enemy_general::move(int bits)
{
    using namespace common::enemy_move;

    wait_ = kWalkWait;
    const int direction = bits & kDirectionMask;
    if (direction != kLeft && direction != kRight)
        return;
    const bool left = direction == kLeft;
    const float speed = rate() * kWalkSpeed * (bits & kDash ? kDashFactor : 1);
    const int before = whole(position_.x);

    position_.x += left ? -speed : speed;
    const int ahead = left ? (position_.x < 0 ? -1 : whole(position_.x)) : whole(position_.x + 1);
    // It keeps its cell until it has left it altogether.
    cell_.x = left ? whole(position_.x + 1) : whole(position_.x);
    // Going right, ahead equals before only while the enemy comes in from beyond the left edge: at
    // -0.5 both are cut to 0, and the test is left out.
    if ((left || ahead > before) && !system_->stage->canMove(ahead, here().y)) {
        cell_.x = left ? ahead + 1 : ahead - 1;
        position_.x = static_cast<float>(cell_.x);
        wait_ = 0;
    }

    const auto hitBeside = [this](float dx) { hit(position_ + engine::Point{dx, 0.1f}); };
    if (bits & kHitting) {
        hitBeside(left ? -0.6f : 0.5f);
        hitBeside(left ? 0.5f : 1.4f);
    }
    if (bits & kDash)
        hitBeside(left ? 1.5f : -0.6f);
}

void dig_enemy_general::ghost()
{
    const engine::Point way = system_->leaderPos + engine::Point{0.3f, 0} - position_;
    const engine::Point heading = normalised(velocity_, {0, -1});
    const engine::Point aim = normalised(way, {0, 1});
    // The sign of the cross product tells which side the leader is on. Heading up with the leader
    // to the right gives -1, so the turn is +0.1, which is to the right.
    const float turn = heading.y * aim.x - heading.x * aim.y > 0 ? -kGhostTurn : kGhostTurn;
    const engine::Point turned{heading.x * std::cos(turn) - heading.y * std::sin(turn),
                               heading.x * std::sin(turn) + heading.y * std::cos(turn)};
    velocity_ = turned * (kGhostSpeed * rate());

    if (way.length() < 1) {
        if (animation_ == kGhostDrifting)
            playSound(VnSeId::EnemyArrive);
        animation_ = kGhostClinging;
        // Not set back when the ghost drifts off, so separate visits add up towards the limit in
        // update().
        ++contactSteps_;
    } else {
        animation_ = kGhostDrifting;
    }
    hit(position_);
}

void dig_enemy_general::spider()
{
    if (!crawl())
        return;
    cell_ = here();
    if (crawl_ != Crawl::TurnedBack) {
        const engine::Point place = cell_.point();
        system_->stage->addGimmickState(cell_.x, cell_.y, gimmick_mark::kWeb);
        if (!system_->effects->isExist(place.x, place.y, effect_row::kWeb))
            system_->effects->set(place.x, place.y, effect_row::kWeb);
    }
    chooseCrawl();
}

bool dig_enemy_general::crawl()
{
    if (crawl_ == Crawl::TurnedBack)
        return true;
    if (crawl_ == Crawl::Resting) {
        animationTime_ = 0;
        // A count of 40 gives 39 steps of rest, and the 40th call lets the spider go on.
        if (crawlCount_-- > 1)
            return false;
        crawlCount_ = VnRandTool::randFromRange(kFewestCrawls, kCrawlSpread);
        return true;
    }

    const bool sideways = crawl_ == Crawl::Left || crawl_ == Crawl::Right;
    const bool rising = crawl_ == Crawl::Right || crawl_ == Crawl::Down;
    float& along = sideways ? position_.x : position_.y;
    const float next = along + rate() * (rising ? kCrawlSpeed : -kCrawlSpeed);
    const int ahead = whole(rising ? next + 1 : next);
    if (!system_->stage->canMove(sideways ? ahead : here().x, sideways ? here().y : ahead)) {
        // Back to the cell it came from: 4.3 on the way to 5 gives 4, and 4.6 on the way to 4
        // gives 5.
        along = std::trunc(rising ? along : along + 0.9f);
        return true;
    }
    if (sideways)
        flip_ = rising;
    // It has arrived when less than a tenth of the way is left.
    const bool between = ahead != whole(next + (rising ? 0.1f : 0.9f));
    // At 4.95 on the way to 5 it is put on 5 exactly, so no fraction is carried into the next
    // cell. At a rate of 1, a cell takes 13 steps.
    along = between ? next : std::trunc(next + 0.5f);
    return !between;
}

void dig_enemy_general::chooseCrawl()
{
    if (--crawlCount_ >= 0) {
        // Straight on or straight back is tried first.
        const int first = static_cast<int>(crawl_) + 2 + 2 * VnRandTool::randFromRange(0, 2);
        // For a spider going Right, which is 1, first is 3 for back or 5 for straight on; from 5
        // the order is Right, Down, Left, Up. With no way open it rests and tries again
        // afterwards.
        for (int turn = 0; turn < kDirectionCount; ++turn) {
            const int direction = (first + turn) % kDirectionCount;
            const Cell next = cell_ + stepOf(static_cast<Direction>(direction));
            if (system_->stage->canMove(next.x, next.y)) {
                crawl_ = static_cast<Crawl>(direction);
                playSound(VnSeId::EnemyStep);
                return;
            }
        }
    }
    crawl_ = Crawl::Resting;
    crawlCount_ = VnRandTool::randFromRange(kShortestRest, kRestSpread);
}

void dig_enemy_general::putBack(Cell previous)
{
    dig_enemy::putBack(previous);
    // Makes the next step choose a new way at once, without leaving a web.
    crawl_ = Crawl::TurnedBack;
}

} // namespace velorn
