// Building the stage of a draw's presentation, its touches and its cards.

#include "game/scene/base/gacha/vn_base_pub_gacha_layer.h"

#include "engine/action/actions.h"
#include "engine/gui/image_view.h"
#include "engine/gui/panel.h"
#include "engine/render/shader_program.h"
#include "engine/render/sprite.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/collection/vn_collection_entity.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/framework/vn_scene_view.h"
#include "game/platform/vn_audio_controller.h"
#include "game/platform/vn_device.h"
#include "game/scene/base/gacha/gacha_rarity.h"
#include "game/tools/text_format.h"
#include "game/tools/vn_rand_tool.h"
#include "game/tools/vn_shader_factory.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/overlay/vn_scene_dialog_layer.h"
#include "game/ui/touch/vn_ui_layer.h"
#include "game/ui/widget/vn_unit_icon_sprite.h"

#include <algorithm>

namespace velorn {
namespace {

using namespace engine::action;
using engine::Point;

constexpr std::string_view kLayout = "BaseLayout/gachaNormalEffect.qvs";
constexpr int kUiTag = 99999;

// Higher values draw in front. The close and change flashes at 28 cover the whole stage, while the
// effect and belt flashes at 16 and 17 stay behind the unit card at 24. Souls and circles have no
// fixed level, as theirs is added to the z order of their slot in the layout.
constexpr int kBackgroundZ = 0;
constexpr int kTrailZ = 15;
constexpr int kEffectFlashZ = 16;
constexpr int kBeltFlashZ = 17;
constexpr int kSpiralZ = 21;
constexpr int kAppearanceZ = 22;
constexpr int kCardZ = 24;
constexpr int kSparkleZ = 25;
constexpr int kRarityTextZ = 26;
constexpr int kHandZ = 27;
constexpr int kTopFlashZ = 28;
constexpr int kSoulAboveSlot = 20;
constexpr int kCircleAboveSlot = 1;

// Souls and circles add the unit's index to their base, so ten circles take 10 to 19 and ten souls
// 20 to 29. Lengthening either range would run into the next one. All trails share the single tag
// 80 and are told apart by their place in the flight's array.
constexpr int kSpiralTag = 40;
constexpr int kSparkleTag = 41;
constexpr int kHandTag = 50;
constexpr int kSoulTag = 20;
constexpr int kCircleTag = 10;
constexpr int kTrailTag = 80;
constexpr int kCardTag = 500;
constexpr int kBackgroundTagBase = 1000;
constexpr int kTextTagBase = 1100;
constexpr int kFlashTagBase = 1200;

constexpr float kSoulStartY = 200;
constexpr float kHandY = 200;
constexpr float kHandSpeed = 0.8f;
constexpr float kOneTargetRise = 80;
// The shares are fractions of the stage's height. On a stage 1000 high the lone unit's circle
// stands at 100, the spiral at 150 and the card at 450; the rarity text, at 900, is further
// multiplied by the width fit.
constexpr float kCircleShare = 0.1f;
constexpr float kSpiralShare = 0.15f;
constexpr float kCardShare = 0.45f;
constexpr float kTextShare = 0.9f;
constexpr float kOneCircleScale = 1.2f;
constexpr float kSlotCircleScale = 0.25f;
constexpr float kSoulScale = 0.8f;
constexpr float kSparkleScale = 0.8f;
constexpr float kCardScale = 0.5f;
constexpr float kLegendTextScale = 0.8f;
constexpr float kTextScale = 0.65f;
constexpr float kCloseFlashSpeed = 1.2f;
constexpr float kChangeFlashSpeed = 0.75f;
constexpr int kLegend = 10;

constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.2f;
constexpr float kPopRest = 0.1f;
constexpr float kPopSettle = 0.05f;

constexpr engine::Color kCardGround{0x2B, 0x1D, 0x16};

constexpr int kRollRange = 100;
// Events numbered above this are ignored by the swipe before it looks at the sender's touch
// points.
constexpr int kHighestTouchEvent = 3;

} // namespace

// Everything that loops over units relies on this bound: twelve results give 10, and an empty draw
// gives 0, which start() turns into a direct move to the end.
int VnBasePubGachaLayer::presentedCount(const VnGachaEntity& gacha)
{
    // The answer decides how many units there are; the stage has ten places.
    return static_cast<int>(std::min<std::size_t>(gacha.drawResults.size(), kMaxUnits));
}

VnBasePubGachaLayer::UnitAnimations* VnBasePubGachaLayer::GachaAnimations::getUnitAnim(int index)
{
    // The limit is the number of units drawn, not the size of the array, so with three units index
    // 3 gives null although a blank entry exists there.
    return index >= 0 && index < count ? &units[index] : nullptr;
}

void VnBasePubGachaLayer::onEnter()
{
    VnHubLayer::onEnter();
    VnGameManager::getInstance().purgeUnusedResourceCache();
    entity<VnFllowEntity>().load();
    auto& gacha = entity<VnGachaEntity>();
    unitCount_ = presentedCount(gacha);
    paid_ = gacha.paid;
    // The width fit has to be known before buildStage(), which scales nearly every armature by it;
    // the unit count and the paid flag are read first for the same reason.
    fit_ = VnDevice::getScreenScaleWidthFit();

    // buildStage() adds the layout to this touch layer, so the layer must exist by then.
    ui_ = VnUILayer::createIn(*this, kUiTag);
    ui_->setTag(kUiTag);
    firstDetailCommand_ = makeCommand([this] { cbFirstUnitDetail(); });
    resultDetailCommand_ = makeCommand([this] { cbResultUnitDetail(); });
    buildStage();

    VnAudioController::getInstance().stopBackgroundMusic();
    // The steps are set up once the stage stands, and updates are scheduled last, so no frame can
    // reach a half-built chain.
    setupFlowList();
    scheduleUpdate();
}

void VnBasePubGachaLayer::onExit()
{
    // Kept sounds loop until they are stopped, so removing the nodes alone would not be enough to
    // silence them.
    stopKeptSounds();
    unscheduleUpdate();
    if (ui_)
        ui_->removeAllChildren();
    removeAllChildren();
    VnHubLayer::onExit();
    // The purge comes after the children are removed, so that resources held by them alone can
    // count as unused.
    VnGameManager::getInstance().purgeUnusedResourceCache();
}

void VnBasePubGachaLayer::buildStage()
{
    const engine::Size area = size();
    const float w = area.width;
    const float h = area.height;

    animations_.background = addArmature("gacha_bg", {}, kBackgroundZ);
    if (VnArmature* background = animations_.background) {
        background->setVisible(true);
        background->setScale(fit_);
        background->playAnimation("up_bg");
    }
    animations_.spiral = addArmature("gacha_spiral", {w / 2, h * kSpiralShare}, kSpiralZ, kSpiralTag);
    if (animations_.spiral)
        animations_.spiral->setScale(1, fit_);
    animations_.sparkle = addArmature("gacha_common_kira", area.centre(), kSparkleZ, kSparkleTag);
    if (animations_.sparkle)
        animations_.sparkle->setScale(kSparkleScale, fit_ * kSparkleScale);
    animations_.hand = addArmature("gacha_hand", {w / 2, kHandY}, kHandZ, kHandTag);
    if (VnArmature* hand = animations_.hand) {
        hand->armature().setSpeedScale(kHandSpeed);
        // The hand's animation is restarted from its own completion, which makes the hint repeat
        // until endAnimHand() finds that the swipe is done.
        hand->onComplete = [this] { endAnimHand(); };
    }

    layout_ = VnSnapTool::snap(ui_->addLayout(kLayout), VnSnapTool::PLACE::BottomCentre);
    if (layout_) {
        layout_->setZOrder(kUiTag);
        layout_->setTag(kUiTag);
    }
    panel_ =
        onTouch(layout_, "gachaPanel", [this](Widget* sender, gui::Event event) { backButtonEvent(sender, event); });
    // The full-screen panel starts deaf, or a tap during the show would run backButtonEvent() and
    // push the chain on. keyBackClicked() reads the same flag to learn whether the result is
    // waiting for a tap.
    setTouchable(panel_, {}, false);
    // The bases only give the souls their places.
    hideWidget(layout_, "one_unit_base");
    hideWidget(layout_, "multi_unit_base");
    hideWidget(layout_, "result_unit_list");
    skipButton_ =
        onTouch(layout_, "skipButton", [this](Widget* sender, gui::Event event) { skipButtonEvent(sender, event); });
    if (skipButton_) {
        setSkipButton(false);
        skipButton_->setY(h - skipButton_->size().height);
    }
    board_ = onTouch(layout_, "swipeBoard", [this](Widget* sender, gui::Event event) { swipeEvent(sender, event); });

    // The generator is prepared before the units are built, because each unit rolls for the tiers
    // of its teaser.
    VnRandTool::initRandom();
    animations_.count = unitCount_;
    for (int i = 0; i < unitCount_; ++i)
        buildUnit(i, {w / 2, kSoulStartY});
}

// Creates everything one unit will need, with all but the soul and its circle hidden, so that the
// steps only have to show and play it. The index must be below unitCount_, as the drawn result is
// dereferenced at once and the slot is taken without a range check.
void VnBasePubGachaLayer::buildUnit(int index, Point soulStart)
{
    const engine::Size area = size();
    const float w = area.width;
    const float h = area.height;
    const VnGachaEntity::ResultUnits& drawn = *entity<VnGachaEntity>().getMasterIdFromResult(index);
    Slot& slot = slots_[index];
    slot.unitMasterId = drawn.unitMasterId;
    slot.unitId = drawn.unitId;
    slot.master = VnDigUnitEntity::getUnitMasterFromId(drawn.unitMasterId);
    const int rarity = static_cast<int>(slot.master.rare);

    UnitAnimations& anims = animations_.units[index];
    // The layout counts its slots from 1, so index 0 looks for "soul1". Its z order keeps the
    // slots' own overlap: a slot at z 3 puts the soul at 23 and the circle at 4.
    Widget* slotWidget = layout_ ? layout_->findOptional(formatText("soul%d", index + 1)) : nullptr;
    const int slotZ = slotWidget ? slotWidget->zOrder() : 0;

    anims.soul = addArmature(paid_ ? "gacha_common_charge" : "gacha_common_free", soulStart, slotZ + kSoulAboveSlot,
                             kSoulTag + index);
    if (anims.soul) {
        anims.soul->setVisible(true);
        anims.soul->setScale(fit_ * kSoulScale);
        anims.soul->playAnimation("wait");
    }

    // A lone unit flies to a point 80 above the middle, so y is 580 on a stage 1000 high. With
    // several units the slot's position is relative to the multi-unit base, hence the sum. If
    // either widget is absent, the lone unit's target stays in use.
    Point target{w / 2, h / 2 + kOneTargetRise};
    Widget* multiBase = layout_ ? layout_->findOptional("multi_unit_base") : nullptr;
    if (unitCount_ > 1 && multiBase && slotWidget)
        target = multiBase->position() + slotWidget->position();
    const bool one = unitCount_ == 1;
    anims.circle =
        addArmature(paid_ ? "gacha_circle_pay" : "gacha_circle", one ? Point{w / 2, h * kCircleShare} : target,
                    slotZ + kCircleAboveSlot, kCircleTag + index);
    if (anims.circle) {
        anims.circle->setVisible(true);
        // With several units the circle follows its slot's size: a slot scaled to 0.8 gives 0.8 *
        // 0.25 = 0.2.
        anims.circle->setScale(one ? kOneCircleScale : (slotWidget ? slotWidget->scaleX() : 1) * kSlotCircleScale);
    }
    // The flight starts from where the soul is now, so the soul must already be placed. Without a
    // soul setParam() returns early and the flight keeps its zero velocity.
    anims.throwObject.setParam(target, anims.soul);
    for (VnArmature*& trail : anims.throwObject.trails) {
        trail = addArmature("synth_kira", {}, kTrailZ, kTrailTag);
        if (trail)
            trail->setScale(fit_);
    }

    anims.card = VnWidgetFactory::createUnitCardImage(slot.unitMasterId);
    if (anims.card) {
        anims.card->setPosition({w / 2, h * kCardShare});
        anims.card->setVisible(false);
        anims.card->setScale(fit_ * kCardScale);
        anims.card->setTag(kCardTag + index);
        addChild(anims.card, kCardZ);
    }
    // Units of one tier receive the same picture, so hiding or moving it for one unit affects the
    // others of that tier.
    anims.appearanceBackground = createBackGroundUnitImage(rarity, index);
    slot.backgroundTag = anims.appearanceBackground ? anims.appearanceBackground->tag() : 0;
    anims.rarityText = createTextAnimationImage(rarity);
    // This text is shared by the tier too. Setting it up again for a second unit does no harm,
    // since the same rarity gives the same values.
    if (anims.rarityText) {
        anims.rarityText->setPosition({w / 2, h * kTextShare * fit_});
        anims.rarityText->setScale(fit_ * (rarity == kLegend ? kLegendTextScale : kTextScale));
    }
    // Unlike the background and the text, each flash is a new armature that belongs to this unit
    // alone, so its speed can be set freely.
    anims.closeFlash = createFlashAnimationImage(rarity);
    if (anims.closeFlash) {
        anims.closeFlash->armature().setSpeedScale(kCloseFlashSpeed);
        addChild(anims.closeFlash, kTopFlashZ);
    }

    const std::vector<int> tiers = gacha_rarity::shownTiers(rarity, paid_, VnRandTool::makeRandom() % kRollRange);
    // The list includes the tier the teaser starts on, so three tiers mean two climbs.
    slot.rarityUpCount = static_cast<int>(tiers.size()) - 1;
    for (std::size_t k = 0; k < tiers.size(); ++k) {
        // Later tiers carry more flashes: the first has an effect and a belt, the second adds a
        // change and two bands, the third also an aura. A climb through three tiers thus creates 2
        // + 5 + 6 = 13 armatures.
        TierFlashes flashes{.rarity = tiers[k]};
        const auto add = [&](int z) {
            VnArmature* flash = createFlashAnimationImage(tiers[k]);
            if (flash)
                addChild(flash, z);
            return flash;
        };
        flashes.effect = add(kEffectFlashZ);
        flashes.belt = add(kBeltFlashZ);
        if (k >= 1) {
            flashes.change = add(kTopFlashZ);
            if (flashes.change)
                flashes.change->armature().setSpeedScale(kChangeFlashSpeed);
            flashes.bands = {add(kBeltFlashZ), add(kBeltFlashZ)};
        }
        if (k == 2)
            flashes.aura = add(kBeltFlashZ);
        anims.tiers.push_back(flashes);
    }

    Widget* list = layout_ ? layout_->findOptional("result_unit_list") : nullptr;
    if (Widget* icon = list ? list->findOptional(formatText("unit%d", index + 1)) : nullptr) {
        // Whatever the layout has put inside the icon goes first, so that the unit's sprite is its
        // only child.
        icon->removeAllChildren();
        if (engine::Sprite* sprite = VnWidgetFactory::createUnitIconSprite(slot.unitMasterId)) {
            // An image's children are placed about its middle.
            sprite->setAnchor({0.5f, 0.5f});
            sprite->setPosition({});
            // The shorter side decides the scale, so the square sprite stays within the icon: one
            // of 90 by 120 gives 90 / kSide.
            sprite->setScale(std::min(icon->size().width, icon->size().height) / VnUnitIconSprite::kSide);
            icon->addChild(sprite);
        }
        // unitTapEvent() reads this tag back as the unit's index, so it must not be used for
        // anything else.
        icon->setTag(index);
        onTouch(icon, {}, [this](Widget* sender, gui::Event event) { unitTapEvent(sender, event); });
        setTouchable(icon, {}, false);
    }
}

// Answers null when the armature cannot be created, which is why callers test the result before
// using it. What it does create is hidden and already a child of this layer, so a caller must show
// it and must not add it again.
VnArmature* VnBasePubGachaLayer::addArmature(std::string_view name, Point position, int z, int tag)
{
    VnArmature* armature = VnArmature::createScreenAnimation(name);
    if (!armature)
        return nullptr;
    armature->setVisible(false);
    armature->setPosition(position);
    armature->setTag(tag);
    addChild(armature, z);
    return armature;
}

Widget* VnBasePubGachaLayer::createBackGroundUnitImage(int rarity, int /*index*/)
{
    // A rarity without a tier has no background, and the slot then records tag 0. The tier's
    // rarity also indexes arrays of eleven, so it has to lie between 0 and 10.
    const gacha_rarity::Tier* tier = gacha_rarity::tierOf(rarity);
    if (!tier)
        return nullptr;
    // One picture for each tier, shared by its units.
    if (backgroundCreated_[tier->rarity])
        return backgrounds_[tier->rarity];
    backgroundCreated_[tier->rarity] = true;
    auto* image = engine::make<gui::ImageView>(gacha_rarity::appearanceBackground(rarity));
    VnSnapTool::adjustScreen(image);
    image->setPosition(size().centre());
    image->setVisible(false);
    image->setTag(kBackgroundTagBase + tier->offset);
    if (!childByTag(image->tag()))
        addChild(image, kAppearanceZ);
    return backgrounds_[tier->rarity] = image;
}

VnArmature* VnBasePubGachaLayer::createTextAnimationImage(int rarity)
{
    const gacha_rarity::Tier* tier = gacha_rarity::tierOf(rarity);
    if (!tier)
        return nullptr;
    if (textCreated_[tier->rarity])
        return rarityTexts_[tier->rarity];
    // The flag is set before the armature is made and is kept apart from the pointer, so a failed
    // creation is not tried again: later units of the tier get the stored null.
    textCreated_[tier->rarity] = true;
    VnArmature* text = VnArmature::createScreenAnimation(gacha_rarity::textArmature(rarity, paid_));
    if (text) {
        text->setVisible(false);
        text->setTag(kTextTagBase + tier->offset);
        if (!childByTag(text->tag()))
            addChild(text, kRarityTextZ);
    }
    return rarityTexts_[tier->rarity] = text;
}

// The new flash has no parent yet. The caller adds it, because the same kind of flash is used at
// different z levels.
VnArmature* VnBasePubGachaLayer::createFlashAnimationImage(int rarity)
{
    const gacha_rarity::Tier* tier = gacha_rarity::tierOf(rarity);
    VnArmature* flash = tier ? VnArmature::createScreenAnimation(gacha_rarity::flashArmature(rarity)) : nullptr;
    if (flash) {
        flash->setTag(kFlashTagBase + tier->offset);
        flash->setPosition(size().centre());
        flash->setScale(fit_);
        flash->setVisible(false);
    }
    return flash;
}

// Prepares velocities in points per frame, not per second. The flight has 1.2 * 60 = 72 steps.
void VnBasePubGachaLayer::ThrowObject::setParam(Point destination, engine::Node* armature)
{
    if (!armature)
        return;
    target = destination;
    position = start = armature->position();
    const auto n = static_cast<float>(steps);
    velocity.x = (target.x - position.x) / n;
    // The upward speed is the height shared out over the steps, plus half of what gravity takes
    // away during the flight. Gravity takes 2.5 * 0.5 = 1.25 a frame, so a target 360 higher gives
    // 360 / 72 + 0.5 * 72 * 1.25 = 5 + 45 = 50.
    velocity.y = (target.y - position.y + n * 0.5f * n * GRAVITY * DIFFERENTIAL) / n;
    tag = armature->tag();
}

// Must be called once for each frame, since the position advances by one step whatever the time
// passed; `t` only shrinks the trail.
Point VnBasePubGachaLayer::ThrowObject::update(float t)
{
    velocity.y -= GRAVITY * DIFFERENTIAL;
    position = position + velocity;
    ++frames;
    if (VnArmature* trail = trails[trailIndex]) {
        const auto offset = static_cast<float>(VnRandTool::makeRandom() % 50 - 25);
        // The twenty trail sparkles are used in turn, so at 60 frames a second one comes round
        // again after a third of a second. Its fade of half a second is then still running and
        // would fight with the new position and scale.
        trail->stopAllActions();
        trail->setPosition({position.x + offset, position.y});
        // Sparkles get smaller along the way: 0.7 at 0.5 seconds, and zero from 1.2 seconds on,
        // where the clamp prevents a negative scale.
        trail->setScale(std::max(REACH_TIME - t, 0.0f));
        trail->setVisible(true);
        trail->playAnimation("loop");
        // The sparkle drifts against the vertical movement, downwards while the soul rises and
        // upwards while it falls, and twice as far sideways as it was set off.
        trail->runAction(
            together({scaleTo(0.5f, 0), moveTo(0.5f, {position.x + offset * 2, position.y - 1.2f * velocity.y})}));
    }
    trailIndex = (trailIndex + 1) % kTrailCount;
    return position;
}

void VnBasePubGachaLayer::start()
{
    VnHubLayer::start();
    // A draw that brought nothing has nothing to show.
    if (unitCount_ == 0 && current_ == "initStart") {
        // The redirect has to be set before changeFlow(), which would otherwise take the current
        // step's own successor.
        redirect("initEndScene");
        changeFlow();
        return;
    }
    if (VnArmature* hand = animations_.hand; hand && !hand_.done && current_ == "initStart") {
        hand->setVisible(true);
        hand->playAnimation("gacha_hand");
        hand_.countPlay();
    }
}

// A swipe can be accepted while the finger still moves or when it lifts. `done` keeps it to one
// acceptance, so the lift that follows an accepted move is ignored.
void VnBasePubGachaLayer::swipeEvent(Widget* sender, gui::Event event)
{
    if (swipe_.done || static_cast<int>(event) > kHighestTouchEvent || !sender)
        return;
    const auto accept = [this] {
        // Both flags are set and the board is switched off before the chain moves, so neither
        // another touch nor the hand's completion can act on the finished swipe.
        swipe_.done = true;
        setTouchable(board_, {}, false);
        hand_.done = true;
        changeFlow();
    };
    switch (event) {
    case gui::Event::Began:
        swipe_.start = sender->touchStart();
        swipe_.moves = 0;
        if (animations_.hand)
            animations_.hand->setVisible(false);
        break;
    case gui::Event::Moved:
        swipe_.move = sender->touchMove();
        // The distance is tested before this move is counted, so the 21st move event is the last
        // that can succeed. From a start at y 200 the finger must get above 300; exactly 300 is
        // not enough.
        if (swipe_.accepts(swipe_.move))
            accept();
        swipe_.moves += 1;
        break;
    case gui::Event::Ended:
    case gui::Event::Cancelled:
        swipe_.end = sender->touchEnd();
        if (swipe_.accepts(swipe_.end)) {
            if (animations_.hand)
                animations_.hand->runAction(fadeIn(0.5f));
            accept();
        } else {
            // Began hid the hand, so a swipe that was too short or too slow has to bring the hint
            // back.
            replayHand();
        }
        break;
    default: break;
    }
}

// Starts the hint from its beginning. As the hint is set to be infinite, the play count does not
// limit it; only `done` does.
void VnBasePubGachaLayer::replayHand()
{
    VnArmature* hand = animations_.hand;
    if (!hand)
        return;
    hand->setVisible(true);
    hand->stopAnimation();
    if (hand_.checkNeedPlay()) {
        hand->playAnimation("gacha_hand");
        hand_.countPlay();
    }
}

// Runs at the end of each pass of the hand. Once the swipe is done it hides the hand instead of
// starting another pass.
void VnBasePubGachaLayer::endAnimHand()
{
    VnArmature* hand = animations_.hand;
    if (!hand)
        return;
    hand->stopAnimation();
    if (hand_.checkNeedPlay()) {
        hand->playAnimation("gacha_hand");
        hand_.countPlay();
    } else {
        hand->setVisible(false);
    }
}

// Visibility and touch must change together: keyBackClicked() goes by the first and
// skipButtonEvent() by the second. Were the button visible but deaf, the key would be marked as
// being handled and nothing would release it.
void VnBasePubGachaLayer::setSkipButton(bool shown)
{
    showWidget(skipButton_, {}, shown);
    setTouchable(skipButton_, {}, shown);
}

void VnBasePubGachaLayer::skipButtonEvent(Widget* sender, gui::Event event)
{
    if (event != gui::Event::Ended || !sender || !sender->isTouchEnabled() || allShown_)
        return;
    setSkipButton(false);
    setHandlingBackKey(false);
    // Set before the step changes, so that a step begun from here already finds the skip in force.
    skipping_ = true;
    if (unitCount_ == 1) {
        // A lone unit still closes with its flash, and a skip during that step must not start it a
        // second time.
        if (current_ != "initCloseFlash") {
            redirect("initCloseFlash");
            changeFlow();
        }
    } else {
        // Marks all units as done. With ten units this is 10, one past the last index; unit() and
        // slot() clamp it to 9, and backButtonEvent() then chooses the end.
        currentUnit_ = unitCount_;
        redirect("initGotUnitList");
        changeFlow();
    }
    stopKeptSounds();
}

// The sender is ignored because the back key and the closing of a card call this with null.
void VnBasePubGachaLayer::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event != gui::Event::Ended)
        return;
    setHandlingBackKey(false);
    // The panel goes deaf before the chain moves, so that a second tap cannot move it twice.
    setTouchable(panel_, {}, false);
    redirect(currentUnit_ < unitCount_ ? "initCheckLoop" : "initEndScene");
    changeFlow();
}

