// The chain of steps that a draw's presentation runs through.

#include "engine/action/actions.h"
#include "engine/gui/image_view.h"
#include "engine/gui/layout_animation.h"
#include "engine/render/shader_program.h"
#include "game/entity/collection/vn_collection_entity.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/framework/vn_scene_manager.h"
#include "game/platform/vn_audio_controller.h"
#include "game/scene/base/gacha/vn_base_pub_gacha_layer.h"
#include "game/scene/base/vn_base_scene_view.h"
#include "game/scene/map/vn_map_scene_controller.h"
#include "game/tools/text_format.h"
#include "game/tools/vn_shader_factory.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <algorithm>

namespace velorn {
namespace {

using namespace engine::action;
using engine::Point;
using Throw = VnBasePubGachaLayer::ThrowObject;

// The flight ends at this share of REACH_TIME. Were that 2 seconds, a draw of several would go on
// at 1.94 and a draw of one at 2.1.
constexpr float kThrowEndSeveral = 0.97f;
constexpr float kThrowEndOne = 1.05f;
/// The circles and the background keep this pace from the throw to the end.
constexpr float kThrowSpeed = 0.6f;
// A factor on top of fit_, so the souls shrink to 0.3 of the size that suits this screen.
constexpr float kThrownSoulScale = 0.3f;
constexpr float kZoomSeconds = 1.2f;
constexpr float kZoomMoveSeconds = 1.0f;
/// The souls of a draw of several keep this pace, and the size that the zoom gives them, as they break.
constexpr float kZoomSpeed = 0.5f;
constexpr float kBreakSeconds = 0.2f;
constexpr float kCircleScale = 1.2f;
constexpr float kCircleShare = 0.1f;
constexpr float kSparkleFadeSeconds = 1.0f;
constexpr float kAdviceDelay = 0.5f;
constexpr float kAdviceFade = 1.0f;
/// The card's picture is 640 wide: at this scale it fills the screen's width but for a margin.
constexpr float kAppearScale = 1.0f;
// The white-in rate climbs from 0 to 1 at 0.5 a second, so it takes 2 seconds, and kRarityTextAt
// is passed after about 0.6 of a second.
constexpr float kWhiteInPerSecond = 0.5f;
constexpr float kRarityTextAt = 0.3f;
constexpr int kListBackgroundZ = 30;
constexpr int kOpaque = 255;

// Null is allowed, so a step can pass an animation that a unit or a tier lacks. The armature is
// made visible as well, because hide and hideAndStop leave it invisible.
void show(VnArmature* armature, std::string_view movement)
{
    if (armature) {
        armature->setVisible(true);
        armature->playAnimation(movement);
    }
}

void hide(engine::Node* node)
{
    if (node)
        node->setVisible(false);
}

// Unlike hide, this ends the movement too, so a looping effect does not go on playing unseen.
void hideAndStop(VnArmature* armature)
{
    if (armature) {
        armature->stopAnimation();
        armature->setVisible(false);
    }
}

} // namespace

void VnBasePubGachaLayer::addFlow(std::string name, Flow::Callback init, std::string next, float seconds,
                                  Flow::Update update, Flow::Callback end)
{
    // A step with a time but no update of its own is left when that time is up. With a negative
    // time the update stays empty, and the step goes on when something calls changeFlow.
    if (!update && seconds >= 0)
        update = &VnBasePubGachaLayer::updateTimed;
    flows_[std::move(name)] = {update, init, end, this, std::move(next), seconds};
}

// Builds the table of steps and enters the first one at once. unitCount_ must be set before this,
// since the step after the throw is chosen here and not when the throw ends. Steps refer to each
// other by name, and a name that is not in the table makes changeFlow stay where it is.
void VnBasePubGachaLayer::setupFlowList()
{
    flows_.clear();
    addFlow("initStart", &VnBasePubGachaLayer::initStart, "initThrowSoul");
    // A draw of one has no other souls to clear away, so it goes from the throw straight to the
    // break. With 2 units or more the zoom comes between.
    addFlow("initThrowSoul", &VnBasePubGachaLayer::initThrowSoul, unitCount_ >= 2 ? "initZoomSoul" : "initSoulBreak",
            -1, &VnBasePubGachaLayer::updateThrowSoul, &VnBasePubGachaLayer::endThrowSoul);
    addFlow("initZoomSoul", &VnBasePubGachaLayer::initZoomSoul, "initSoulBreak", ZOOM_BREAK_ELAPSED);
    addFlow("initSoulBreak", &VnBasePubGachaLayer::initSoulBreak, "initSpiral", BREAK_SPIRAL_ELAPSED);
    addFlow("initSpiral", &VnBasePubGachaLayer::initSpiral, "initSquareKira", SPIRAL_SQKIRA_ELAPSED);
    addFlow("initSquareKira", &VnBasePubGachaLayer::initSquareKira, "initFlashEfx", SQKIRA_FLASHEFX_ELAPSED);
    addFlow("initFlashEfx", &VnBasePubGachaLayer::initFlashEfx, "initFlashBelt");
    addFlow("initFlashBelt", &VnBasePubGachaLayer::initFlashBelt, "initLoopFlashBelt");
    addFlow("initLoopFlashBelt", &VnBasePubGachaLayer::initLoopFlashBelt, "initCloseFlash",
            FLASHOPEN_FLASHBELT_ELAPSED);
    // No step names initUpGrade as its next one. The climb is entered by a redirect, from
    // initLoopFlashBelt for the first rise and from initUpGradeEfxLoop for the later ones.
    addFlow("initUpGrade", &VnBasePubGachaLayer::initUpGrade, "initUpGradeQuake", FLASHBELT_UPGRADE1);
    addFlow("initUpGradeQuake", &VnBasePubGachaLayer::initUpGradeQuake, "initUpGradeChange", kQuakeSeconds);
    addFlow("initUpGradeChange", &VnBasePubGachaLayer::initUpGradeChange, "initUpGradeFlashEfx", kChangeSeconds);
    addFlow("initUpGradeFlashEfx", &VnBasePubGachaLayer::initUpGradeFlashEfx, "initUpGradeEfxLoop");
    addFlow("initUpGradeEfxLoop", &VnBasePubGachaLayer::initUpGradeEfxLoop, "initCloseFlash", kLastRarityUpLoopSeconds);
    addFlow("initCloseFlash", &VnBasePubGachaLayer::initCloseFlash, "initEndFlash", kCloseFlashSeconds);
    addFlow("initEndFlash", &VnBasePubGachaLayer::initEndFlash, "initAppearUnit", kEndFlashSeconds);
    addFlow("initAppearUnit", &VnBasePubGachaLayer::initAppearUnit, "initWhiteInUnit", kAppearSeconds);
    addFlow("initWhiteInUnit", &VnBasePubGachaLayer::initWhiteInUnit, "initDetailUnit", -1,
            &VnBasePubGachaLayer::updateWhiteInUnit);
    addFlow("initDetailUnit", &VnBasePubGachaLayer::initDetailUnit, "initCheckLoop");
    addFlow("initCheckLoop", &VnBasePubGachaLayer::initCheckLoop, "initSpiral");
    addFlow("initGotUnitList", &VnBasePubGachaLayer::initGotUnitList, "initEndScene");
    addFlow("initEndScene", &VnBasePubGachaLayer::initEndScene, {});

    current_ = "initStart";
    // A redirect left from an earlier run would send the first step of this one elsewhere.
    redirect_.clear();
    flows_.at(current_).init();
}

void VnBasePubGachaLayer::update(float seconds)
{
    const auto found = flows_.find(current_);
    if (found != flows_.end() && found->second.update)
        (this->*found->second.update)(seconds);
}

void VnBasePubGachaLayer::changeFlow()
{
    const auto found = flows_.find(current_);
    if (found == flows_.end())
        return;
    // The end callback runs before redirect_ is read, so it still has a say in where the chain
    // goes.
    found->second.end();
    // The exchange empties redirect_, so a redirect counts for one change and the next step from
    // the table holds again afterwards.
    std::string next = redirect_.empty() ? found->second.next : std::exchange(redirect_, {});
    const auto following = flows_.find(next);
    // An unknown name leaves current_ as it is. initEndScene names no next step, so the chain
    // comes to rest there.
    if (following == flows_.end())
        return;
    // current_ and timer_ are set before init runs, because init may call changeFlow in turn:
    // initDetailUnit for a known unit leads into initCheckLoop, which leads on again, all inside
    // one call. Nothing may follow init here that counts on this step still being the current one.
    current_ = std::move(next);
    timer_ = 0;
    following->second.init();
}

void VnBasePubGachaLayer::updateTimed(float seconds)
{
    const auto found = flows_.find(current_);
    // The limit is read from the table on each update, so an init can change it, as
    // initUpGradeQuake and initUpGradeEfxLoop do. A limit of 0 still takes one update, and time
    // beyond the limit is not carried over, since changeFlow sets timer_ back to 0.
    timer_ += seconds;
    if (found != flows_.end() && timer_ >= found->second.seconds)
        changeFlow();
}

// Makes a step last as long as an animation. The function in then runs before the change, so it
// can put the armature into its loop while the step is still the current one.
void VnBasePubGachaLayer::whenComplete(VnArmature* armature, std::string step, std::function<void()> then)
{
    // Without an armature no completion would come and the chain would stand still, so the step is
    // passed at once. That can enter the next step before this returns, which is why callers do
    // this last.
    if (!armature) {
        if (then)
            then();
        changeFlow();
        return;
    }
    armature->onComplete = [this, armature, step = std::move(step), then = std::move(then)] {
        armature->onComplete = {};
        // Something else may have moved the chain on while the animation played. A late completion
        // must not cut the new step short.
        if (current_ != step)
            return;
        if (then)
            then();
        changeFlow();
    };
}

// The pointer leads into the tiers of the unit that unit() gives at the moment, so it has to be
// fetched again for the next unit. A step out of range gives null, which initUpGradeFlashEfx uses
// to ask whether there is a higher tier.
VnBasePubGachaLayer::TierFlashes* VnBasePubGachaLayer::tierFlashes(int step)
{
    auto& tiers = unit().tiers;
    return step >= 0 && step < static_cast<int>(tiers.size()) ? &tiers[step] : nullptr;
}

void VnBasePubGachaLayer::keepSound(VnSeId id)
{
    const int handle = playSound(id, true);
    // kNoSound means that there is no handle to stop later, so it stays out of the list.
    if (handle != VnAudioController::kNoSound)
        keptSounds_.push_back(handle);
}

void VnBasePubGachaLayer::stopKeptSounds()
{
    // The list is emptied before the stopping starts, so a call from initEndScene after one from
    // initEndFlash does not stop the same handles twice.
    for (const int handle : std::exchange(keptSounds_, {}))
        VnAudioController::getInstance().stopEffect(handle);
}

// The swipe and the flight.

void VnBasePubGachaLayer::initStart()
{
    timer_ = 0;
    for (const auto* name : {"LabelAdvice1", "LabelAdvice2"}) {
        // One round of the blinking takes 2.5 seconds: half a second of rest, one second out and
        // one second in. It has no end of its own and goes on until initThrowSoul stops it.
        if (Widget* advice = layout_ ? layout_->findOptional(name) : nullptr)
            advice->runAction(forever(sequence({delay(kAdviceDelay), fadeOut(kAdviceFade), fadeIn(kAdviceFade)})));
    }
}

void VnBasePubGachaLayer::initThrowSoul()
{
    for (int i = 0; i < unitCount_; ++i) {
        UnitAnimations& anims = animations_.units[i];
        // The action changes the size alone. The place along the flight is set by updateThrowSoul,
        // so a move action here would fight with it.
        if (anims.soul)
            anims.soul->runAction(scaleTo(Throw::REACH_TIME, fit_ * kThrownSoulScale));
        if (anims.circle) {
            anims.circle->armature().setSpeedScale(kThrowSpeed);
            show(anims.circle, "normal_bg");
        }
    }
    if (animations_.background) {
        animations_.background->armature().setSpeedScale(kThrowSpeed);
        show(animations_.background, "normal_bg");
    }
    for (const auto* name : {"LabelAdvice1", "LabelAdvice2"}) {
        // The blinking repeats forever, so it has to be stopped before closeAdvice plays.
        if (Widget* advice = layout_ ? layout_->findOptional(name) : nullptr)
            advice->stopAllActions();
    }
    gui::LayoutAnimation::play("gachaNormalEffect.qvs", "closeAdvice");
    keepSound(VnSeId::SoulThrow);
}

void VnBasePubGachaLayer::updateThrowSoul(float /*seconds*/)
{
    // Frames, not seconds: the flight has as many steps however long a frame takes.
    timer_ += 1;
    // Dividing the count of updates by FRAME_RATE gives nominal seconds. At a rate of 60 the 30th
    // update stands at t = 0.5, even if it came late.
    const float t = timer_ / Throw::FRAME_RATE;
    for (int i = 0; i < unitCount_; ++i) {
        UnitAnimations& anims = animations_.units[i];
        const Point place = anims.throwObject.update(t);
        if (anims.soul)
            anims.soul->setPosition(place);
    }
    if (t > Throw::REACH_TIME * (unitCount_ > 1 ? kThrowEndSeveral : kThrowEndOne))
        changeFlow();
}

void VnBasePubGachaLayer::initZoomSoul()
{
    const Point centre = size().centre();
    for (int i = 0; i < unitCount_; ++i) {
        UnitAnimations& anims = animations_.units[i];
        if (anims.soul) {
            anims.soul->armature().setSpeedScale(kZoomSpeed);
            anims.soul->playAnimation("wait");
            anims.soul->runAction(scaleTo(kZoomSeconds, fit_ * 0.8f));
        }
        // The first soul takes the middle, and its circle goes to a tenth of the height, the same
        // place and scale that initSpiral gives to a circle.
        if (i == 0) {
            if (anims.soul)
                anims.soul->runAction(moveTo(kZoomMoveSeconds, centre));
            if (anims.circle) {
                anims.circle->runAction(scaleTo(kZoomSeconds, kCircleScale));
                anims.circle->runAction(moveTo(kZoomMoveSeconds, {centre.x, size().height * kCircleShare}));
            }
            continue;
        }
        // The others fly apart, out of the way.
        for (VnArmature* armature : {anims.soul, anims.circle}) {
            if (!armature)
                continue;
            const Point p = armature->position();
            // The target lies three times as far from the centre, on the same side. With the
            // centre at x = 320 and the armature at 220, it is 220 - 100 * 2 = 20, so the distance
            // grows from 100 to 300. The armature stays there, faded out, until initDnaLoop and
            // initSpiral bring it back for its unit's turn.
            armature->runAction(together({fadeOut(kZoomMoveSeconds), moveTo(kZoomMoveSeconds, p - (centre - p) * 2)}));
        }
    }
}

// One unit breaks out of its soul.

void VnBasePubGachaLayer::initSoulBreak()
{
    setSkipButton(true);
    VnArmature* soul = unit().soul;
    if (soul) {
        // Actions of the throw or the zoom may still be running and would pull against the move
        // and the scaling that start here.
        soul->stopAllActions();
        soul->setVisible(true);
        soul->runAction(moveTo(kBreakSeconds, size().centre()));
        soul->runAction(scaleTo(kBreakSeconds, 1));
        soul->playAnimation("clystal_break");
        // The index is compared when the break ends, because initDnaLoop works on whichever unit
        // is current by then. The chain does not wait for this: the step passes by its own time in
        // the table.
        const int index = currentUnit_;
        soul->onComplete = [this, soul, index] {
            soul->onComplete = {};
            if (currentUnit_ == index)
                initDnaLoop();
        };
    }
    playSound(VnSeId::CrystalBreak);
}

// Not a step of the table. The first unit gets here when its break ends, the later ones straight
// from initCheckLoop, without a break.
void VnBasePubGachaLayer::initDnaLoop()
{
    if (skipsEffects())
        return;
    if (VnArmature* soul = unit().soul) {
        soul->stopAllActions();
        // initZoomSoul has sent the souls of later units outwards and faded them, so place and
        // opacity are put back before the loop shows.
        soul->setPosition(size().centre());
        soul->setOpacity(kOpaque);
        show(soul, "dna_loop");
    }
}

void VnBasePubGachaLayer::initSpiral()
{
    timer_ = 0;
    if (skipsEffects())
        return;
    if (VnArmature* circle = unit().circle) {
        // The turns of later units start at this step. Their circles were sent away by
        // initZoomSoul, so the running actions, scale, place and opacity are all set anew.
        circle->stopAllActions();
        circle->setScale(kCircleScale);
        circle->setPosition({size().width / 2, size().height * kCircleShare});
        circle->setOpacity(kOpaque);
        show(circle, "effect_loop");
    }
    show(animations_.spiral, "loop");
    keepSound(VnSeId::GachaSpiralLoop);
}

void VnBasePubGachaLayer::initSquareKira()
{
    timer_ = 0;
    if (skipsEffects())
        return;
    if (VnArmature* sparkle = animations_.sparkle) {
        // The sparkle starts unseen and fades in over a second. initAppearUnit uses the same
        // armature and sets it to full opacity itself, in case this fade was cut short.
        sparkle->setOpacity(0);
        sparkle->runAction(fadeIn(kSparkleFadeSeconds));
        show(sparkle, "magic_square_kira");
    }
}

void VnBasePubGachaLayer::initFlashEfx()
{
    if (skipsEffects())
        return;
    TierFlashes* first = tierFlashes(0);
    VnArmature* effect = first ? first->effect : nullptr;
    show(effect, "dna_efx_in");
    // The opening plays once, then the loop takes over while the chain goes on to the belt. With
    // no first tier the effect is null, and the step is passed at once.
    whenComplete(effect, "initFlashEfx", [effect] { show(effect, "dna_efx_loop"); });
}

void VnBasePubGachaLayer::initFlashBelt()
{
    if (skipsEffects())
        return;
    TierFlashes* first = tierFlashes(0);
    VnArmature* belt = first ? first->belt : nullptr;
    show(belt, "open");
    // The sound starts before whenComplete, which enters the next step at once if there is no
    // belt. It is kept through the climb, until initEndFlash stops it.
    keepSound(VnSeId::ChargeLoop);
    whenComplete(belt, "initFlashBelt");
}

void VnBasePubGachaLayer::initLoopFlashBelt()
{
    timer_ = 0;
    // rarityUpStep_ is the index of the tier being climbed to. With a rarityUpCount of 2 it
    // becomes 1 here and 2 in initUpGradeEfxLoop, and the next time that step is entered it
    // redirects to initCloseFlash. With a count of 0 the climb is left out.
    if (slot().rarityUpCount > rarityUpStep_) {
        ++rarityUpStep_;
        redirect("initUpGrade");
    } else {
        redirect("initCloseFlash");
    }
    // The way on is settled above this test, so the count of climbs is the same whether or not the
    // effects are shown.
    if (skipsEffects())
        return;
    if (TierFlashes* first = tierFlashes(0))
        show(first->belt, "loop");
}

// The climb from one tier to the next.

void VnBasePubGachaLayer::initUpGrade()
{
    timer_ = 0;
    if (skipsEffects())
        return;
    TierFlashes* tier = tierFlashes(rarityUpStep_);
    if (!tier)
        return;
    // The first climb plays on the new tier's own first band. Later climbs stop the first band of
    // the tier below and use the second band of the new one.
    if (rarityUpStep_ == 1) {
        show(tier->bands[0], "change_band_loop01");
    } else if (TierFlashes* before = tierFlashes(rarityUpStep_ - 1)) {
        hideAndStop(before->bands[0]);
        show(tier->bands[1], "change_band_loop02");
    }
}

void VnBasePubGachaLayer::initUpGradeQuake()
{
    timer_ = 0;
    if (skipsEffects())
        return;
    if (rarityUpStep_ >= 2) {
        // The quake belongs to the first climb. A limit of 0 lets updateTimed pass the step on its
        // next update. The table keeps that value, so the line further down sets the full time
        // again for the next unit's first climb.
        flows_.at("initUpGradeQuake").seconds = 0;
        return;
    }
    flows_.at("initUpGradeQuake").seconds = kQuakeSeconds;
    show(animations_.background, "effect_loop_Quake");
    show(unit().circle, "effect_loop_Quake");
    keepSound(VnSeId::QuakeLoop);
}

void VnBasePubGachaLayer::initUpGradeChange()
{
    timer_ = 0;
    if (skipsEffects())
        return;
    if (TierFlashes* tier = tierFlashes(rarityUpStep_))
        show(tier->change, "change");
    playSound(VnSeId::Flash);
}

void VnBasePubGachaLayer::initUpGradeFlashEfx()
{
    if (skipsEffects())
        return;
    TierFlashes* tier = tierFlashes(rarityUpStep_);
    // From here on the new tier takes over from the one below, whose bands, effect and belt are
    // hidden. If either is lacking there is no animation to wait for, so the step is passed at
    // once.
    TierFlashes* before = tierFlashes(rarityUpStep_ - 1);
    if (!tier || !before)
        return changeFlow();
    if (tier->change)
        tier->change->armature().setSpeedScale(1);
    hide(before->bands[0]);
    hide(before->bands[1]);
    hide(tier->bands[0]);
    // The band of the next tier sparkles as this one opens.
    if (TierFlashes* after = tierFlashes(rarityUpStep_ + 1))
        show(after->bands[0], "change_kira");
    else
        show(tier->bands[1], "change_kira");
    hideAndStop(before->effect);
    show(tier->effect, "dna_efx_in");
    hideAndStop(before->belt);
    show(tier->belt, "loop");
    if (rarityUpStep_ == 2)
        show(tier->aura, "change_dna_aura");
    keepSound(VnSeId::AuraLoop);
    VnArmature* effect = tier->effect;
    // No loop is started from here, because initUpGradeEfxLoop does that as its first visible act.
    whenComplete(effect, "initUpGradeFlashEfx");
}

void VnBasePubGachaLayer::initUpGradeEfxLoop()
{
    timer_ = 0;
    const bool more = rarityUpStep_ < slot().rarityUpCount;
    // The step's own limit is rewritten on each entry, since the wait before another climb differs
    // from the wait after the last one.
    flows_.at("initUpGradeEfxLoop").seconds = more ? kRarityUpLoopSeconds : kLastRarityUpLoopSeconds;
    if (more) {
        ++rarityUpStep_;
        redirect("initUpGrade");
    } else {
        redirect("initCloseFlash");
    }
    if (skipsEffects())
        return;
    // rarityUpStep_ may already point at the next tier, while the loop belongs to the one that has
    // just opened. Climbing from 1 to 2, the index is 2 - 1 = 1.
    TierFlashes* tier = tierFlashes(more ? rarityUpStep_ - 1 : rarityUpStep_);
    if (!tier)
        return;
    hideAndStop(tier->change);
    show(tier->effect, "dna_efx_loop");
}

// The unit appears.

void VnBasePubGachaLayer::initCloseFlash()
{
    setSkipButton(false);
    if (skipsAppearance())
        return;
    if (skipping_)
        show(animations_.background, "effect_loop");
    show(unit().closeFlash, "close");
    playSound(VnSeId::Flash);
}

void VnBasePubGachaLayer::initEndFlash()
{
    // The sounds stop before the test below, so the loops end even when the appearance is skipped.
    stopKeptSounds();
    if (skipsAppearance())
        return;
    // The background is hidden but not stopped, and initCheckLoop shows it again for the next
    // unit.
    hide(animations_.background);
    hideAndStop(animations_.spiral);
    hideAndStop(animations_.sparkle);
    UnitAnimations& anims = unit();
    hideAndStop(anims.soul);
    hideAndStop(anims.circle);
    for (const TierFlashes& tier : anims.tiers) {
        for (VnArmature* flash : {tier.effect, tier.belt, tier.change, tier.bands[0], tier.bands[1], tier.aura})
            hideAndStop(flash);
    }
}

void VnBasePubGachaLayer::initAppearUnit()
{
    if (skipsAppearance())
        return;
    if (VnArmature* sparkle = animations_.sparkle) {
        sparkle->stopAllActions();
        sparkle->setOpacity(kOpaque);
        show(sparkle, "chr_kira");
    }
    UnitAnimations& anims = unit();
    if (anims.card) {
        // A new shader is made for each card. whiteIn_ holds on to it, because updateWhiteInUnit
        // has to raise its rate while the card draws with it.
        whiteIn_ = VnShaderFactory::createWhiteInShader();
        anims.card->setShader(whiteIn_.get());
        anims.card->setScale(fit_ * kAppearScale);
        anims.card->setVisible(true);
    }
    if (anims.appearanceBackground)
        anims.appearanceBackground->setVisible(true);
}

void VnBasePubGachaLayer::initWhiteInUnit()
{
    timer_ = 0;
}

void VnBasePubGachaLayer::updateWhiteInUnit(float seconds)
{
    if (skipsAppearance())
        return changeFlow();
    // Two phases share this step: first the rate climbs, a frame of 0.1 seconds adding 0.05, and
    // then timer_ counts the hold. timer_ stands still until the rate is 1.
    if (whiteInRate_ < 1) {
        whiteInRate_ = std::min(whiteInRate_ + seconds * kWhiteInPerSecond, 1.0f);
        if (whiteIn_)
            whiteIn_->setUniform("rate", whiteInRate_);
    } else {
        timer_ += seconds;
        if (timer_ >= kWhiteInHoldSeconds) {
            changeFlow();
            // changeFlow may have run through initDetailUnit and initCheckLoop, so currentUnit_
            // and whiteInRate_ can belong to the next unit by now.
            return;
        }
    }
    // currentUnit_ equals unitCount_ once the last unit is done, so the index is held to the last
    // valid one.
    const auto index = static_cast<std::size_t>(std::min(currentUnit_, unitCount_ - 1));
    if (whiteInRate_ > kRarityTextAt && !appearTextShown_[index]) {
        // The rate stays above the threshold for many frames, and the flag makes the text and its
        // sound start once for the unit.
        appearTextShown_[index] = true;
        show(unit().rarityText, "appear");
        playSound(VnSeId::RarityAppear);
    }
}

void VnBasePubGachaLayer::initDetailUnit()
{
    const int masterId = slot().unitMasterId;
    const auto& found = entity<VnCollectionEntity>().units.entries;
    const bool known = std::ranges::any_of(found, [&](const auto& entry) { return entry.mid == masterId; });
    // The detail opens for a unit that the collection lacks, and once for each id. If a new unit
    // comes twice in a draw, the second one goes straight on.
    if (known || detailedIds_.contains(masterId))
        return changeFlow();
    if (currentUnit_ + 1 >= unitCount_)
        allShown_ = true;
    detailedIds_.insert(masterId);
    openUnitDetail(currentUnit_);
    // If the detail did not open there is nothing to close, so the chain goes on by itself.
    // Otherwise it stays at this step.
    if (!detailOpen_)
        changeFlow();
}

// Clears what the appearance of a finished unit left on the screen. The soul and the circle are
// not touched, since initEndFlash deals with those.
void VnBasePubGachaLayer::hideUnitAssets(int index)
{
    UnitAnimations* anims = animations_.getUnitAnim(index);
    if (!anims)
        return;
    hideAndStop(anims->rarityText);
    hide(anims->appearanceBackground);
    hide(anims->card);
    hideAndStop(anims->closeFlash);
    for (const TierFlashes& tier : anims->tiers) {
        for (VnArmature* flash : {tier.effect, tier.belt, tier.change, tier.bands[0], tier.bands[1], tier.aura})
            hideAndStop(flash);
    }
}

void VnBasePubGachaLayer::initCheckLoop()
{
    timer_ = 0;
    rarityUpStep_ = 0;
    whiteInRate_ = 0;
    // The counter moves before anything below is shown, because unit() and initDnaLoop then work
    // on the new unit. With 3 units it goes to 1 and 2, which lead back to initSpiral, and at 3
    // the list follows.
    ++currentUnit_;
    if (currentUnit_ < unitCount_) {
        appearTextShown_[currentUnit_] = false;
        setSkipButton(true);
        show(animations_.background, "effect_loop");
        hideAndStop(animations_.sparkle);
        hideUnitAssets(currentUnit_ - 1);
        initDnaLoop();
        redirect("initSpiral");
    } else {
        allShown_ = true;
        redirect("initGotUnitList");
    }
    // This step takes no time. Both branches have set a redirect, which this call uses up at once.
    changeFlow();
}

// The end.

void VnBasePubGachaLayer::initGotUnitList()
{
    timer_ = 0;
    // A skip comes here too, and the back key then closes the list as it would after the last unit.
    allShown_ = true;
    setTouchable(panel_, {}, true);
    // A draw of one has no list to show, but the panel above has been made touchable all the same.
    if (unitCount_ <= 1)
        return;
    if (Widget* list = showWidget(layout_, "result_unit_list")) {
        for (int i = 1; i <= kMaxUnits; ++i) {
            Widget* icon = list->findOptional(formatText("unit%d", i));
            // The icons are named from unit1 upwards. In a draw of 3, unit1 to unit3 are shown and
            // the rest are hidden and take no touches.
            showWidget(icon, {}, i <= unitCount_);
            setTouchable(icon, {}, i <= unitCount_);
        }
    }
    if (VnArmature* background = animations_.background) {
        background->stopAllActions();
        background->setZOrder(kListBackgroundZ);
        show(background, "up_bg");
    }
}

void VnBasePubGachaLayer::initEndScene()
{
    // A skip can lead here without passing initEndFlash, so loops may still be playing. They are
    // stopped even if there is no view.
    stopKeptSounds();
    auto* view = getView<VnBaseSceneView>();
    if (!view)
        return;
    auto& selections = entity<VnFllowEntity>();
    selections.rememberNeedUpdateKindSave(NeedUpdateKind::UnitList);
    const auto& tutorial = entity<VnTutorialEntity>();
    // Until the compulsory tutorial is finished the way leads to the map, whatever kind of draw
    // this was.
    if (!tutorial.isFinishedCompulsionTutorial()) {
        view->goToMap();
    } else {
        // The gacha menu clears the flag as it sends its own draw.
        const bool fromTreasure = entity<VnGachaEntity>().getisTreasure();
        openScreen(fromTreasure ? kVnBaseStatus::TreasureList : kVnBaseStatus::GachaMenu);
    }
    VnAudioController::getInstance().playBackgroundMusic(VnBgmId::Title);
}

} // namespace velorn
