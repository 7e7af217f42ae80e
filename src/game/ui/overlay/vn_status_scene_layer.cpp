/*
 * Keeps the status bar and its balloon in step with the user entity. onEnter loads both layouts,
 * writes the labels through showFigures and starts the frame updates. Each update takes a fresh
 * snapshot with figures(), swaps it into shown_ and rewrites the labels whose figure differs, so
 * showStamina and showExperience must run after the swap. The coin panel and the panels made by
 * addEventPanels fade in turn in one place, driven by toggleTimer_. Touches on the bar show and
 * move the balloon, and onExit drops the widgets and forgets what was shown.
 */
#include "game/ui/overlay/vn_status_scene_layer.h"

#include "engine/action/actions.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/item/vn_item_entity.h"
#include "game/entity/map/vn_event_schedule_master_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/entity/user/vn_user_level_master_entity.h"
#include "game/platform/vn_device.h"
#include "game/tools/messages.h"
#include "game/tools/vn_date_tool.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/hub/vn_hub_scene_view.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <algorithm>

namespace velorn {
namespace {

constexpr int kTouchPriority = -20000;
constexpr std::string_view kBarPanel = "Panel_932";
constexpr std::string_view kCoinPanel = "moneyPointPanel";
constexpr engine::Color kFullStaminaColor{255, 140, 0};

// The coins and the points of each event take turns in one place.
constexpr float kToggleSeconds = 3;
constexpr float kFadeInSeconds = 0.7f;
constexpr float kFadeOutSeconds = 0.4f;

const VnUserEntity& user()
{
    return VnGameManager::getInstance().getUserEntity();
}

// A missing panel is skipped. The fade-out ends at opacity 0 and leaves the panel in the tree,
// ready for its next turn.
void fadePanel(Widget* panel, bool current)
{
    if (panel)
        panel->runAction(current ? engine::action::fadeIn(kFadeInSeconds) : engine::action::fadeTo(kFadeOutSeconds, 0));
}

} // namespace

float VnStatusSceneLayer::getStatusHeight() const
{
    return bar_ ? bar_->size().height : 0;
}

void VnStatusSceneLayer::setEnabled(bool enabled)
{
    enableWidget(bar_, {}, enabled);
}

void VnStatusSceneLayer::setHomeButonEnabled(bool enabled)
{
    setUsable(bar_, "homeButton", enabled);
}

void VnStatusSceneLayer::onEnter()
{
    root_ = VnUILayer::createIn(*this);
    root_->setTouchPriority(kTouchPriority);
    VnSnapTool::snap(root_->addLayout("BaseLayout/userInfo.qvs"), VnSnapTool::PLACE::Top);
    // The balloon follows the finger, so it takes no touches itself and leaves them to the bar.
    balloon_ = hideWidget(root_->addLayout("BaseLayout/balloon.qvs"), {});
    setTouchable(balloon_, {}, false);
    VnSnapTool::adjustScreen(balloon_);

    bar_ = onTouch(root_, kBarPanel, [this](Widget* sender, gui::Event event) { touchEvent(sender, event); });
    onRelease(bar_, "homeButton", [this] { homeButtonEvent(); });
    setHomeButonEnabled(getView<VnHubSceneView>() != nullptr);
    showWidget(bar_, "legacyPointPanel");

    // The order counts: showFigures fills shown_, so update(0) has little left to write, and the
    // event panels must exist by then to get their counts before the first frame. The 0 seconds
    // leave the toggle timer as it is.
    showFigures();
    addEventPanels();
    update(0);
    scheduleUpdate();
}

void VnStatusSceneLayer::onExit()
{
    unscheduleUpdate();
    // bar_, balloon_ and the event panels live under root_, so their pointers are cleared along
    // with it.
    removeChild(std::exchange(root_, nullptr));
    bar_ = balloon_ = nullptr;
    eventPoints_.clear();
    currentPanel_ = 0;
    shown_ = {};
    // A running recovery has at least 1 left, so -1 matches no such value and the first one is
    // written.
    shownRestTime_ = -1;
}

VnStatusSceneLayer::Figures VnStatusSceneLayer::figures()
{
    const VnUserEntity& account = user();
    return {.level = account.getLevel(),
            .experience = account.getExp(),
            .coins = account.getCoin(),
            .premium = account.getPayGold() + account.getFreeGold(),
            .legacyPoints = account.getLegacySoul(),
            .stamina = account.getStaminaNow(),
            .staminaMax = account.getStaminaMax()};
}

void VnStatusSceneLayer::update(float seconds)
{
    const Figures now = figures();
    // shown_ already holds the new figures when the helpers below read it; the old ones serve for
    // the comparisons.
    const Figures before = std::exchange(shown_, now);
    setPercent(bar_, "staminaBar", static_cast<float>(user().getStaminaPercent()));
    if (now.stamina != before.stamina)
        showStamina();
    if (now.stamina != before.stamina || now.staminaMax != before.staminaMax) {
        setNumber(bar_, "staminaMaxValueLabel", now.staminaMax);
        setText(balloon_, "staminaValueLabel_Bl", formatText("%d / %d", now.stamina, now.staminaMax));
    }
    // The bar comes with the level padded; a new level is written as it is.
    if (now.level != before.level) {
        setNumber(bar_, "levelLabel", now.level);
        setNumber(balloon_, "levelValueLabel_Bl", now.level);
    }
    if (now.coins != before.coins)
        setText(bar_, "moneyValueLabel", formatText("%3d", now.coins));
    if (now.premium != before.premium)
        setText(bar_, "stoneValueLabel", formatText("%3d", now.premium));
    if (now.legacyPoints != before.legacyPoints)
        setText(bar_, "legacyValueLabel", formatText("%3d", now.legacyPoints));
    if (gui::findOptional(bar_, "staminaTimeLabel"))
        updateStaminaRecoverLabel();
    // A new level moves both ends of the experience bar, so it needs a redraw even if the
    // experience is the same.
    if (now.level != before.level || now.experience != before.experience)
        showExperience();
    updateEventPanels(seconds);
}

void VnStatusSceneLayer::showFigures()
{
    shown_ = figures();
    const std::string& name = user().getName();
    setText(bar_, "userNameLabel", name);
    setText(balloon_, "nameLabel_Bl", name);
    setText(bar_, "levelLabel", formatText("%3d", shown_.level));
    setText(balloon_, "levelValueLabel_Bl", formatText("%3d", shown_.level));
    setText(bar_, "moneyValueLabel", formatText("%3d", shown_.coins));
    setText(bar_, "stoneValueLabel", formatText("%3d", shown_.premium));
    showExperience();
    setPercent(bar_, "staminaBar", static_cast<float>(user().getStaminaPercent()));
    showStamina();
    setNumber(bar_, "staminaMaxValueLabel", shown_.staminaMax);
    setText(balloon_, "staminaValueLabel_Bl", formatText("%d / %d", shown_.stamina, shown_.staminaMax));
    updateStaminaRecoverLabel();
    setNumber(bar_, "legacyValueLabel", shown_.legacyPoints);
}

void VnStatusSceneLayer::showStamina()
{
    setNumber(bar_, "staminaValueLabel", shown_.stamina);
    setTint(bar_, "staminaValueLabel", shown_.stamina >= shown_.staminaMax ? kFullStaminaColor : engine::kWhite);
}

void VnStatusSceneLayer::showExperience()
{
    const auto& levels = entity<VnUserLevelMasterEntity>();
    const auto* current = levels.getUserLevelMasterFromLv(shown_.level);
    const auto* next = levels.getUserLevelMasterFromLv(shown_.level + 1);
    // The bar counts from the experience at which the current level starts. With a level from 1000
    // to 1500 and 1200 experience, gained is 200, needed is 500 and the bar stands at 40. In an
    // int, gained * 100 would overflow above 21,474,836, hence long long.
    const long long floor = current ? current->exp : 0;
    const long long gained = shown_.experience - floor;
    // Without a next level needed is 0, which keeps the division below from running; the bar shows
    // 0 and the balloon's text is empty.
    const long long needed = next ? next->exp - floor : 0;

    setPercent(bar_, "expBar", static_cast<float>(needed > 0 ? gained * 100 / needed : 0));
    setText(balloon_, "expValueLabel_Bl", next ? formatText("%d / %d", gained, needed) : "");
}

void VnStatusSceneLayer::updateStaminaRecoverLabel()
{
    const int rest = user().getStaminaRestFullTime();
    const bool recovering = rest >= 1;
    // This runs every frame, but the texts are written again just when the rest time has changed.
    // Once recovery ends they keep their last value, hidden below.
    if (recovering && std::exchange(shownRestTime_, rest) != rest) {
        const int minutes = rest / VnDateTool::kMinute;
        const int seconds = rest % VnDateTool::kMinute;
        setText(bar_, "staminaTimeLabel", message("GAME_PARAM_02INT_S_02INT", minutes, seconds));
        setText(balloon_, "recoveryValueLabel_Bl", message("GAME_PARAM_02INT_C_02INT", minutes, seconds));
    }
    // Hiding the parent takes whatever surrounds the time label out of sight with it.
    if (Widget* time = gui::findOptional(bar_, "staminaTimeLabel"))
        time->parent()->setVisible(recovering);
    showWidget(balloon_, "recoveryValueLabel_Bl", recovering);
    showWidget(balloon_, "recoveryLabel_Bl", recovering);
}

void VnStatusSceneLayer::addEventPanels()
{
    const Widget* model = gui::find(bar_, "eventPointPanel");
    if (!model)
        return;
    for (const auto* event : entity<VnEventScheduleMasterEntity>().getMasterList()) {
        // An event gets a panel only if its first item has a positive id; further items are not
        // shown.
        if (event->eventItemIds.empty() || event->eventItemIds.front() <= 0)
            continue;
        Widget* panel = model->clone();
        panel->setEnabled(true);
        // Starts transparent because the coins have the first turn; updateEventPanels fades it in
        // later.
        panel->setOpacity(0);
        bar_->addChild(panel);
        // The bar's tree holds the clone, so this entry merely points to it and must not outlive
        // the bar.
        eventPoints_.push_back({.itemId = event->eventItemIds.front(), .panel = panel});
    }
}

void VnStatusSceneLayer::updateEventPanels(float seconds)
{
    if (eventPoints_.empty())
        return;
    for (EventPoints& points : eventPoints_) {
        // An item the user does not have counts as 0. shownCount starts at -1, so even that 0 is
        // written the first time.
        const VnItemEntity::Item* item = entity<VnItemEntity>().getItemFromId2(points.itemId);
        const int count = item ? item->stack : 0;
        if (std::exchange(points.shownCount, count) != count)
            setNumber(points.panel, "eventValueLabel", count);
    }

    toggleTimer_ += seconds;
    // A turn lasts until the timer has passed the limit. With no events the early return above
    // keeps the coins in place for good.
    if (toggleTimer_ <= kToggleSeconds)
        return;
    toggleTimer_ = 0;
    // The extra place is for the coins. With two events the turns run 0, 1, 2 and back to 0, and
    // event i has turn i + 1.
    currentPanel_ = (currentPanel_ + 1) % (eventPoints_.size() + 1);
    fadePanel(bar_->find(kCoinPanel), currentPanel_ == 0);
    for (std::size_t i = 0; i < eventPoints_.size(); ++i)
        fadePanel(eventPoints_[i].panel, currentPanel_ == i + 1);
}

void VnStatusSceneLayer::touchEvent(Widget* sender, gui::Event event)
{
    if (!balloon_)
        return;
    // Only Began makes the balloon visible. A finger that slides below the bar's position hides
    // it, and moving back up places it again without showing it; that takes a new touch.
    if (event == gui::Event::Began) {
        balloon_->setVisible(true);
        placeBalloon(sender->touchStart());
    } else if (event == gui::Event::Moved && sender->touchMove().y >= sender->worldPosition().y) {
        placeBalloon(sender->touchMove());
    } else {
        balloon_->setVisible(false);
    }
}

// Beside the finger, on the side that has more room.
void VnStatusSceneLayer::placeBalloon(engine::Point touch)
{
    const engine::Size screen = VnDevice::getVisibleSize();
    // The layout's size is scaled so that it can be compared with positions on the screen.
    const engine::Size balloon = balloon_->size() * VnDevice::getScreenScaleWidthFit();
    // On a screen 640 wide with a balloon 300 wide, a touch at 100 puts the left edge at 100, and
    // a touch at 500 puts it at 200, so that the balloon ends at the finger. The min and max keep
    // it from running over the edge.
    const float x = touch.x < screen.width / 2 ? std::min(touch.x, screen.width - balloon.width)
                                               : std::max(touch.x - balloon.width, 0.0f);
    // The height of the touch is ignored: the balloon's top stays at the top of the screen.
    balloon_->setPosition({x, screen.height - balloon.height});
}

// setHomeButonEnabled can switch the button on in any scene, so the hub view is looked up again
// here, and without one nothing happens.
void VnStatusSceneLayer::homeButtonEvent()
{
    // The button may have been switched off while the finger was on it.
    auto* view = getView<VnHubSceneView>();
    if (view && bar_->find("homeButton")->isTouchEnabled())
        view->followShortcut(VnShortcutId::Home);
}

} // namespace velorn
