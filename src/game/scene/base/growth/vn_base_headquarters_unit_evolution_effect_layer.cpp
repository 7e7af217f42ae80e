/*
 * Prepares the jewels, the burst, the pillar and the flash on entry, and sets them going when the
 * scene starts. From there each step leads to the next through a timer, the spiral's course or the
 * end of an armature: the jewels fall one after another, gather, spiral in, and the burst and the
 * pillar end in the white flash. After the flash the new unit's detail opens. A skip goes directly
 * to the flash, so both ways share the same ending.
 */
#include "game/scene/base/growth/vn_base_headquarters_unit_evolution_effect_layer.h"

#include "engine/action/actions.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/unit/vn_class_up_entity.h"
#include "game/platform/vn_audio_controller.h"
#include "game/platform/vn_device.h"
#include "game/tools/text_format.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {
namespace {

using namespace engine::action;

constexpr std::size_t kJewelPlaces = 5;
constexpr float kJewelSparkleScale = 1.5f;
constexpr float kDropHeight = 960;
constexpr float kDropSeconds = 2;
/// How long the spiral goes on turning at its last speed, which outlasts the presentation.
constexpr float kRestSeconds = 10;
constexpr float kBurstScale = 3;
constexpr int kBurstZ = 5;
constexpr int kPillarZ = 50;
constexpr int kFlashZ = 60;

} // namespace

void VnBaseHeadquartersUnitEvolutionEffectLayer::onEnter()
{
    build({"BaseLayout/evo_effect.qvs", "evo_bg", "evo_spiral_new"}, [this] { skip(); });

    const auto conditions = entity<VnClassUpEntity>().getClassUpWithId(base_.unitId).conditions;
    // At most five conditions are shown. A jewel without a widget is left out, but the others keep
    // their slot and starting angle.
    for (std::size_t i = 0; i < conditions.size() && i < kJewelPlaces; ++i) {
        Widget* jewel = hideWidget(root_, formatText("juel%d", i + 1));
        if (!jewel)
            continue;
        // Only the last two digits of the id count: 70003 gives 3 and the picture item_70003.
        setPicture(jewel, formatText("Image_juel_%02d", i + 1),
                   formatText("item_icon/item_700%02d.qvp", conditions[i].id % 100));
        jewels_.push_back({jewel, addArmature("evo_kira_jewel_new", 0, jewel)});
        addOrbiter(jewel, i);
    }
    burst_ = addArmature("evo_flash_new", kBurstZ);
    pillar_ = addArmature("evo_pillar_new", kPillarZ);
    flash_ = addArmature("synth_flash_new", kFlashZ);
}

void VnBaseHeadquartersUnitEvolutionEffectLayer::start()
{
    SpiralEffectLayer::start();
    // The base class starts first, and the first jewel falls a second later.
    after(1, [this] { dropJewel(0); });
}

// Drops one jewel and schedules the next. Three jewels start at 0, 0.5 and 1 second, and the
// gathering begins at 3.5, after the last two-second fall has ended. With no jewels it just waits
// and goes on.
void VnBaseHeadquartersUnitEvolutionEffectLayer::dropJewel(std::size_t index)
{
    if (index < jewels_.size()) {
        const auto [widget, sparkle] = jewels_[index];
        // The place from the layout is kept before the jewel is raised, as it is where the fall
        // must end.
        const engine::Point place = widget->position();
        widget->setY(place.y + kDropHeight * VnDevice::getScreenScaleWidthFit());
        widget->runAction(eased(engine::ease::bounceOut, moveTo(kDropSeconds, place)));
        widget->setVisible(true);
        widget->setOpacity(255);
        play(sparkle, "jewel_kira");
        if (sparkle) {
            sparkle->setScale(kJewelSparkleScale);
            sparkle->runAction(sequence({fadeOut(kDropSeconds), call([sparkle] {
                                             sparkle->stopAnimation();
                                             sparkle->setVisible(false);
                                         })}));
        }
        playSound(VnSeId::JewelSet);
    }
    if (index + 1 < jewels_.size())
        after(0.5f, [this, index] { dropJewel(index + 1); });
    else
        after(2.5f, [this] { gather([this] { spiralIn(); }); });
}

void VnBaseHeadquartersUnitEvolutionEffectLayer::spiralIn()
{
    // The radius shrinks from 270 to 80, where the burst begins, while the turn rises from 20 to
    // 40 degrees a frame. The long rest keeps the course running until finish() stops it. The
    // speed-up has its own timer name, so it does not take the place of a waiting step.
    startSpiral(sequence({moveTo(1, {20, 270}), moveTo(1, {30, 80}), call([this] { burst(); }), moveTo(2, {40, 60}),
                          delay(kRestSeconds)}),
                [this] { scheduleOnce("faster", 1, [this] { speedSpiralUp(); }); });
}

void VnBaseHeadquartersUnitEvolutionEffectLayer::burst()
{
    if (burst_) {
        burst_->setScale(kBurstScale * VnDevice::getScreenScaleWidthFit());
        burst_->armature().setSpeedScale(0.5f);
    }
    play(burst_, "flash");
    playSound(VnSeId::Appear);
    whenComplete(burst_, [this] { raisePillar(); });
}

void VnBaseHeadquartersUnitEvolutionEffectLayer::raisePillar()
{
    if (pillar_) {
        pillar_->setScale(VnDevice::getScreenScaleWidthFit());
        pillar_->setPosition({VnDevice::getVisibleSize().width / 2, 0});
    }
    play(pillar_, "start");
    startLoop(VnSeId::ChargeLoop);
    after(1.5f, [this] { whiteOut(); });
}

void VnBaseHeadquartersUnitEvolutionEffectLayer::whiteOut()
{
    // Set before anything else, so that a later skip has no effect.
    flashed_ = true;
    flashWhite(flash_);
    after(1, [this] { finish(); });
}

// Stops the spiral and the charge sound, then saves the new unit's id and the marks for the
// outdated lists before the detail screen reads them.
void VnBaseHeadquartersUnitEvolutionEffectLayer::finish()
{
    stopSpiral();
    stopLoops();
    selections().selectDetailUnitId = entity<VnClassUpEntity>().result.afterId;
    for (const auto stale : {NeedUpdateKind::UnitList, NeedUpdateKind::DeckList, NeedUpdateKind::ClassUpList})
        selections().setNeedUpdate(stale);
    selections().save();
    openScreen(kVnBaseStatus::DetailAfterClassUp);
}

void VnBaseHeadquartersUnitEvolutionEffectLayer::skip()
{
    // Once the flash runs, finish() is already scheduled; an interrupt would remove it and leave
    // the presentation without an end.
    if (!flashed_) {
        interrupt();
        whiteOut();
    }
}

} // namespace velorn
