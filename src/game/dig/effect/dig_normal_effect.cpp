/*
 * Plays one picture as its row of the table directs. set rolls the random parts and the starting
 * speed, setTarget then adds a flight, tint, size or party slot, and update advances age, place
 * and frame by a common rate, which lets scrolled rows follow the timer effect. When drawn, size
 * and opacity are worked out from the age. A meteor also spawns other effects and attacks blocks
 * when its time is up.
 */
#include "game/dig/effect/dig_normal_effect.h"

#include "game/dig/dig_system.h"
#include "game/dig/dig_timer_effect.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/party/dig_player_manager.h"
#include "game/dig/stage/dig_stage.h"
#include "game/tools/vn_rand_tool.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

using common::effect_file::kFrameRestart;
using common::effect_file::kSheetColumns;
using engine::Point;

constexpr float kRadialSpeed = 0.03f;
constexpr float kRiseSpeed = 0.02f;
constexpr float kHoverHeight = 0.1f;
constexpr float kTossAngle = 1.2f;
constexpr Point kTossSpeed{0.1f, 0.4f};
constexpr float kTossGravity = 0.01f;
constexpr float kTossSpin = 15;
constexpr float kSwellSpeed = 0.2f;
constexpr float kSwellLimit = 5;
constexpr float kSwellSteps = 10;
constexpr float kWaveGrowth = 60;
constexpr float kTremble = 0.2f;
constexpr int kMeteorTrailPeriod = 4;
constexpr int kMeteorPower = 3;
constexpr std::array kTints{engine::kWhite, engine::Color{64, 192, 255}, engine::Color{255, 192, 64}};

// In rows from the top of the view.
constexpr float kLeftBehind = -10;
constexpr float kFirstDrawnRow = -5;
constexpr float kLastDrawnRow = 16;

/// One size for each third of the shield that is left.
float shieldScale(int percent)
{
    // Rounds up: 1 gives one third and a size of 1.2, 50 gives two and 1.6, and 0 gives 0.8.
    const int thirds = (percent + 32) / 33;
    return static_cast<float>(thirds) * 0.4f + 0.8f;
}

} // namespace

void dig_normal_effect::set(Point cell)
{
    dig_effect::set(cell);
    lifetime_ = param_.lifetime;
    // A negative age is the delay: render shows nothing until the age reaches 0, and the lifetime
    // counts from there.
    if (param_.startDelay > 0)
        age_ = static_cast<float>(-VnRandTool::randFromRange(0, param_.startDelay));

    const Point scatter = Point{randomSwing(), randomSwing()} * param_.spread;
    position_ += scatter + param_.offset;
    scale_ = baseScale_ = param_.scale + randomShare() * param_.scaleRandom;
    rotation_ = param_.rotation + randomShare() * param_.rotationRandom;
    velocity_ = param_.velocity;
    acceleration_ = param_.acceleration;
    // Comes after the row's values, some of which it overrides, and before start_, so that a
    // flight begins from the final place.
    startMotion(scatter);
    start_ = position_;
}

void dig_normal_effect::startMotion(Point scatter)
{
    switch (param_.motion) {
    case EffectMotion::Radial:
        // Scales the scatter to a length of 0.03. Without scatter there is no direction, and the
        // division would be by 0.
        velocity_ = scatter == Point{} ? Point{} : scatter * (kRadialSpeed / scatter.length());
        break;
    case EffectMotion::Rise:
        velocity_.y = -kRiseSpeed;
        rotation_ = 0;
        break;
    case EffectMotion::Horizontal:
        velocity_.y = 0;
        rotation_ = 0;
        break;
    case EffectMotion::Vertical:
        velocity_.x = 0;
        rotation_ = -90;
        break;
    case EffectMotion::Hover:
        position_.y -= kHoverHeight;
        rotation_ = 0;
        break;
    case EffectMotion::Drift: velocity_.y = -kRiseSpeed; break;
    case EffectMotion::Shield:
    case EffectMotion::Tinted: rotation_ = 0; break;
    case EffectMotion::Toss: {
        // Tosses towards the middle: right of it the angle is negative, so x gets about -0.09 and
        // y about -0.14. At full rate, gravity turns the rise into a fall at about the 15th step.
        const float angle = origin_.x > kGridColumns / 2.0f ? -kTossAngle : kTossAngle;
        velocity_ = {std::sin(angle) * kTossSpeed.x, -std::cos(angle) * kTossSpeed.y};
        acceleration_.y = kTossGravity;
        rotation_ = 0;
        break;
    }
    default: break;
    }
}

