/*
 * Stands figures on an ellipse and turns them by a single angle, from which place, size, light and
 * drawing order all follow. A finger turns the ring directly; on release it either spins on with
 * friction or goes to the nearest figure. Both end in stepSettle(), which aligns the ring, notes
 * the front figure and stops the updates. Holding still for a second reports the front figure.
 */
#include "game/scene/base/home/unit_turntable.h"

#include "engine/gui/layout_reader.h"
#include "game/platform/vn_audio_controller.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/factory/vn_widget_factory.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace velorn {
namespace {

constexpr float kFullTurn = 360;
constexpr float kRadiusPerBaseWidth = 0.3f;
constexpr float kRadiusPerBaseHeight = 1.5f;
/// The headroom below which the figures shrink.
constexpr float kFullHeadroom = 633 / 1.5f;
constexpr float kFrontScale = 1.1f;
constexpr float kAuraHeight = 24;
constexpr float kNearnessAtBack = 0.6f;
/// The turn, in nearness, over which a plaque fades out before its figure reaches the back.
constexpr float kPlaqueFade = 0.1f;

constexpr float kDegreesPerPoint = 0.25f;
constexpr float kSpeedPerPoint = 0.15f;
constexpr float kSlowestFlick = 4;
constexpr float kFastestFlick = 30;
constexpr float kFriction = 0.5f;
constexpr float kSettleSpeed = 2;

constexpr std::string_view kHold = "hold";
constexpr float kHoldSeconds = 1;
constexpr float kHoldSlack = 10;

float withinOneTurn(float degrees)
{
    // Gives a value from 0 up to but not including 360; -90 becomes 270.
    return degrees - std::floor(degrees / kFullTurn) * kFullTurn;
}

} // namespace

UnitTurntable::UnitTurntable(Widget& panel, engine::Size base, float headroom, const std::vector<UnitMaster>& units,
                             std::function<void(int index)> onHold)
    : panel_(panel), radius_{base.width * kRadiusPerBaseWidth, base.height * kRadiusPerBaseHeight},
      scale_(std::min(1.0f, headroom / kFullHeadroom)), onHold_(std::move(onHold))
{
    const engine::Ref<Widget> model = gui::loadLayout("BaseLayout/baseLayoutUnit.qvs");
    // Without figures no touch is wired, so nothing here goes on to spacing(), which divides by
    // their number.
    if (!model || units.empty())
        return;
    for (const UnitMaster& unit : units)
        setupBaseUnit(*model, unit);
    setBaseUnitPosition();
    onTouch(&panel_, {}, [this](Widget*, gui::Event event) { touchEvent(event); });
}

void UnitTurntable::setupBaseUnit(const Widget& model, const UnitMaster& unit)
{
    Widget* stand = model.clone();
    stand->setTouchEnabled(false);
    hideWidget(stand, "coverPanel");
    panel_.addChild(stand);

    if (VnArmature* aura = VnWidgetFactory::createDigUnitSeatingAura(unit)) {
        aura->setPosition({stand->size().width / 2, kAuraHeight});
        stand->addChild(aura);
    }
    auto* picture = engine::make<gui::ImageView>(VnWidgetFactory::createUnitTopImagename(unit.masterId));
    picture->setAnchor({0, 0});
    stand->addChild(picture);

    auto* cover = engine::make<gui::ImageView>();
    VnWidgetFactory::setUnitTopIconCoverImage(cover, unit.rare);
    cover->setAnchor({0, 0});
    stand->addChild(cover, 1);
    figures_.push_back({stand, picture, cover});
}

float UnitTurntable::spacing() const
{
    return kFullTurn / static_cast<float>(figures_.size());
}

void UnitTurntable::setBaseUnitPosition()
{
    // The angle is that of the first figure, with 0 in front; the others follow at even spacing.
    float degrees = angle_;
    for (const Figure& figure : figures_) {
        const float radians = degrees / kFullTurn * 2 * std::numbers::pi_v<float>;
        // From kNearnessAtBack to 1 in front.
        const float nearness = (std::cos(radians) + 4) / 5;
        // Squared, so that light falls off faster than size: the figure at the back has 0.6 of the
        // front's size but only 0.36 of its light.
        const auto light = static_cast<std::uint8_t>(nearness * nearness * 255);
        figure.stand->setPosition(
            {panel_.size().width / 2 + std::sin(radians) * radius_.width, (1 - std::cos(radians)) * radius_.height});
        figure.stand->setScale(nearness * kFrontScale * scale_);
        figure.stand->setZOrder(static_cast<int>(nearness * 100));
        figure.picture->setColor({light, light, light});
        // The plaque at the feet stands in the same light, and fades out on the way to the back, where its figure is
        // hidden behind the one in front: it would show between that one's legs.
        const float plaque = std::clamp((nearness - kNearnessAtBack) / kPlaqueFade, 0.0f, 1.0f);
        // The plaque is full up to 120 degrees from the front, where nearness is 0.7, and gone at
        // 180.
        figure.cover->setColor({light, light, light});
        figure.cover->setOpacity(static_cast<int>(plaque * engine::kOpaque));
        degrees += spacing();
    }
}