void VnBasePubGachaLayer::keyBackClicked()
{
    // The tutorial's first draw is skipped as any other.
    if (!ui_ || !isRunning() || !hasEntered() || isHandlingBackKey() || !isStarted())
        return;
    // Blocks further presses until the called handler clears the flag, as cbFirstUnitDetail(),
    // backButtonEvent() and skipButtonEvent() each do.
    setHandlingBackKey(true);
    // An open card comes first, because with a single unit it can be open while allShown_ is
    // already true.
    if (detailOpen_) {
        cbFirstUnitDetail();
    } else if (allShown_) {
        // Only once the list or the last unit waits for its tap.
        if (panel_ && panel_->isTouchEnabled())
            backButtonEvent(nullptr, gui::Event::Ended);
        else
            setHandlingBackKey(false);
    } else if (skipButton_ && skipButton_->isVisible()) {
        skipButtonEvent(skipButton_, gui::Event::Ended);
    } else {
        // A key that had nothing to do must not leave the key deaf until the player next taps.
        setHandlingBackKey(false);
    }
}

void VnBasePubGachaLayer::unitTapEvent(Widget* sender, gui::Event event)
{
    if (event == gui::Event::Ended && sender && !detailOpen_)
        openUnitDetail(sender->tag());
}

void VnBasePubGachaLayer::openUnitDetail(int index)
{
    UnitAnimations* anims = animations_.getUnitAnim(index);
    if (!anims)
        return;
    createUnitDetail(index, anims->detail);
    Widget* card = anims->detail.card;
    if (!card)
        return;
    // The card is created at scale 0 and pops up: to 1.2 in 0.2 seconds, a rest of 0.1, then back
    // to 1 in 0.05, 0.35 seconds in all.
    card->runAction(sequence({scaleTo(kPopSeconds, kPopScale), delay(kPopRest), scaleTo(kPopSettle, 1)}));
    if (!anims->detail.backButton)
        return;
    // Set only once the card has a back button and will really open; from here on taps on the
    // icons are ignored, so a second card cannot open over it.
    detailOpen_ = true;
    // toggleViewEvent() finds the widgets of the open card through this index.
    detailUnit_ = index;
    VnSceneView* view = getView();
    view->openDialogWithWidget(firstDetailCommand_, card, anims->detail.backButton, nullptr);
    if (VnSceneDialogLayer* dialogs = view->getDialogLayer()) {
        dialogs->addEnableWidget(anims->detail.closeButton);
        dialogs->addEnableWidget(anims->detail.openButton);
        dialogs->addEnableWidget(card->findOptional("unitDetailUnitIllust_1"));
    }
}