void dig_normal_effect::setTarget(Point target)
{
    const auto number = static_cast<int>(target.x);
    switch (param_.motion) {
    case EffectMotion::Tinted:
        if (number >= 0 && number < std::ssize(kTints))
            color_ = kTints[number];
        break;
    case EffectMotion::Shield: scale_ = shieldScale(number); break;
    case EffectMotion::Follow:
        // A slot that holds nobody, or none at all, leaves the effect nowhere to be seen.
        followedSlot_ = number;
        if (target.y != 0)
            lifetime_ = static_cast<int>(target.y);
        break;
    default:
        if (target.x >= 0)
            target_ = target + kHalfCell;
    }
}

bool dig_normal_effect::update()
{
    const bool scrolled = row() >= effect_row::kFirstScrolled && row() <= effect_row::kLastScrolled;
    const float rate = scrolled ? system_->timerEffect->getScrollRate() : 1;
    age_ += rate;
    // A lifetime below 1 never runs out, so a meteor with one would never strike.
    if (lifetime_ >= 1 && age_ >= static_cast<float>(lifetime_)) {
        if (param_.motion == EffectMotion::Meteor)
            strike();
        return false;
    }

    if (param_.scaleCurve == ScaleCurve::Swell)
        scale_ = std::min(scale_ + kSwellSpeed * rate, kSwellLimit);
    if (!move(rate))
        return false;
    // The flight overrides what move did to the place: at half its life the effect is midway
    // between start and target, at twice its base size.
    if (target_) {
        position_ = engine::mix(start_, *target_, progress());
        scale_ = (std::sin(progress() * engine::kPi) + 1) * baseScale_;
    }
    animate(rate);
    return true;
}

// Followers and meteors return before the speed is applied, and so can't be left behind: a
// follower is put back on its unit in each step, and a meteor moves by its flight.
bool dig_normal_effect::move(float rate)
{
    switch (param_.motion) {
    case EffectMotion::Follow:
        if (followedSlot_) {
            const Point unit = system_->party->getPos(*followedSlot_);
            position_ = unit == dig_playerManager::kNowhere ? unit : unit + kHalfCell + param_.offset;
        }
        return true;
    case EffectMotion::Meteor: {
        // In flight the meteor carries no attack; strike deals its blow with impactAttack_.
        attack_ = 0;
        // Counted by the whole steps that the age passes, so that a meteor held by time stop leaves no trail.
        const auto period = [](float age) { return static_cast<int>(age) / kMeteorTrailPeriod; };
        if (period(age_) != period(age_ - rate)) {
            const Point cell = position_ - kHalfCell;
            system_->effects->set(cell.x, cell.y, effect_row::kBlast);
        }
        return true;
    }
    case EffectMotion::Toss: rotation_ += kTossSpin; break;
    case EffectMotion::Shield: {
        const float angle = randomShare() * 2 * engine::kPi;
        // Replaced, not added up, so the shield shakes about its place, by 0.2 at first and less
        // as its life runs out.
        jitter_ = Point{std::sin(angle), std::cos(angle)} * ((1 - progress()) * kTremble);
        break;
    }
    default: break;
    }
    velocity_ += acceleration_ * rate;
    position_ += velocity_ * rate;
    // Ends an effect more than 10 rows above the top of the view, even one that never times out.
    return position_.y - system_->getDepth() >= kLeftBehind;
}

