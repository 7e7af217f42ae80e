/*
 * Runs the shortcut bar at the bottom of the screen, with its buttons, badges and scrolling
 * message. onEnter loads the layout into root_ and binds the touches, and onExit drops all of it.
 * A touch goes through multiButtonEvent to the hub view, and the current button changes only if
 * the view follows the shortcut. current_ and buttonsEnabled_ together decide which buttons can be
 * pressed, so setCurrentButton and setBrightButton each respect what the other has set. Badges are
 * children of this layer rather than of the layout, placed where the layout has their images.
 */
#include "game/ui/hub/vn_base_transition_layer.h"

#include "engine/action/actions.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/layout_animation.h"
#include "engine/gui/panel.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/platform/vn_audio_controller.h"
#include "game/platform/vn_device.h"
#include "game/scene/base/vn_base_scene_layer.h"
#include "game/scene/base/vn_base_scene_view.h"
#include "game/tools/vn_snap_tool.h"
#include "game/tools/vn_string_tool.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/hub/vn_hub_scene_view.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <algorithm>

namespace velorn {

/// An armature that stands in for an image of a button's panel.
struct VnBaseTransitionLayer::Badge {
    // The name of the image in the button's panel, which is hidden and lends the armature its
    // place and scale.
    std::string_view image;
    std::string_view armature;
    // The shortcut's id is added to this to tag the armature, so the ranges of two kinds of badge
    // must not meet.
    int firstTag = 0;
};

namespace {

constexpr std::string_view kLayout = "BaseLayout/shortcutBaseLayout.qvs";
constexpr int kTouchPriority = -3000;
constexpr int kBadgeZ = 1;
/// The cover that can lie over the whole bar.
constexpr int kBlockerAlpha = 32;

// Ties a shortcut to the names of its widgets in the layout. The names must match the layout
// exactly, since they are the only link between the two.
struct Shortcut {
    VnShortcutId id;
    std::string_view button;
    std::string_view panel;
    /// These two show in the button's place while it is the current one.
    std::string_view animation;
    std::string_view offImage;
};

/// The deck button's panel takes touches too, so that the unit screens can lead back to the deck while it is current.
constexpr std::string_view kDeckArea = "shortcutDeckPanel";

// Searched by id for badges and by button name for touches, so neither may occur twice. A button
// gets its listener by having a row here.
constexpr Shortcut kShortcuts[] = {
    {VnShortcutId::Dungeon, "shortcutDungeonButton", "shortcutDungeonPanel", "shortcutDungeon", "shortcutDungeonOff"},
    {VnShortcutId::Deck, "shortcutDeckButton", kDeckArea, "shortcutDeck", "shortcutDeckOff"},
    {VnShortcutId::Treasure, "shortcutTresureButton", "shortcutTresurePanel", "shortcutTresure", "shortcutTresureOff"},
    {VnShortcutId::Gacha, "shortcutGachaButton", "shortcutGachaPanel", "shortcutGacha", "shortcutGachaOff"},
    {VnShortcutId::Shop, "shortcutShopButton", "shortcutShopPanel", "shortcutShop", "shortcutShopOff"},
    {VnShortcutId::Friend, "shortcutFriendButton", "shortcutFriendPanel", "shortcutFriend", "shortcutFriendOff"},
};

constexpr std::string_view kTicker = "attentionLabel";
constexpr std::string_view kTickerTimer = "ticker";
// startScrollMessage finds the strip again by this tag when its timer fires.
constexpr int kStripTag = 0;
constexpr float kTickerFontSize = 34;
// One full screen width to the right, so that a new message starts out of sight and slides in.
constexpr engine::Point kStripStart{VnDevice::FIXED_WIDTH, 0};
constexpr engine::Point kStripRest{40, 0};
constexpr float kStripEntrySeconds = 1;
constexpr float kStripRestSeconds = 2;
/// Points a second.
constexpr float kStripSpeed = 60;

/// A button that may not be pressed is darkened whole, its picture and word too, so that the bar does not look live.
Widget* setButtonUsable(engine::Node* root, std::string_view name, bool usable)
{
    return setTint(setUsable(root, name, usable), {}, usable ? engine::kWhite : kDisabledTint);
}

} // namespace

VnBaseTransitionLayer::VnBaseTransitionLayer() = default;
VnBaseTransitionLayer::~VnBaseTransitionLayer() = default;

void VnBaseTransitionLayer::onEnter()
{
    // Everything below looks up widgets through root_, so the layout has to be loaded before
    // badges, listeners and the current button are set.
    root_ = VnUILayer::createIn(*this);
    root_->setTouchPriority(kTouchPriority);
    VnSnapTool::snap(root_->addLayout(kLayout), VnSnapTool::PLACE::Bottom);

    const auto listener = [this](Widget* sender, gui::Event event) { multiButtonEvent(sender, event); };
    for (const Shortcut& shortcut : kShortcuts) {
        if (auto* button = root_->find<gui::Button>(shortcut.button)) {
            button->setPressedActionEnabled(true);
            button->setTouchListener(listener);
        }
        // Hiding the badges at the start also hides the layout's own images and prepares the
        // armatures in their place.
        setVisibleNewText(shortcut.id, false);
        setVisibleExc(shortcut.id, false);
    }
    onTouch(root_, kDeckArea, listener);
    if (auto* blocker = root_->find<gui::Panel>("blockingPanel")) {
        blocker->setBackgroundColor(blocker->backgroundColor().withAlpha(kBlockerAlpha));
        // The cover starts switched off, so that the buttons beneath it can be touched.
        blocker->setTouchEnabled(false);
        blocker->setEnabled(false);
    }
    // Comes last because it needs the loaded layout: without root_ it would only note the id.
    setCurrentButton(entity<VnFllowEntity>().shortcutId);
}

void VnBaseTransitionLayer::onExit()
{
    // From here on setCurrentButton only stores the id. The badges go with the children below, so
    // the next onEnter makes new ones for its new layout.
    root_ = nullptr;
    animations_.clear();
    removeAllChildren();
}

// May be called before the layout is there; the id is then kept without any display. Otherwise the
// current button gives way to its off image and animation, and the others are enabled again.
void VnBaseTransitionLayer::setCurrentButton(VnShortcutId id)
{
    const VnShortcutId previous = std::exchange(current_, id);
    if (!root_)
        return;
    for (const Shortcut& shortcut : kShortcuts) {
        const bool isCurrent = shortcut.id == id;
        showWidget(root_, shortcut.offImage, isCurrent);
        if (Widget* button = enableWidget(root_, shortcut.button, !isCurrent); button && !isCurrent) {
            button->setBright(true);
            // While it was current, this button was left out when setBrightButton turned the
            // others on. It now takes on the state of the bar: if the buttons are disabled, moving
            // from Deck to Shop brings Deck back dark and untouchable.
            if (shortcut.id == previous) {
                button->setTouchEnabled(buttonsEnabled_);
                button->setColor(buttonsEnabled_ ? engine::kWhite : kDisabledTint);
            }
        }

        engine::Ref<gui::LayoutAnimation>& animation = animations_[shortcut.id];
        // An animation is looked up when its button first becomes current and is kept for later;
        // until then its entry stays empty.
        if (isCurrent && !animation)
            animation = gui::LayoutAnimation::find(kLayout, shortcut.animation);
        if (animation && isCurrent)
            animation->start();
        else if (animation)
            animation->stop();
    }
    setTouchable(root_, kDeckArea, id == VnShortcutId::Deck && buttonsEnabled_);
}

void VnBaseTransitionLayer::setBrightButton(bool enabled)
{
    // Remembered so that setCurrentButton can give the same state to a button that stops being
    // current.
    buttonsEnabled_ = enabled;
    // The current button stays unusable even when the bar is enabled, since its place is taken by
    // the off image and the animation.
    for (const Shortcut& shortcut : kShortcuts)
        setButtonUsable(root_, shortcut.button, enabled && shortcut.id != current_);
    setTouchable(root_, kDeckArea, enabled);
}

void VnBaseTransitionLayer::setEnabled(bool enabled)
{
    enableWidget(root_, "Panel_48", enabled);
    // The badges are not in that panel.
    setVisible(enabled);
}

void VnBaseTransitionLayer::setVisibleNewText(VnShortcutId id, bool visible)
{
    showBadge({.image = "new", .armature = "common_new", .firstTag = 1110000}, id, visible);
}

void VnBaseTransitionLayer::setVisibleExc(VnShortcutId id, bool visible)
{
    showBadge({.image = "exc", .armature = "common_exc", .firstTag = 2220000}, id, visible);
}

// Makes the armature on first use and after that only shows or hides it, so repeated calls do not
// stack badges. An id without a row, or a panel without the image, gets no badge.
void VnBaseTransitionLayer::showBadge(const Badge& badge, VnShortcutId id, bool visible)
{
    const Shortcut* shortcut = std::ranges::find(kShortcuts, id, &Shortcut::id);
    if (shortcut == std::end(kShortcuts))
        return;
    const Widget* image = hideWidget(gui::find(root_, shortcut->panel), badge.image);
    if (!image)
        return;

    // With an id of 2 the two kinds get the tags 1110002 and 2220002, so one button can carry both
    // at once.
    const int tag = badge.firstTag + static_cast<int>(id);
    auto* armature = childByTag<VnArmature>(tag);
    if (!armature) {
        armature = VnArmature::createScreenAnimation(badge.armature);
        if (!armature)
            return;
        // The image lies inside the layout and the armature in this layer, so the position has to
        // go through world coordinates.
        armature->setPosition(toLocal(image->worldPosition()));
        armature->setScale(image->scaleX(), image->scaleY());
        addChild(armature, kBadgeZ, tag);
    }
    armature->setVisible(visible);
    // A hidden badge is stopped as well, and showing it starts the animation from its beginning.
    if (visible)
        armature->playAnimation("start");
    else
        armature->stopAnimation();
}

// Makes the gacha button usable even while the rest of the bar is off. buttonsEnabled_ is not
// touched, so the next setBrightButton decides over this button again.
void VnBaseTransitionLayer::setTutorialAnim()
{
    VnWidgetFactory::setTutorialButonAnimation(setButtonUsable(root_, "shortcutGachaButton", true), true, "tutoFlame",
                                               true);
}

// Acts when the touch ends. A touch on the deck's panel means Deck; any other sender is looked up
// by its button name.
void VnBaseTransitionLayer::multiButtonEvent(Widget* sender, gui::Event event)
{
    auto* view = getView<VnHubSceneView>();
    // The button may have been switched off while the finger was on it.
    if (event != gui::Event::Ended || !sender->isTouchEnabled() || !view)
        return;

    VnShortcutId id = VnShortcutId::Deck;
    if (sender->name() != kDeckArea) {
        // The result needs no check against the end of the table, because apart from the deck's
        // panel only buttons from the table were given this listener.
        id = std::ranges::find(kShortcuts, sender->name(), &Shortcut::button)->id;
    } else if (const VnBaseSceneLayer* base = homeBase()) {
        // Elsewhere the area leads to the deck without a word.
        if (base->currentStatus() == kVnBaseStatus::DeckEdit)
            return;
        playSound(VnSeId::Decide);
    }

    // If the view does not follow the shortcut, the bar keeps showing the old button as current.
    if (view->followShortcut(id))
        setCurrentButton(id);
}

// Gives null unless the view is the base scene's and its main layer is of the expected class, so
// callers can use the result as the test for being there.
const VnBaseSceneLayer* VnBaseTransitionLayer::homeBase() const
{
    return getView<VnBaseSceneView>() ? dynamic_cast<const VnBaseSceneLayer*>(getView()->getMainLayer()) : nullptr;
}

// Replaces the message. The lines of the text are set side by side in a single row: widths of 100
// and 80 put the second label at x 100 and make the strip 180 wide. The strip waits out of sight
// until the delay has passed.
void VnBaseTransitionLayer::setMessageText(std::string_view text, float delay, engine::Color color)
{
    Widget* ticker = gui::find(root_, kTicker);
    if (!ticker)
        return;
    // Takes away the old strip together with its endless scrolling.
    ticker->removeAllChildren();

    auto* strip = engine::make<Widget>();
    float width = 0;
    for (const std::string& line : VnStringTool::split(text, '\n')) {
        auto* label = engine::make<gui::Label>(line, kTickerFontSize);
        label->setAnchor({});
        label->setColor(color);
        label->setX(width);
        strip->addChild(label);
        width += label->size().width;
    }
    // startScrollMessage reads this width to work out how far and how long to scroll.
    strip->setSize({width, ticker->size().height});
    strip->setPosition(kStripStart);
    ticker->addChild(strip, 0, kStripTag);
    scheduleOnce(kTickerTimer, delay, [this] { startScrollMessage(); });
}

// Looks the strip up afresh instead of keeping a pointer to it, since it may have been replaced or
// removed during the delay.
void VnBaseTransitionLayer::startScrollMessage()
{
    using namespace engine::action;
    const Widget* ticker = gui::find(root_, kTicker);
    Widget* strip = ticker ? ticker->widgetByTag(kStripTag) : nullptr;
    if (!strip)
        return;
    const float width = strip->size().width;
    // The strip slides in, rests so that its beginning can be read, and then leaves to the left. A
    // width of 600 takes 600 / 60 = 10 seconds to reach x -600, after which the strip jumps back
    // to its start and the round repeats.
    strip->runAction(forever(
        sequence({moveTo(kStripEntrySeconds, kStripRest), delay(kStripRestSeconds),
                  moveTo(width / kStripSpeed, {-width, 0}), call([](Node& node) { node.setPosition(kStripStart); })})));
}

} // namespace velorn