Widget* VnBasePubGachaLayer::createUnitDetailEntryWidget(const VnDigUnitEntity::Unit& master)
{
    return VnWidgetFactory::createUnitDetailEntryWidget(master);
}

// Builds a new card at each call and overwrites the unit's earlier pointers. The card has no
// parent and scale 0, so the caller has to show it and let it grow.
void VnBasePubGachaLayer::createUnitDetail(int index, UnitDetailWidgets& widgets)
{
    const Slot& drawn = slots_.at(index);
    const engine::Size area = size();
    auto* card = engine::make<gui::Panel>();
    card->setSize(area);
    card->setAnchor({0.5f, 0.5f});
    card->setScale(0);
    // A page of its own: the stage is not to show through below the picture.
    card->setBackgroundColor(kCardGround);

    Widget* entry = createUnitDetailEntryWidget(drawn.master);
    const auto& units = entity<VnDigUnitEntity>();
    Widget* detail = VnWidgetFactory::createUnitDetailWidget(units.getUnitWithId(drawn.unitId), true);
    VnSnapTool::snap(detail, VnSnapTool::PLACE::BottomCentre);
    if (entry)
        card->addChild(entry);
    if (detail)
        card->addChild(detail);

    // Assigning the whole struct also sets the three buttons to null, so none still points into an
    // earlier card before the lines below look them up.
    widgets = {.card = card, .entryWidget = entry, .detailWidget = detail};
    Widget* entryPanel = entry ? entry->findOptional("entryPanel") : nullptr;
    const auto toggle = [this](Widget* sender, gui::Event event) { toggleViewEvent(sender, event); };
    widgets.openButton = onTouch(entryPanel, "openButton", toggle);
    // The card opens with its figures showing, so the button that brings them back starts hidden
    // and deaf while the close button is ready.
    setTouchable(hideWidget(widgets.openButton, {}), {}, false);
    widgets.closeButton = onTouch(entryPanel, "closeButton", toggle);
    widgets.backButton = entryPanel ? entryPanel->findOptional("backButton") : nullptr;
    disableWidget(detail, "changeButton");
    onTouch(entry, "unitDetailUnitIllust_1", toggle);
}