void dig_normal_effect::strike()
{
    // setTarget added half a cell to the target; taking it off again gives back the cell that was
    // passed in.
    const Point centre = target_.value_or(position_) - kHalfCell;
    system_->effects->set(centre.x, centre.y, effect_row::kMeteorImpact);

    const auto strikeCell = [this](Cell cell) {
        system_->effects->set(cell.point().x, cell.point().y, effect_row::kHit, impactAttack_);
        system_->stage->attackBlock(DIG_TYPE::Effect, kMeteorPower, dig_stage::kDefaultHitValue, cell.x, cell.y);
    };
    strikeCell(Cell::of(centre));
    for (const Cell neighbour : kNeighbours)
        strikeCell(Cell::of(centre) + neighbour);
}

void dig_normal_effect::animate(float rate)
{
    frameTime_ += rate;
    // A positive duration is the age spent on each cell: age 7 with 3 gives cell 2. A negative one
    // reads frames, one entry for each unit of time, and wraps at the end of the array if no
    // restart mark comes first. With 0 the cell stays as it is.
    if (param_.frameDuration > 0) {
        cell_ = std::max(0, static_cast<int>(age_)) / param_.frameDuration;
    } else if (param_.frameDuration < 0) {
        cell_ = param_.frames[static_cast<std::size_t>(frameTime_) % param_.frames.size()];
        if (cell_ == kFrameRestart) {
            frameTime_ = 0;
            cell_ = param_.frames.front();
        }
    }
}

float dig_normal_effect::progress() const
{
    return lifetime_ >= 1 ? std::clamp(age_ / static_cast<float>(lifetime_), 0.0f, 1.0f) : 0;
}

float dig_normal_effect::shownScale() const
{
    const float t = progress();
    float scale = scale_;
    // At half its life Shrink still shows 0.875 of the size and Grow 0.5, while PopIn is already
    // full.
    if (param_.scaleCurve == ScaleCurve::Shrink)
        scale *= 1 - t * t * t;
    else if (param_.scaleCurve == ScaleCurve::Grow)
        scale *= t;
    else if (param_.scaleCurve == ScaleCurve::PopIn)
        scale *= std::sin(std::min(2 * t, 1.0f) * engine::kPi / 2);

    if (row() == effect_row::kDestroyWave)
        scale *= t * kWaveGrowth;
    else if (row() == effect_row::kSwell)
        scale *= std::min(age_ / kSwellSteps, 1.0f);
    return scale;
}

int dig_normal_effect::shownOpacity() const
{
    constexpr int kHalf = 128;
    // The squared age makes the flicker ever faster; it stays within 128 of opaque.
    if (param_.motion == EffectMotion::Flicker)
        return engine::kOpaque - kHalf + static_cast<int>(std::abs(std::sin(age_ * age_ * 0.001f)) * kHalf);
    if (param_.motion == EffectMotion::Fade)
        return static_cast<int>(std::sin(progress() * engine::kPi) * kHalf);
    return engine::kOpaque;
}

engine::Rect dig_normal_effect::shownCell() const
{
    const engine::Texture& sheet = *picture_.texture;
    const int side = sheet.pixelWidth() / kSheetColumns;
    // Cells are square, one column wide. A sheet too small for a whole cell, or a row without
    // animation, is shown whole.
    const int cells = side > 0 ? kSheetColumns * (sheet.pixelHeight() / side) : 0;
    if (param_.frameDuration == 0 || cells == 0)
        return sheet.bounds();
    const int cell = cell_ % cells;
    const auto size = static_cast<float>(side);
    return engine::Rect::of(Cell{cell % kSheetColumns, cell / kSheetColumns}.point() * size, {size, size});
}

void dig_normal_effect::render(float depth) const
{
    const float rowInView = position_.y - depth;
    if (!picture_.texture || age_ < 0 || rowInView < kFirstDrawnRow || rowInView > kLastDrawnRow)
        return;
    const float scale = shownScale();
    if (scale <= 0)
        return;

    engine::Rect source = shownCell();
    // The width becomes scale cells and the height follows in proportion. The flip has to come
    // after, because a negative width in this division would turn the height negative.
    const engine::Size size = source.size() * (kCellSize * scale / source.width);
    if (param_.flip)
        source = {source.right(), source.y, -source.width, source.height};
    draw({source, fieldPoint(position_ + jitter_, depth), size, rotation_, color_.withAlpha(shownOpacity())});
}

} // namespace velorn
