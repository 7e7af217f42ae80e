#pragma once

#include "game/framework/vn_scene_layer.h"
#include "game/ui/widgets.h"

namespace velorn {

class VnUILayer;

/// The status bar at the top of the screen. It follows the account by itself, frame by frame, and shows the details in
/// a balloon while a finger is on it.
class VnStatusSceneLayer : public VnSceneLayer {
public:
    /// 0 until the bar has entered the scene.
    float getStatusHeight() const;
    /// A disabled bar is hidden too.
    void setEnabled(bool enabled);
    void setHomeButonEnabled(bool enabled);

protected:
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

private:
    /// What the labels show.
    struct Figures {
        int level = -1;
        int experience = -1;
        int coins = -1;
        int premium = -1;
        int legacyPoints = -1;
        int stamina = -1;
        int staminaMax = -1;
    };

    struct EventPoints {
        int itemId = 0;
        Widget* panel = nullptr;
        int shownCount = -1;
    };

    static Figures figures();
    /// Writes every figure, as the bar comes into the scene.
    void showFigures();
    void showStamina();
    void showExperience();
    void updateStaminaRecoverLabel();
    void addEventPanels();
    void updateEventPanels(float seconds);

    void touchEvent(Widget* sender, gui::Event event);
    void placeBalloon(engine::Point touch);
    void homeButtonEvent();

    VnUILayer* root_ = nullptr;
    Widget* bar_ = nullptr;
    Widget* balloon_ = nullptr;
    Figures shown_;
    int shownRestTime_ = -1;
    std::vector<EventPoints> eventPoints_;
    /// 0 for the coins, then the events in their order.
    std::size_t currentPanel_ = 0;
    float toggleTimer_ = 0;
};

} // namespace velorn
