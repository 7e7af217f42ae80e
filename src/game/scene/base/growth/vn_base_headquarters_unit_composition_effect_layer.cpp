/*
 * Runs the presentation as a chain of timed steps, each of which schedules or triggers its
 * successor: the materials fly out, gather and spiral in, a white flash covers the change to the
 * result panel, and the grade banner follows. After that the gauge and the level-up banner take
 * turns until the gained levels are used up. The result is copied on entry, and the counters for
 * shown levels and gauge position carry the progress from one turn to the next. A skip cuts the
 * chain at any point where the button is enabled and jumps to the final values. Leaving is
 * possible only after the finishing timer has run.
 */
#include "game/scene/base/growth/vn_base_headquarters_unit_composition_effect_layer.h"

#include "engine/action/actions.h"
#include "engine/gui/layout_animation.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/platform/vn_audio_controller.h"
#include "game/platform/vn_device.h"
#include "game/scene/base/growth/level_span.h"
#include "game/tools/text_format.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <algorithm>

namespace velorn {
namespace {

// The order of depth matters: the flash covers the unit's sparkle, while the grade and the
// level-up banner stand above the flash.
constexpr int kUnitSparkleZ = 31;
constexpr int kFlashZ = 40;
constexpr int kGradeZ = 50;
constexpr int kLevelUpZ = 60;
constexpr float kBannerScale = 0.8f;
constexpr int kGaugeFrames = 20;
constexpr engine::Color kUnskippable{64, 64, 64};

// The experience factor, in tenths.
constexpr int kGood = 15;
// A factor of 2.0 becomes 20 and takes the super banner, 1.5 becomes 15 and takes the good one;
// other values take the normal one.
constexpr int kSuper = 20;

} // namespace

void VnBaseHeadquartersUnitCompositionEffectLayer::onEnter()
{
    build({"BaseLayout/synth_effect.qvs", "synth_bg", "synth_spiral_new"}, [this] { skip(); });
    result_ = entity<VnDigUnitEntity>().synth;
    VnSnapTool::snap(root_->addLayout("BaseLayout/unitLevelUpUnderPanel.qvs"), VnSnapTool::PLACE::Bottom);
    hideWidget(root_, "levelUpPanel");

    // An id of 0 marks an empty slot. It is hidden and skipped, but the others keep their own slot
    // number and so their starting angle on the ring.
    for (std::size_t slot = 0; slot < selections().materialUnitMasterIds.size(); ++slot) {
        const int masterId = selections().materialUnitMasterIds[slot];
        Widget* material = showWidget(root_, formatText("materialUnit%d", slot + 1), masterId != 0);
        if (masterId == 0)
            continue;
        setPicture(material, formatText("unitImage_%d", slot + 1), VnWidgetFactory::createUnitImagename(masterId));
        addOrbiter(material, slot);
    }
    unitSparkle_ = addArmature("synth_kira_new", kUnitSparkleZ);
    flash_ = addArmature("synth_flash_new", kFlashZ);
    after(1, [this] { flyOut(); });
}

void VnBaseHeadquartersUnitCompositionEffectLayer::flyOut()
{
    for (std::size_t slot = 0; slot < selections().materialUnitMasterIds.size(); ++slot) {
        if (selections().materialUnitMasterIds[slot] != 0)
            gui::LayoutAnimation::play("synth_effect.qvs", formatText("exchange%d", slot + 1));
    }
    playSound(VnSeId::SynthesisMaterial);
    // The second's pause lets the fly-out be seen before gather() moves the same widgets to the
    // ring.
    after(1, [this] { gather([this] { spiralIn(); }); });
}

void VnBaseHeadquartersUnitCompositionEffectLayer::spiralIn()
{
    using namespace engine::action;
    // The turn stays at 20 degrees a frame while the radius shrinks from 270 to 70. The flash
    // starts at 70, and the last half second goes on behind it.
    startSpiral(
        sequence({moveTo(2, {20, 270}), moveTo(2, {20, 70}), call([this] { whiteOut(); }), moveTo(0.5f, {20, 50})}));
}

void VnBaseHeadquartersUnitCompositionEffectLayer::whiteOut()
{
    // From here on skip() must not start the flash again; it goes straight to the panel instead.
    flashed_ = true;
    flashWhite(flash_);
    // Without this a tap during the flash would interrupt the step to whiteIn().
    setSkippable(false);
    after(1, [this] { whiteIn(); });
}

// The swap from spiral to panel happens while the screen is white. A skipped run gets the final
// values at once and its finishing timer; otherwise the panel starts from the old level.
void VnBaseHeadquartersUnitCompositionEffectLayer::whiteIn()
{
    endSpiral();
    play(background_, "normal_bg");
    play(flash_, "fade");
    openPanel();

    if (skipped_) {
        showFinishedValues();
        play(unitSparkle_, "synth_chr_kira");
        finishAfter(2);
    } else {
        shownLevel_ = base_.level;
        gaugeEnd_ = result_.nowExp;
        // With level-ups ahead, the starting values come from the front of the first one's lists,
        // and from the base unit only if there are none.
        if (result_.levelUps.empty())
            showValues(base_.level, base_.vital, base_.attack);
        else
            showValues(base_.level, result_.levelUps.front().vit.front(), result_.levelUps.front().atk.front());
        showExperience(gaugeEnd_);
        hideWidget(root_, "afterPanel");
    }
    after(1, [this] { showGrade(); });
}

void VnBaseHeadquartersUnitCompositionEffectLayer::showGrade()
{
    if (!skipped_)
        setSkippable(true);
    // The cast cuts off further decimals, so the comparison with the constants is made in whole
    // tenths.
    const int tenths = static_cast<int>(result_.bonus * 10);
    grade_ = addArmature(tenths == kSuper  ? "synth_success_super"
                         : tenths == kGood ? "synth_success_good"
                                           : "synth_success_normal",
                         kGradeZ);
    if (grade_)
        grade_->setScale(kBannerScale * VnDevice::getScreenScaleWidthFit());
    play(grade_, "cutIn");
    playSound(VnSeId::SynthesisStart);

    // The super banner goes on looping and is given two seconds instead of one. After a skip no
    // gauge follows, because the final values are already on the panel.
    whenComplete(grade_, [this, tenths] {
        if (tenths == kSuper)
            play(grade_, "loop");
        if (!skipped_)
            after(tenths == kSuper ? 2 : 1, [this] { runGauge(); });
    });
}

// Fills the gauge for one level. It starts where the last run ended and stops at the end of the
// level or of the gained experience. With nowExp 50, addExp 200 and level ends at 100 and 200, the
// runs are 50 to 100, 100 to 200 and 200 to 250.
void VnBaseHeadquartersUnitCompositionEffectLayer::runGauge()
{
    const int from = gaugeEnd_;
    const LevelSpan span = LevelSpan::of(base_, shownLevel_);
    gaugeEnd_ = std::min(result_.nowExp + result_.addExp, span.to);
    setPercent(root_, "levelUpNowExpBar", static_cast<float>(span.percent(from)));
    setNumber(root_, "nextEXPValueLabel", span.missing(from));
    startLoop(VnSeId::GaugeLoop);

    schedule("gauge", 0, [this, from, frame = 0](float) mutable {
        // Multiplying before dividing keeps the integer steps even: from 50 to 100, frame 5 shows
        // 50 + 250 / 20 = 62, and frame 20 lands exactly on 100.
        showExperience(from + (gaugeEnd_ - from) * ++frame / kGaugeFrames);
        if (frame < kGaugeFrames)
            return;
        unschedule("gauge");
        stopLoops();
        // No level-up is left to show, so this was the last run. Skipping is switched off first,
        // since the finish is already on its way.
        if (levelUpsShown_ == result_.levelUps.size()) {
            setSkippable(false);
            showFinishedValues();
            finishAfter(0.1f);
            return;
        }
        if (levelUpsShown_ == 0)
            play(unitSparkle_, "synth_chr_kira");
        after(0.1f, [this] { showLevelUp(); });
    });
}

// Presents the next gained level, with the old values beside the new ones, and returns to
// runGauge() when the banner ends. The banner's armature is made at the first level-up and used
// again for later ones.
void VnBaseHeadquartersUnitCompositionEffectLayer::showLevelUp()
{
    if (grade_)
        grade_->setVisible(false);
    if (!levelUp_) {
        levelUp_ = addArmature("synth_levelup", kLevelUpZ);
        if (levelUp_) {
            levelUp_->setY(size().height / 4);
            levelUp_->setScale(kBannerScale * VnDevice::getScreenScaleWidthFit());
        }
    }
    play(levelUp_, "levelup");
    // The callback below keeps this reference. It stays valid because result_ is a member and its
    // list is not changed after onEnter().
    const VnDigUnitEntity::UnitSynthLevelUp& gained = result_.levelUps[levelUpsShown_];
    showValuesAfter(gained, gained.lv);
    playSound(VnSeId::LevelGain);

    whenComplete(levelUp_, [this, &gained] {
        hideWidget(root_, "afterPanel");
        showValues(gained.lv, gained.vit.back(), gained.atk.back());
        // Both counters must move on before runGauge(), which takes the next level's span from
        // shownLevel_ and its end condition from levelUpsShown_.
        shownLevel_ = gained.lv;
        ++levelUpsShown_;
        runGauge();
    });
}

// Before the flash, the skip jumps to it and leaves the final values to whiteIn(). After it, the
// panel is already due, so the final values appear here. The interrupt comes first, or the step
// still waiting would run on.
void VnBaseHeadquartersUnitCompositionEffectLayer::skip()
{
    skipped_ = true;
    interrupt();
    play(unitSparkle_, "synth_chr_kira");
    play(sparkle_, "synth_kira");
    if (!flashed_) {
        after(0.1f, [this] { whiteOut(); });
        return;
    }
    openPanel();
    showFinishedValues();
    if (grade_)
        grade_->setVisible(true);
    if (levelUp_)
        levelUp_->setVisible(false);
    stopLoops();
    finishAfter(1);
}

// Uses a timer name of its own, so it can wait alongside after(): a skipped run has the finish and
// the grade pending at the same time.
void VnBaseHeadquartersUnitCompositionEffectLayer::finishAfter(float seconds)
{
    scheduleOnce("finish", seconds, [this] {
        finished_ = true;
        setTouchable(root_, "Panel_18", true);
    });
}

// Taps before the finish are ignored. On leaving, the spent materials are cleared from both stores
// and the lists that are now out of date are marked, all before the next screen opens.
void VnBaseHeadquartersUnitCompositionEffectLayer::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event != gui::Event::Ended || !finished_)
        return;
    selections().clearMaterialUnit();
    for (const auto stale : {NeedUpdateKind::UnitList, NeedUpdateKind::DeckList, NeedUpdateKind::ClassUpList})
        selections().setNeedUpdate(stale);
    selections().save();
    entity<VnDigUnitEntity>().materialUnitIds = {};
    entity<VnDigUnitEntity>().save();
    // The base unit still holds its old level: 18 plus two level-ups equals an lvMax of 20. A unit
    // at its maximum takes no more material, so the player returns to the choice of base unit.
    const bool atMaximum = base_.level + std::ssize(result_.levelUps) == base_.lvMax;
    openScreen(atMaximum ? kVnBaseStatus::CompositionBaseList : kVnBaseStatus::CompositionMaterialList);
}

