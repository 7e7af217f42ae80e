/*
 * Stages an effect in which widgets gather on a ring and then circle the main unit amid spiral
 * animations. build comes first, then addOrbiter for each widget, gather to bring them to their
 * places, and startSpiral to turn them until stopSpiral or endSpiral. The turning follows driver_,
 * a plain node moved by the action that the caller passes in: at each tick its x is read as
 * degrees to turn and its y as the radius. The schedules, the armatures and the looping sounds are
 * shared state, which interrupt, endSpiral and onExit each wind down in part.
 */
#include "game/scene/base/growth/spiral_effect_layer.h"

#include "engine/action/actions.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/framework/vn_scene_view.h"
#include "game/platform/vn_audio_controller.h"
#include "game/platform/vn_device.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/overlay/vn_status_scene_layer.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <cmath>

namespace velorn {
namespace {

using namespace engine::action;
using engine::Point;

/// The stage is taller than the screen, by this much at either end.
constexpr float kOverhang = 192;
constexpr float kSkipBelowStatusBar = 100;
constexpr float kUnitScale = 0.7f;
constexpr int kSparkleZ = 100;

// The starting angle for each slot, 72 degrees apart on the ring. Slot 0 is in front, 1 and 2 are
// at the back left and right, and 3 and 4 at the sides.
constexpr std::array<float, 5> angle_ofs{180, 324, 36, 252, 108};
constexpr float kRingRadius = 250;
constexpr float kSpeedGainPerFrame = 0.025f;
constexpr float kFastestSparkle = 4;
constexpr float kFastestSpiral = 2;

struct SpiralPiece {
    int z;
    std::string_view opening;
    std::string_view loop;
};

constexpr std::array<SpiralPiece, 4> kSpiralPieces{{{11, "open_spiral_back", "loop_spiral_back"},
                                                    {14, "open_spiral_front", "loop_spiral_front"},
                                                    {10, "open_pillar_back", "loop_pillar_back"},
                                                    {13, "open_pillar_front", "loop_pillar_front"}}};

// The ring is seen from a little above: at 0 degrees a thing is behind the unit, and smallest.

Point placeOnRing(float degrees, float radius)
{
    // Halving the height flattens the circle: with a radius of 250, 90 degrees gives 250, 0 and 0
    // degrees gives 0, 125.
    return {std::sin(engine::radians(degrees)) * radius, std::cos(engine::radians(degrees)) * radius / 2};
}

float scaleOnRing(float degrees)
{
    // Gives 0.6 at the back, 0.8 at the sides and 1 in front.
    return (4 - std::cos(engine::radians(degrees))) / 5;
}

int zOnRing(float degrees)
{
    // The back half gets 0 to 10 and the front half 20 to 30, which puts the z values of
    // kSpiralPieces between the two halves.
    const float depth = std::cos(engine::radians(degrees));
    return static_cast<int>((depth > 0 ? 10 : 20) - 10 * depth);
}

} // namespace

void SpiralEffectLayer::start()
{
    VnHubLayer::start();
    if (VnStatusSceneLayer* status = getView()->getStatusLayer())
        status->setHomeButonEnabled(false);
    setHandlingBackKey(true);
}

void SpiralEffectLayer::build(const Resources& resources, std::function<void()> onSkip)
{
    entity<VnDigUnitEntity>().load();
    selections().load();
    base_ = entity<VnDigUnitEntity>().getUnitWithId(selections().selectBaseUnitId);

    background_ = addArmature(resources.background, 0);
    if (background_) {
        background_->setPosition({0, -kOverhang});
        background_->setScale(VnDevice::getScreenScaleWidthFit());
    }
    play(background_, "normal_bg");
    addChild(driver_ = engine::make<Node>(), -1);

    root_ = VnUILayer::createIn(*this);
    if (Widget* layout = VnSnapTool::snap(root_->addLayout(resources.layout), VnSnapTool::PLACE::Bottom))
        layout->setY(-kOverhang);
    Widget* stage =
        onTouch(root_, "Panel_18", [this](Widget* sender, gui::Event event) { backButtonEvent(sender, event); });
    setTouchable(stage, {}, false);
    hideWidget(root_, "bgPanel");
    Widget* skip = onRelease(root_, "skipButton", [this, onSkip = std::move(onSkip)] {
        // The button is hidden and disabled before onSkip runs, so that a second tap can't call it
        // again.
        setTouchable(hideWidget(root_, "skipButton"), {}, false);
        onSkip();
    });
    if (skip)
        skip->setY((getStatusHeaderOffset(false) - kSkipBelowStatusBar + kOverhang) *
                   VnDevice::getScreenScaleWidthFit());
    if (Widget* unit = setPicture(root_, "mainUnit", VnWidgetFactory::createUnitImagename(base_.masterId)))
        unit->setScale(kUnitScale);

    for (std::size_t i = 0; i < spirals_.size(); ++i)
        spirals_[i] = addArmature(resources.spiral, kSpiralPieces[i].z, root_->find("unit_base"));
    sparkle_ = addArmature("synth_kira_new", kSparkleZ, stage);
    if (sparkle_)
        sparkle_->setPosition(size().centre());
    play(sparkle_, "synth_kira");
}

// The armature stays hidden until play shows it. It stands at the parent's origin, or in the
// middle of this layer if no parent is given. The result may be null, which play and the loops
// over spirals_ allow for.
VnArmature* SpiralEffectLayer::addArmature(std::string_view name, int z, engine::Node* parent)
{
    VnArmature* armature = VnArmature::createScreenAnimation(name);
    if (!armature)
        return nullptr;
    armature->setVisible(false);
    armature->setPosition(parent ? Point{} : size().centre());
    (parent ? parent : this)->addChild(armature, z);
    return armature;
}

void SpiralEffectLayer::play(VnArmature* armature, std::string_view movement)
{
    if (armature) {
        armature->setVisible(true);
        armature->playAnimation(movement);
    }
}

// Checks at every tick whether the movement has ended, then calls then once. Call it after play,
// since the schedule is named after the current movement. With a null armature, then runs at the
// first tick.
void SpiralEffectLayer::whenComplete(VnArmature* armature, std::function<void()> then)
{
    const std::string name = "complete " + std::string(armature ? armature->armature().currentMovement() : "");
    schedule(name, 0, [this, name, armature, then = std::move(then)](float) {
        if (armature && armature->armature().isPlaying())
            return;
        unschedule(name);
        then();
    });
}

// A null widget is ignored, but slot is not checked and must be below 5.
void SpiralEffectLayer::addOrbiter(Widget* widget, std::size_t slot)
{
    if (widget)
        orbiters_.push_back({widget, angle_ofs[slot]});
}

void SpiralEffectLayer::gather(std::function<void()> then)
{
    play(background_, "effect_loop");
    for (const auto& [widget, angle] : orbiters_) {
        widget->setVisible(true);
        // The moves end after 1.25 seconds, before then is called at 1.5.
        widget->runAction(sequence(
            {delay(0.25f), together({moveTo(1, placeOnRing(angle, kRingRadius)), scaleTo(1, scaleOnRing(angle))})}));
    }
    playSound(VnSeId::Shimmer);
    accelerate("sparkle speed", kFastestSparkle, [this](float speed) {
        if (sparkle_)
            sparkle_->armature().setSpeedScale(speed);
    });
    after(1.5f, std::move(then));
}

void SpiralEffectLayer::startSpiral(engine::Ref<engine::Action> course, std::function<void()> onOpened)
{
    // An x of 0 means no turn yet, and y equals the radius that gather used, so the ring starts to
    // turn without a jump.
    driver_->setPosition({0, kRingRadius});
    driver_->runAction(std::move(course));
    for (std::size_t i = 0; i < spirals_.size(); ++i)
        play(spirals_[i], kSpiralPieces[i].opening);
    angle_ = 0;
    startLoop(VnSeId::SpiralLoop);
    schedule("spiral", 0, [this](float) { turnSpiral(); });

    // The first piece stands for all four: when its opening ends, they all change to their loops.
    whenComplete(spirals_.front(), [this, onOpened = std::move(onOpened)] {
        for (std::size_t i = 0; i < spirals_.size(); ++i)
            play(spirals_[i], kSpiralPieces[i].loop);
        if (onOpened)
            onOpened();
    });
}

void SpiralEffectLayer::turnSpiral()
{
    // The turn is per tick and not scaled by time: an x of 6 adds 6 degrees at each call, a full
    // circle in 60.
    angle_ += driver_->position().x;
    for (const auto& [widget, startAngle] : orbiters_) {
        const float degrees = std::fmod(angle_ + startAngle, 360.0f);
        widget->setPosition(placeOnRing(degrees, driver_->position().y));
        widget->setScale(scaleOnRing(degrees));
        widget->setZOrder(zOnRing(degrees));
    }
}

void SpiralEffectLayer::speedSpiralUp()
{
    accelerate("spiral speed", kFastestSpiral, [this](float speed) {
        for (VnArmature* piece : spirals_) {
            if (piece)
                piece->armature().setSpeedScale(speed);
        }
    });
}

// Raises the speed from 1 by 0.025 at each tick until it reaches limit, so a limit of 2 takes
// about 40 ticks and 4 about 120. The closure keeps name as a view, so the text must outlive the
// schedule; a literal does.
void SpiralEffectLayer::accelerate(std::string_view name, float limit, std::function<void(float)> apply)
{
    schedule(name, 0, [this, name, limit, apply = std::move(apply), speed = 1.0f](float) mutable {
        apply(speed += kSpeedGainPerFrame);
        if (speed >= limit)
            unschedule(name);
    });
}

// Cancels pending waits, accelerations and the turning along with the driver's action. What is on
// screen and the looping sounds stay until endSpiral.
void SpiralEffectLayer::interrupt()
{
    unscheduleAll();
    driver_->stopAllActions();
}

// Stops only the turning: the widgets stay where they are, and the spiral pieces and the sound go
// on.
void SpiralEffectLayer::stopSpiral()
{
    unschedule("spiral");
}

void SpiralEffectLayer::endSpiral()
{
    stopSpiral();
    for (VnArmature* piece : spirals_) {
        if (piece) {
            piece->stopAnimation();
            piece->setVisible(false);
        }
    }
    // The widgets are hidden but stay in orbiters_, so a later gather would show them again.
    for (const Orbiter& orbiter : orbiters_)
        orbiter.widget->setVisible(false);
    if (sparkle_)
        sparkle_->armature().setSpeedScale(1);
    stopLoops();
}

void SpiralEffectLayer::flashWhite(VnArmature* flash)
{
    if (flash) {
        flash->setScale(VnDevice::getScreenScaleWidthFit());
        flash->setPosition(VnDevice::getVisibleSize().centre());
    }
    play(flash, "flash");
    playSound(VnSeId::Flash);
}

void SpiralEffectLayer::onExit()
{
    // A loop has no other owner once the screen is gone, and would play on over the next one.
    stopLoops();
    if (root_)
        root_->removeAllChildren();
    VnHubLayer::onExit();
}

void SpiralEffectLayer::startLoop(VnSeId sound)
{
    loops_.push_back(playSound(sound, true));
}

void SpiralEffectLayer::stopLoops()
{
    // The list is emptied as it is read, so a second call, as when onExit follows endSpiral, does
    // not stop the same handles again.
    for (const int handle : std::exchange(loops_, {}))
        VnAudioController::getInstance().stopEffect(handle);
}

} // namespace velorn
