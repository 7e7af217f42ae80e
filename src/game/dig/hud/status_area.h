#pragma once

#include "game/dig/hud/ready_bar.h"
#include "game/dig/hud/skill_cut_in.h"
#include "game/dig/hud/warning_banner.h"

namespace engine::gui {
class LoadingBar;
}

namespace velorn {

class VnDigSceneLayer_main;
class VnUILayer;

/// The head-up display of a dig: life, shield, depth and energy, the skill buttons, and the banners. It only reads the
/// dig state; its buttons report to the play layer's select_active_skill().
class StatusArea {
public:
    void initialize(VnDigSceneLayer_main& playLayer, VnUILayer& uiLayer, const dig_system& system);
    void initActiveSkill(const dig_system& system);
    /// One step.
    void update(const dig_system& system);
    void release();

    /// Does nothing for a slot without an active skill.
    void openCutIn(int masterId, int slot, const dig_system& system);
    SkillCutIn& cutIn() { return cutIn_; }
    ReadyBar& readyBar() { return readyBar_; }
    /// Greys the button of a member that is lost.
    void hideActiveSkill(int slot);

    /// Whether a touch at that point of the screen is meant for the pause button.
    bool isOnPauseButton(engine::Point world) const;

private:
    using Widget = engine::gui::Widget;

    struct Slot {
        Widget* icon = nullptr;
        Widget* skillIcon = nullptr;
        engine::gui::Panel* colourPanel = nullptr;
        engine::gui::LoadingBar* heatBar = nullptr;
        Widget* costLabel = nullptr;
    };

    void bindSlot(int slot);
    Widget* addBanner(std::string_view file, float y);
    void updateEnergy(const dig_system& system);
    void updateSlot(int slot, const dig_system& system);
    void updateShield(const dig_system& system);
    void updateBonus(const dig_system& system);

    VnUILayer* uiLayer_ = nullptr;
    engine::gui::Listener onSkillButton_;
    bool readyButtonsTakeTouches_ = true;

    Widget* layout_ = nullptr;
    Widget* lifeLabel_ = nullptr;
    Widget* lifeBack_ = nullptr;
    Widget* shieldBar_ = nullptr;
    Widget* depthLabel_ = nullptr;
    Widget* energyBar_ = nullptr;
    Widget* energyLabel_ = nullptr;
    std::array<Slot, kPartySize> slots_;
    std::string depthFormat_;

    ReadyBar readyBar_;
    SkillCutIn cutIn_;
    WarningBanner warning_;

    Widget* skillMaxLayout_ = nullptr;
    int lastEnergyPercent_ = 0;
    Widget* bonusLayout_ = nullptr;
    std::string_view bonusFile_;
    bool bonusShown_ = false;
};

} // namespace velorn