void VnBasePubGachaLayer::toggleViewEvent(Widget* /*sender*/, gui::Event event)
{
    VnSceneDialogLayer* dialogs = getView()->getDialogLayer();
    if (!dialogs)
        return;
    switch (event) {
    case gui::Event::Began: dialogs->changeEnableWidgets(false); break;
    case gui::Event::Cancelled: dialogs->changeEnableWidgets(true); break;
    case gui::Event::Ended: {
        // The dialog's widgets are enabled again before the page changes, so that the
        // setTouchable() calls below have the last word on the two buttons.
        dialogs->changeEnableWidgets(true);
        UnitDetailWidgets& card = animations_.units.at(detailUnit_).detail;
        // The picture stays; its figures come and go.
        const bool figuresShown = card.detailWidget && !card.detailWidget->isVisible();
        showWidget(card.detailWidget, {}, figuresShown);
        disableWidget(card.detailWidget, "changeButton");
        // Exactly one of the two buttons answers at a time: the open button while the figures are
        // hidden, the close button while they show.
        setTouchable(showWidget(card.openButton, {}, !figuresShown), {}, !figuresShown);
        setTouchable(showWidget(card.closeButton, {}, figuresShown), {}, figuresShown);
        break;
    }
    default: break;
    }
}

// Serves the dialog's command as well as the back key. What follows depends on where the card was
// opened; over the result list of several units it simply closes.
void VnBasePubGachaLayer::cbFirstUnitDetail()
{
    detailOpen_ = false;
    setHandlingBackKey(false);
    if (VnSceneDialogLayer* dialogs = getView()->getDialogLayer(); dialogs && dialogs->isVisible()) {
        dialogs->cleanupDialog();
        dialogs->closeUILayer(false);
    }
    if (allShown_ && unitCount_ == 1) {
        // Counting the lone unit as done takes currentUnit_ from 0 to 1, so backButtonEvent()
        // finds 1 < 1 false and goes to the end instead of the next unit.
        ++currentUnit_;
        backButtonEvent(nullptr, gui::Event::Ended);
    } else if (currentUnit_ < unitCount_ && current_ == "initDetailUnit") {
        changeFlow();
    }
}

} // namespace velorn
