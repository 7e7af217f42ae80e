/*
 * Plays the commemoration battle, then shows the reward card and hands control back to the scene
 * underneath. Either the battle's end, after a delay, or the skip button leads to resultBonus(),
 * which disables the button and builds the card. The card's button marks the bonus as seen,
 * removes the card and, after another delay, calls goEnd(). The calendar is copied into the layer
 * on entry, because both the battle and the card take their rewards from it.
 */
#include "game/scene/title/vn_commemorate_bonus_scene_layer.h"

#include "engine/gui/button.h"
#include "engine/render/color_layer.h"
#include "engine/render/sprite.h"
#include "game/entity/user/vn_login_bonus_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/platform/vn_device.h"
#include "game/scene/map/vn_map_scene_layer.h"
#include "game/scene/title/vn_title_scene_model.h"
#include "game/scene/title/vn_title_scene_view.h"
#include "game/tools/messages.h"
#include "game/ui/armature/vn_login_bonus_armature.h"
#include "game/ui/overlay/vn_status_scene_layer.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <algorithm>

namespace velorn {
namespace {

constexpr int kVeilOpacity = 136;
constexpr int kRootZ = 1;
constexpr int kSkipPriority = -50000;
/// From the screen's left and top edge.
constexpr engine::Point kSkipMargin{20, 120};
constexpr float kHeadlineScale = 2;

constexpr std::string_view kResultTimer = "result";
constexpr float kResultDelaySeconds = 1.2f;
constexpr float kEndDelaySeconds = 0.5f;

} // namespace

void VnCommemorateBonusSceneLayer::onEnter()
{
    addChild(engine::make<engine::ColorLayer>(engine::kBlack.withAlpha(kVeilOpacity)));
    calendar_ = BonusCalendar(entity<VnLoginBonusEntity>().commemorationCalendar,
                              entity<VnUserEntity>().commemorationBonus.day);
    battle_ = VnLoginBonusArmature::create();
    // Without a battle there is no completion callback, and the skip button is then what leads on
    // to the card.
    if (battle_) {
        if (const Reward* reward = calendar_.firstRewardOf(calendar_.dayIndex()))
            battle_->reward = *reward;
        // Set before play(), so that the callback is in place when the battle ends.
        battle_->onComplete = [this] { onCompleteAnim(); };
        addChild(battle_);
        battle_->play();
    }
    setupSkipLayer();
}

void VnCommemorateBonusSceneLayer::setupSkipLayer()
{
    // The title scene keeps its status bar, which the button stays clear of.
    const VnStatusSceneLayer* statusBar = getView()->getStatusLayer();
    const float barHeight = statusBar && statusBar->isVisible() ? statusBar->getStatusHeight() : 0;
    // Keeps the button at least 120 below the top edge, or 20 below the status bar if that is
    // lower: a bar of 90 gives 120, a bar of 130 gives 150.
    const float top = VnDevice::getVisibleSize().height - std::max(kSkipMargin.y, barHeight + kSkipMargin.x);

    auto* button = engine::make<gui::Button>();
    button->setName("skipButton");
    button->setPictures("BaseLayout/texture/common_btn_skip.qvp");
    button->setAnchor({});
    // The anchor is zero, so the button's height is taken off to make its upper edge meet top.
    button->setPosition({kSkipMargin.x, top - button->size().height});
    skipButton_ = onRelease(button, {}, [this] { onSkipButtonEvent(); });

    VnUILayer* root = VnUILayer::createIn(*this, kRootZ);
    root->setTouchPriority(kSkipPriority);
    root->addWidget(button);
}

void VnCommemorateBonusSceneLayer::onCompleteAnim()
{
    scheduleOnce(kResultTimer, kResultDelaySeconds, [this] { resultBonus(); });
}

void VnCommemorateBonusSceneLayer::onSkipButtonEvent()
{
    // The finger may have been on the button when the card came.
    if (!skipButton_->isEnabled())
        return;
    // If the battle has already ended, its timer is still pending and would open a second card.
    unschedule(kResultTimer);
    resultBonus();
    if (battle_)
        battle_->stopAnimation();
}

void VnCommemorateBonusSceneLayer::resultBonus()
{
    // Disabled before the card is built, so that a late skip returns early in onSkipButtonEvent().
    skipButton_->setEnabled(false);
    setupWithInBonusUI();
}

void VnCommemorateBonusSceneLayer::setupWithInBonusUI()
{
    auto* card = engine::make<BonusCard>(
        calendar_, 1, message("DAILY_BONUS_OPEN_COMMEMO", calendar_.finalRewardLines()), [this] { onRewardNext(); });
    setPicture(card, "Image_Info", "title/texture/login_item_bonus_02.qvp");
    hideWidget(card, "titleBase");
    if (engine::Sprite* headline = engine::Sprite::create("screen_anim/login_bonus_battle_anm/login_bonus_txt.qvp")) {
        headline->setPosition({card->size().width / 2, card->size().height - headline->size().height + 4});
        headline->setScale(kHeadlineScale);
        card->addChild(headline);
    }
    // The card gets a layer of its own, kept in cardRoot_ so that onRewardNext() can remove it
    // whole.
    cardRoot_ = VnUILayer::createIn(*this, kRootZ);
    cardRoot_->addWidget(card);
}

void VnCommemorateBonusSceneLayer::onRewardNext()
{
    // Must come before the request, because it sets which bonus the request reports. The model is
    // a title model just in the title scene; in another scene no read is requested from here.
    markBonusSeen(entity<VnUserEntity>(), LoginBonusKind::Commemoration);
    if (auto* title = model<VnTitleSceneModel>())
        title->requestLoginBonusRead();
    removeChild(std::exchange(cardRoot_, nullptr));
    scheduleOnce("end", kEndDelaySeconds, [this] { goEnd(); });
}

void VnCommemorateBonusSceneLayer::goEnd()
{
    // The title view is tried first, then a parent that is the map layer. With neither, nothing
    // further happens.
    if (auto* title = getView<VnTitleSceneView>())
        title->goDailyBonusFromCommemorate();
    else if (auto* map = dynamic_cast<VnMapSceneLayer*>(parent()))
        map->finishedCommemorateBonus();
}

} // namespace velorn