void UnitTurntable::turnBy(float degrees)
{
    const float before = std::exchange(angle_, withinOneTurn(angle_ + degrees));
    // Ticks whenever the angle enters another figure's sector: with four figures, from 85 to 95
    // degrees, and also over the seam from 355 to 5.
    if (static_cast<int>(before / spacing()) != static_cast<int>(angle_ / spacing()))
        playSound(VnSeId::Tick);
}

// Sets only the goal; the ring moves there as long as updates are scheduled.
void UnitTurntable::settleOn(float angle)
{
    target_ = angle;
    motion_ = Motion::Settle;
}

void UnitTurntable::stepFlick()
{
    // A flick turns on past a full turn either way; the ring is brought back within one turn when it settles, or when
    // a finger stops it.
    speed_ -= std::copysign(kFriction, speed_);
    const float before = std::exchange(angle_, angle_ + speed_);
    if (static_cast<int>(before / spacing()) != static_cast<int>(angle_ / spacing()))
        playSound(VnSeId::Tick);
    // A flick starts above 4 and loses 0.5 a frame, so it ends here at 1.5 or more and its sign
    // still tells the direction. With four figures, an angle of 200 goes on to 270 when turning up
    // and to 180 when turning down.
    if (std::abs(speed_) < kSettleSpeed)
        settleOn((std::floor(angle_ / spacing()) + (speed_ > 0 ? 1.0f : 0.0f)) * spacing());
}

void UnitTurntable::stepSettle()
{
    // Closer than one step, the target is taken exactly, which keeps the ring from swinging around
    // it.
    if (std::abs(target_ - angle_) > kSettleSpeed) {
        angle_ += std::copysign(kSettleSpeed, target_ - angle_);
        return;
    }
    angle_ = withinOneTurn(target_);
    // Finds the figure whose own angle comes to a full turn: with four figures and the ring at
    // 270, that is (360 - 270) / 90 = 1. At 0 the result would be 4, which the remainder makes 0.
    frontIndex_ = static_cast<int>(std::lround((kFullTurn - angle_) / spacing()) % std::ssize(figures_));
    motion_ = Motion::None;
    unscheduleUpdate();
    playSound(VnSeId::Tick);
}

void UnitTurntable::update(float /*seconds*/)
{
    if (motion_ == Motion::Flick)
        stepFlick();
    else
        stepSettle();
    setBaseUnitPosition();
}

void UnitTurntable::touchEvent(gui::Event event)
{
    if (event == gui::Event::Began) {
        motion_ = Motion::None;
        unscheduleUpdate();
        // A flick may have been stopped beyond a full turn, and turnBy compares sectors within
        // one.
        angle_ = withinOneTurn(angle_);
        scheduleOnce(kHold, kHoldSeconds, [this] { onHold_(frontIndex_); });
    }
    const std::optional<TouchTrail::Step> step = trail_.follow(panel_, event);
    if (!step)
        return;
    const bool spins = figures_.size() > 1;
    // A single figure does not spin, so there only the release ends the hold, however far the
    // finger strays.
    if (step->released || (spins && step->distance > kHoldSlack))
        unschedule(kHold);
    if (!spins)
        return;

    if (!step->released) {
        turnBy((step->x - step->previous) * kDegreesPerPoint);
        setBaseUnitPosition();
        return;
    }
    // Taken from the last two events before the release, as the finger often lifts where it last
    // moved. 60 points between them give 9 degrees a frame; 20 give 3, too slow for a flick.
    speed_ = std::clamp((step->previous - step->earlier) * kSpeedPerPoint, -kFastestFlick, kFastestFlick);
    if (std::abs(speed_) > kSlowestFlick)
        motion_ = Motion::Flick;
    else
        settleOn(std::round(angle_ / spacing()) * spacing());
    // Needed for both outcomes, as a touch stops the updates; stepSettle() ends them again.
    scheduleUpdate();
}

} // namespace velorn
