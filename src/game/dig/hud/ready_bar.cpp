/*
 * Ages the button of each usable skill with a counter, from pop-up through blinking to its flight
 * into the HUD. Each step first moves the bar to the leader and then lays the buttons out from
 * left to right, every one answering how much room it takes. The homes must be set before the bar
 * is initialized, because the flash icons get their pictures there. The bar must be initialized
 * before the first step, which uses it unchecked.
 */
#include "game/dig/hud/ready_bar.h"

#include "engine/action/actions.h"
#include "engine/gui/button.h"
#include "engine/render/sprite.h"
#include "game/dig/dig_geometry.h"
#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"
#include "game/ui/widgets.h"

#include <algorithm>

namespace velorn {
namespace {

using namespace engine::action;

constexpr float kBarScale = 0.78125f;
constexpr float kButtonSide = 128;
constexpr float kButtonScale = 0.9f;
constexpr float kButtonPitch = 134;
/// The room that a button takes in the one step in which it starts to blink.
constexpr float kBlinkingPitch = 160;
constexpr engine::Point kParked{0, -1000};
constexpr engine::Point kBarPlace{0, 600};
constexpr int kFlyingZ = 11;

constexpr std::string_view kDigitSheet = "effect/effect_skillnum.qvp";
/// The sheet has the digits from 1 on, and then a multiplication mark.
constexpr engine::Size kDigit{33.6f, 39};
constexpr engine::Rect kTimesMark{336, 0, 22, 39};
constexpr int kMarkZ = 480;

void addMark(Widget& button, engine::Rect part, engine::Point anchor, float x)
{
    if (auto* mark = engine::Sprite::create(kDigitSheet, part)) {
        mark->setAnchor(anchor);
        mark->setPosition({x, 60});
        button.addChild(mark, kMarkZ);
    }
}

Widget* makeButton(tagDigSkill& skill)
{
    auto* button = engine::make<gui::Button>();
    button->setPictures(skill.iconFile());
    button->setSize({kButtonSide, kButtonSide});
    button->setEnabled(false);

    // The cut-in shows the same level.
    skill.level = std::max(skill.level, 1);
    addMark(*button, kTimesMark, {1, 0}, 4);
    // Level 3 takes the digit at (3 - 1) * 33.6 = 67.2. The sheet holds ten digits before the mark
    // at 336.
    addMark(*button, engine::Rect::of({static_cast<float>(skill.level - 1) * kDigit.width, 0}, kDigit), {0, 0}, -2);
    button->setScale(kButtonScale);
    return button;
}

engine::Ref<engine::Action> blink()
{
    constexpr float kBeat = 0.05f;
    const auto dim = [] { return sequence({fadeTo(kBeat, 64), delay(kBeat), fadeTo(kBeat, engine::kOpaque)}); };
    // Five dims of 0.15 seconds with four pauses of 0.05 between them, 0.95 seconds in all, so the
    // blinking is over before the button flies home if a step is a sixtieth of a second.
    return sequence({repeat(4, sequence({dim(), delay(kBeat)})), dim()});
}

} // namespace

void ReadyBar::initActiveSkillBar(engine::Node& uiLayer, const dig_system& system, const gui::Listener& listener,
                                  bool takesTouches)
{
    uiLayer_ = &uiLayer;
    takesTouches_ = takesTouches;
    skillBar_ = engine::make<Widget>();
    skillBar_->setScale(kBarScale);
    skillBar_->setTouchEnabled(false);
    skillBar_->setPosition(kBarPlace);
    uiLayer.addChild(skillBar_);

    for (int slot = 0; slot < kPartySize; ++slot) {
        // The entry of a slot without a skill keeps a null button, by which updateActiveSkillBar
        // knows to pass it over.
        if (!system.skill->getActiveSkillParam(slot))
            continue;
        tagDigSkill& skill = system.skill->activeStates[slot].record;
        Entry& entry = entries_[slot];
        setPicture(entry.home.flashIcon, {}, skill.iconFile());
        entry.button = makeButton(skill);
        entry.button->setName("readyButton");
        entry.button->setTouchListener(listener);
        skillBar_->addChild(entry.button, 1, kFirstButtonTag + slot);
        entry.button->setPosition({static_cast<float>(slot) * kButtonSide + kButtonSide / 2, 0});

        engine::Node* panel = engine::Sprite::create("dig/dig_skill_possible_panel.qvp");
        // An empty node stands in for a missing picture, so the later steps can use the panel
        // without a null check.
        entry.readyPanel = panel ? panel : engine::make<engine::Node>();
        entry.readyPanel->setVisible(false);
        skillBar_->addChild(entry.readyPanel, 0);
    }
}

void ReadyBar::restart()
{
    // The next step counts a usable skill's entry up to 0, which is the value that pops its button
    // up.
    for (Entry& entry : entries_)
        entry.counter = kNotUsable;
}

void ReadyBar::followLeader(const dig_system& system)
{
    float shown = 0;
    for (int slot = 0; slot < kPartySize; ++slot) {
        // Counts the buttons still on the bar. The counters are those of the step before, as the
        // bar is moved before they advance.
        if (system.getActiveSkillActive(slot) && entries_[slot].counter < kFlyHomeAt)
            ++shown;
    }
    const engine::Point head = fieldPoint(system.leaderPos + engine::Point{0.5f, -1}, system.getDepth());
    // Held off the right edge as well as the left, or a leader by the right wall would push buttons off the screen.
    const float rightmost = kFieldWidth - shown * kButtonPitch * kBarScale;
    // Two buttons take 2 * 134 * 0.78125 = 209.375 of the field's width, and the bar starts 100 to
    // the left of the head to sit roughly centred over it.
    skillBar_->setPosition({std::clamp(head.x - 50 * shown, 0.0f, rightmost), std::max(0.0f, head.y)});
}

void ReadyBar::updateActiveSkillBar(const dig_system& system)
{
    followLeader(system);
    float x = kButtonPitch / 2;
    for (int slot = 0; slot < kPartySize; ++slot) {
        Entry& entry = entries_[slot];
        if (!entry.button)
            continue;
        if (system.getActiveSkillActive(slot)) {
            // A button that has gone home answers 0, so those after it close the gap.
            x += advance(entry, x);
        } else {
            // Back to -1, so that the skill starts with a fresh pop-up when it is next usable.
            entry.counter = kNotUsable;
            entry.button->setPosition(kParked);
            entry.button->setTouchEnabled(false);
            entry.button->setEnabled(false);
            entry.readyPanel->setVisible(false);
        }
    }
}

float ReadyBar::advance(Entry& entry, float x)
{
    // While held, the count stops at 1, just after the pop-up at 0 and long before the blinking.
    // Otherwise it stops at 241, one past the flight, so that the flight starts only once.
    entry.counter = std::min(entry.counter + 1, held_ ? 1 : kFlyHomeAt + 1);
    if (entry.counter > kFlyHomeAt) {
        entry.readyPanel->setVisible(false);
        entry.button->setTouchEnabled(false);
        disableWidget(entry.home.flashIcon, {});
        disableWidget(entry.home.aura, {});
        return 0;
    }

    if (entry.counter == kFlyHomeAt) {
        flyHome(entry, x);
        // The leaving button keeps its room for this one step; the others move up in the next.
        return kButtonPitch;
    }
    if (entry.counter == 0)
        popUp(entry);
    entry.button->setPosition({x, 0});
    entry.readyPanel->setPosition({x, 0});
    entry.readyPanel->setVisible(true);
    if (entry.counter == kBlinkAt) {
        entry.button->runAction(blink());
        return kBlinkingPitch;
    }
    return kButtonPitch;
}

void ReadyBar::popUp(const Entry& entry)
{
    Widget& button = *entry.button;
    // An earlier flight may have left the button in the UI layer. The entry's own reference keeps
    // it alive while it has no parent.
    button.removeFromParent();
    skillBar_->addChild(&button, 1);
    button.setTouchEnabled(takesTouches_);
    button.setEnabled(true);
    button.setVisible(true);
    // Opacity, visibility and scale are all set anew, since a blink or a flight may have changed
    // them.
    button.setOpacity(engine::kOpaque);
    button.setScale(0);
    button.runAction(sequence({scaleTo(0.2f, 1.2f), scaleTo(0.05f, kButtonScale)}));

    if (Widget* aura = enableWidget(entry.home.aura, {})) {
        aura->setScale(1);
        aura->runAction(sequence({scaleTo(0.1f, 2.2f), scaleTo(0.3f, 2.5f), scaleTo(0.1f, 0)}));
    }
    if (Widget* flash = enableWidget(entry.home.flashIcon, {})) {
        flash->setScale(0);
        flash->setOpacity(engine::kOpaque);
        flash->runAction(sequence({delay(0.1f), scaleTo(0.1f, 1), scaleTo(0.05f, 0.8f), fadeOut(0.3f)}));
    }
}

void ReadyBar::flyHome(const Entry& entry, float x)
{
    Widget& button = *entry.button;
    button.removeFromParent();
    // As a child of the bar, the button would go on following the leader during its flight.
    uiLayer_->addChild(&button, kFlyingZ);
    button.setPosition({x + skillBar_->position().x, skillBar_->position().y});
    button.setOpacity(engine::kOpaque);
    // The two scalings take 0.2 + 0.3 seconds, as long as the move, so the button has shrunk to a
    // tenth when it arrives and is then hidden.
    button.runAction(sequence(
        {together({moveTo(0.5f, entry.home.position), sequence({scaleTo(0.2f, 2.5f), scaleTo(0.3f, 0.1f)})}), hide()}));
}

} // namespace velorn
