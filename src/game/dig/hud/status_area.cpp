/*
 * Binds the widgets of the HUD layout and refreshes them from the dig system step by step,
 * together with the cut-in, the ready bar and the warning that it drives. Initialize comes first:
 * it keeps the UI layer and the touch handler and tells the ready bar where each slot's home is.
 * InitActiveSkill relies on these to fill the slots and build the ready buttons, and update needs
 * both to have run. After release the whole sequence starts again.
 */
#include "game/dig/hud/status_area.h"

#include "engine/gui/layout_animation.h"
#include "engine/gui/loading_bar.h"
#include "engine/gui/panel.h"
#include "engine/render/sprite.h"
#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"
#include "game/entity/local/vn_audio_entity.h"
#include "game/scene/dig/vn_dig_scene_layer_main.h"
#include "game/tools/messages.h"
#include "game/tools/vn_rand_tool.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/touch/vn_ui_layer.h"
#include "game/ui/widgets.h"

#include <algorithm>

namespace velorn {
namespace {

using engine::Color;

constexpr std::string_view kSkillMaxFile = "dig_layout/dig_skillmax.qvs";
constexpr int kHudZ = 10;
constexpr float kBonusAboveSkillMax = 25;
/// The banners pass just under the status bar: lower down they would cover the ready buttons, which ride on the
/// leader's head, and the warning band.
constexpr float kBannerBelowSlots = 185;
/// The pause button takes touches this far outside its picture.
constexpr float kPauseMargin = 20;

constexpr Color kUnavailable{80, 80, 80};
constexpr Color kShielded{0, 144, 255};
constexpr Color kUnshielded{255, 0, 0};
// A usable skill's frame flickers through red, blue, yellow, green and magenta.
constexpr std::array<Color, 5> kFlicker{{{255, 0, 0}, {0, 0, 255}, {255, 255, 0}, {0, 255, 0}, {255, 0, 255}}};

// The skill's icon fills its button while the skill is usable, and otherwise sits in a corner of the unit's picture.
constexpr float kUsableScale = 0.9375f;
constexpr float kCornerScale = 0.458f;
constexpr engine::Point kCorner{28, -28};

/// The panel keeps its colour and its opacity apart.
void setBackground(engine::gui::Panel* panel, Color color)
{
    if (panel)
        panel->setBackgroundColor({color.r, color.g, color.b, panel->backgroundColor().a});
}

void setBackgroundOpacity(engine::gui::Panel* panel, std::uint8_t opacity)
{
    if (panel) {
        Color color = panel->backgroundColor();
        color.a = opacity;
        panel->setBackgroundColor(color);
    }
}

} // namespace

void StatusArea::initialize(VnDigSceneLayer_main& playLayer, VnUILayer& uiLayer, const dig_system& system)
{
    uiLayer_ = &uiLayer;
    // One handler serves the HUD's icons and the ready buttons alike. It holds the play layer by
    // reference, so that layer must outlive any touch on them.
    onSkillButton_ = [&playLayer](Widget* button, gui::Event event) { playLayer.select_active_skill(button, event); };
    // Read once here and handed on in initActiveSkill, so a later change of the setting does not
    // reach buttons already made.
    readyButtonsTakeTouches_ = playLayer.entity<VnAudioEntity>().skillButton;
    depthFormat_ = message("GAME_PARAM_INT_C");

    layout_ = VnSnapTool::snap(uiLayer.addLayout("dig_layout/dig_main.qvs"), VnSnapTool::PLACE::Top);
    if (layout_)
        layout_->setZOrder(kHudZ);
    lifeLabel_ = gui::find(layout_, "LIFE_VALUE");
    lifeBack_ = gui::find(layout_, "LABEL_LIFEBACK");
    shieldBar_ = gui::find(layout_, "SHIELD");
    depthLabel_ = gui::find(layout_, "LABEL_DEPTH");
    energyBar_ = gui::find(layout_, "SKILL_ENERGY");
    energyLabel_ = gui::find(layout_, "SKILL_VALUE");
    for (int slot = 0; slot < kPartySize; ++slot)
        bindSlot(slot);

    // The first slot's icon sets the height for the banners and the warning. At 900, the skill
    // banner lies at 900 - 185 = 715 and the bonus banner at 740. Without the icon they are placed
    // from 0.
    const float iconY = slots_.front().icon ? slots_.front().icon->worldPosition().y : 0;
    const float bannerY = iconY - kBannerBelowSlots;
    skillMaxLayout_ = addBanner(kSkillMaxFile, bannerY);
    warning_.initWarning(uiLayer, iconY);
    const bool isEndless = system.dungeonKind == DungeonType::Endless;
    // Kept in a member because updateBonus needs the same file name to play the animation.
    bonusFile_ = isEndless ? "dig_layout/dig_now_clear.qvs" : "dig_layout/dig_bonus_clear.qvs";
    bonusLayout_ = addBanner(bonusFile_, bannerY + kBonusAboveSkillMax);
}

void StatusArea::bindSlot(int slot)
{
    // The layout numbers its widgets from 1, so slot 0 binds SKILL_ICON_01, HEAT_01 and so on.
    const auto nameOf = [slot](std::string_view pattern) { return formatText(pattern, slot + 1); };
    slots_[slot] = {.icon = gui::find(layout_, nameOf("SKILL_ICON_%02d")),
                    .skillIcon = gui::find(layout_, nameOf("SKILL_ICON_B%d")),
                    .colourPanel = gui::find<gui::Panel>(layout_, nameOf("SKILL_COLOR_%02d")),
                    .heatBar = gui::find<gui::LoadingBar>(layout_, nameOf("HEAT_%02d")),
                    .costLabel = gui::find(layout_, nameOf("SKILL_NUM%02d"))};
    const Slot& widgets = slots_[slot];
    setTouchable(widgets.heatBar, {}, false);
    setTouchable(widgets.skillIcon, {}, false);
    setTouchable(widgets.colourPanel, {}, false);
    Widget* icon = widgets.icon;
    if (icon) {
        setBackgroundOpacity(widgets.colourPanel, 0);
        // The handler is attached now, but touches stay off until updateSlot finds the skill
        // usable.
        setTouchable(onTouch(icon, {}, onSkillButton_), {}, false);
    }
    // The ready button flies to this position, and the aura and flash icon stay disabled until a
    // pop-up enables them.
    readyBar_.setHome(slot, {.position = icon ? icon->worldPosition() : engine::Point{},
                             .aura = disableWidget(layout_, nameOf("AURA_%02d")),
                             .flashIcon = disableWidget(layout_, nameOf("SKILL_ICON_C%02d"))});
}

gui::Widget* StatusArea::addBanner(std::string_view file, float y)
{
    // Added hidden; the banner is shown later, when its animation is played.
    Widget* banner = hideWidget(uiLayer_->addLayout(file), {});
    if (banner) {
        banner->setPosition({0, y});
        banner->setZOrder(kHudZ);
    }
    return banner;
}

void StatusArea::initActiveSkill(const dig_system& system)
{
    for (int slot = 0; slot < kPartySize; ++slot) {
        const Slot& widgets = slots_[slot];
        const tagDigSkill* skill = system.skill->getActiveSkillParam(slot);
        // A slot without a skill is greyed and emptied once, here. UpdateSlot passes it over, so
        // nothing undoes this later.
        if (!skill) {
            setTint(widgets.icon, {}, kUnavailable);
            setBackground(widgets.colourPanel, kUnavailable);
            setText(widgets.costLabel, {}, "");
            setPercent(widgets.heatBar, {}, 0);
            disableWidget(widgets.colourPanel, {});
            continue;
        }
        setText(widgets.costLabel, {}, std::to_string(system.skill->getActiveSkillCost(slot)));
        setTint(widgets.icon, {}, engine::kWhite);
        setBackground(widgets.colourPanel, engine::kWhite);
        // The unit's picture becomes a child of the icon and so follows its tint and place in the
        // layout.
        addTo(widgets.icon, {}, VnWidgetFactory::createUnitIconSprite(system.deck.units[slot].masterId));
        setPicture(widgets.skillIcon, {}, skill->iconFile());
    }
    readyBar_.initActiveSkillBar(*uiLayer_, system, onSkillButton_, readyButtonsTakeTouches_);
}

// The cut-in and the ready bar count calls of this method as their steps, so a second call in the
// same step would run their timing too fast.
void StatusArea::update(const dig_system& system)
{
    // A fatal blow leaves life at -1, which shows as none left.
    setText(lifeLabel_, {}, formatText("%4d", std::max(0, system.getLife())));
    // The depth is cut to whole units, so 12.9 shows as 12, and a negative one shows as 0.
    setText(depthLabel_, {}, formatText(depthFormat_, std::max(0, static_cast<int>(system.getDigDepth()))));
    updateEnergy(system);
    for (int slot = 0; slot < kPartySize; ++slot)
        updateSlot(slot, system);
    updateShield(system);
    cutIn_.updateCutIn();
    readyBar_.updateActiveSkillBar(system);
    warning_.updateWarning(system.checkWarning());
    updateBonus(system);
}

void StatusArea::updateEnergy(const dig_system& system)
{
    // Cut to a whole percent, so a rate of 0.999 counts as 99 and does not yet set off the banner.
    const auto percent = static_cast<int>(system.skill->getActiveSkillEnergyRate() * 100);
    setPercent(energyBar_, {}, static_cast<float>(percent));
    setText(energyLabel_, {}, formatText("%3d", system.skill->getEnergy()));
    // The exchange stores the new value while it compares the old one. The banner therefore plays
    // only in the step that reaches 100, and again only after the energy has dropped below it.
    if (std::exchange(lastEnergyPercent_, percent) < 100 && percent >= 100) {
        gui::LayoutAnimation::play(kSkillMaxFile, "open");
        showWidget(skillMaxLayout_, {});
    }
}

void StatusArea::updateSlot(int slot, const dig_system& system)
{
    // A lost member's slot is left as it was.
    if (!system.deck.isPresent(slot) || !system.skill->getActiveSkillParam(slot))
        return;
    const Slot& widgets = slots_[slot];
    // A cooling rate of 0.25 shows as 100 - 25 = 75, so the bar shrinks as the rate grows.
    setPercent(widgets.heatBar, {},
               100.0f - static_cast<float>(static_cast<int>(system.skill->getActiveSkillCoolRate(slot) * 100)));
    if (!widgets.skillIcon)
        return;

    const bool usable = system.getActiveSkillActive(slot);
    if (widgets.icon) {
        // The play layer disables a button when it takes its skill, and it comes back here.
        widgets.icon->setEnabled(true);
        widgets.icon->setTouchEnabled(usable);
        // The same tag as the slot's ready button has, so the shared handler can tell the slot
        // from either one.
        if (usable)
            widgets.icon->setTag(ReadyBar::kFirstButtonTag + slot);
    }
    if (usable) {
        // A new colour is picked in each step, which makes the flicker. SetBackground leaves the
        // opacity alone, so the panel has to be made opaque separately.
        setBackground(widgets.colourPanel, kFlicker[VnRandTool::randFromRange(0, kFlicker.size())]);
        setBackgroundOpacity(widgets.colourPanel, engine::kOpaque);
    } else {
        setBackgroundOpacity(widgets.colourPanel, 0);
    }
    // Scale and position change together: full size at the origin while usable, small and in the
    // corner otherwise.
    widgets.skillIcon->setScale(usable ? kUsableScale : kCornerScale);
    widgets.skillIcon->setPosition(usable ? engine::Point{} : kCorner);
}

void StatusArea::updateShield(const dig_system& system)
{
    const int percent = system.getShieldRate();
    // The bar is shown only while some shield is left, and the tint below changes at the same
    // limit.
    setPercent(showWidget(shieldBar_, {}, percent > 0), {}, static_cast<float>(percent));
    setTint(lifeBack_, {}, percent > 0 ? kShielded : kUnshielded);
}

void StatusArea::updateBonus(const dig_system& system)
{
    // A target below 1 means that there is no bonus to reach. Once shown, the banner is not played
    // again, even though the count stays at or above the target.
    if (bonusShown_ || system.subMissionTarget < 1 ||
        system.getCountMissionKind(system.subMissionKind, system.subMissionValue) < system.subMissionTarget)
        return;
    bonusShown_ = true;
    gui::LayoutAnimation::play(bonusFile_, "open");
    showWidget(bonusLayout_, {});
}

void StatusArea::openCutIn(int masterId, int slot, const dig_system& system)
{
    // For a slot without a skill nothing opens, and the cut-in's state stays as it was.
    if (const tagDigSkill* skill = system.skill->getActiveSkillParam(slot))
        cutIn_.openCutIn(*uiLayer_, masterId, *skill);
}

void StatusArea::hideActiveSkill(int slot)
{
    // Slots outside the party are ignored, so the array is not read out of bounds.
    if (slot < 0 || slot >= kPartySize)
        return;
    const Slot& widgets = slots_[slot];
    disableWidget(widgets.skillIcon, {});
    setTint(widgets.costLabel, {}, kUnavailable);
    if (widgets.icon) {
        // Colour sharing is turned on so that the grey also reaches the unit's picture, a child of
        // the icon.
        widgets.icon->setSharesColor(true);
        widgets.icon->setColor(kUnavailable);
    }
}

bool StatusArea::isOnPauseButton(engine::Point world) const
{
    const Widget* button = gui::find(layout_, "LABEL_PAUSE");
    if (!button)
        return false;
    // The bounds are brought into world space before the margin is added, so the margin does not
    // scale with the layout. A picture of 60 by 60 takes touches over 100 by 100.
    const engine::Rect area = button->toWorld().apply(button->localBounds());
    return engine::Rect{area.x - kPauseMargin, area.y - kPauseMargin, area.width + 2 * kPauseMargin,
                        area.height + 2 * kPauseMargin}
        .contains(world);
}

// Assigning a fresh object resets every member, the bonus flag and the last energy percentage
// included, and leaves the widget pointers unbound.
void StatusArea::release()
{
    // The widgets go with the UI layer, and take their actions and animations along.
    *this = {};
}

} // namespace velorn