void VnBaseHeadquartersUnitCompositionEffectLayer::openPanel()
{
    showWidget(root_, "levelUpPanel");
    hideWidget(setPercent(root_, "levelUpAddExpBar", 100), {});
}

void VnBaseHeadquartersUnitCompositionEffectLayer::showValues(int level, int hitPoints, int attack)
{
    setNumber(root_, "lvValueLabel", level);
    setNumber(root_, "hpValueLabel", hitPoints);
    setNumber(root_, "attackValueLabel", attack);
}

void VnBaseHeadquartersUnitCompositionEffectLayer::showValuesAfter(const VnDigUnitEntity::UnitSynthLevelUp& levelUp,
                                                                   int level)
{
    Widget* panel = showWidget(root_, "afterPanel");
    setNumber(panel, "afterLvValueLabel", level);
    setNumber(panel, "afterHpValueLabel", levelUp.vit.back());
    setNumber(panel, "afterAttackValueLabel", levelUp.atk.back());
}

// Reads the span from shownLevel_, so the level must be set before the experience is shown.
void VnBaseHeadquartersUnitCompositionEffectLayer::showExperience(int experience)
{
    const LevelSpan span = LevelSpan::of(base_, shownLevel_);
    setPercent(root_, "levelUpNowExpBar", static_cast<float>(span.percent(experience)));
    setText(root_, "expPercentLabel", formatText("%d%%", span.percent(experience)));
    setNumber(root_, "nextEXPValueLabel", span.missing(experience));
}

// Can be called from any stage, as it works from the result alone. Old values stay on the left,
// and the last level-up, if there is one, fills the panel beside them. Marking the level-ups as
// shown keeps the counters in step.
void VnBaseHeadquartersUnitCompositionEffectLayer::showFinishedValues()
{
    levelUpsShown_ = result_.levelUps.size();
    shownLevel_ = base_.level + static_cast<int>(levelUpsShown_);
    showValues(base_.level, base_.vital, base_.attack);
    if (result_.levelUps.empty())
        hideWidget(root_, "afterPanel");
    else
        showValuesAfter(result_.levelUps.back(), shownLevel_);
    gaugeEnd_ = result_.nowExp + result_.addExp;
    showExperience(gaugeEnd_);
}

void VnBaseHeadquartersUnitCompositionEffectLayer::setSkippable(bool skippable)
{
    setTint(setTouchable(root_, "skipButton", skippable), {}, skippable ? engine::kWhite : kUnskippable);
}

} // namespace velorn
