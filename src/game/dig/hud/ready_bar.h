#pragma once

#include "engine/gui/widget.h"
#include "game/dig/dig_limits.h"

#include <array>

namespace engine::gui {
class Panel;
}

namespace velorn {

class dig_system;
struct tagDigSkill;

/// The buttons that pop up over the leader as skills become usable. One that is not used blinks, and then flies home to
/// the HUD, where the skill stays usable.
class ReadyBar {
public:
    /// A skill button, here or in the HUD, has this tag plus its party slot.
    static constexpr int kFirstButtonTag = 100;
    // Steps since the skill became usable.
    static constexpr int kBlinkAt = 180;
    static constexpr int kFlyHomeAt = 240;

    /// The skill's own button in the HUD: where it is, and the pictures that burst on it.
    struct Home {
        engine::Point position;
        engine::gui::Widget* aura = nullptr;
        engine::gui::Widget* flashIcon = nullptr;
    };

    void setHome(int slot, Home home) { entries_[slot].home = home; }
    void initActiveSkillBar(engine::Node& uiLayer, const dig_system& system, const engine::gui::Listener& listener,
                            bool takesTouches);
    /// One step.
    void updateActiveSkillBar(const dig_system& system);

    /// Lets the buttons of all usable skills pop up again.
    void restart();
    /// While it is held, no button leaves the bar.
    void setHeld(bool held) { held_ = held; }

private:
    static constexpr int kNotUsable = -1;

    struct Entry {
        Home home;
        engine::Ref<engine::gui::Widget> button;
        engine::Ref<engine::Node> readyPanel;
        int counter = kNotUsable;
    };

    void followLeader(const dig_system& system);
    void popUp(const Entry& entry);
    void flyHome(const Entry& entry, float x);
    /// Answers the room that the button takes in the bar.
    float advance(Entry& entry, float x);

    engine::Node* uiLayer_ = nullptr;
    engine::gui::Widget* skillBar_ = nullptr;
    std::array<Entry, kPartySize> entries_;
    bool takesTouches_ = true;
    bool held_ = false;
};

} // namespace velorn
