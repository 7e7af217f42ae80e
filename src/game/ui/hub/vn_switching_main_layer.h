#pragma once

#include "game/ui/hub/vn_hub_main_layer.h"
#include "game/ui/touch/vn_layer_kinds.h"

namespace velorn {

class VnHubLayer;
enum class VnAPI;

/// The main layer of the home base and of the pre-dig scene. It shows one screen at a time, and changes screens behind
/// a black cover, which stays until the server lists that the next screen needs have arrived.
class VnSwitchingMainLayer : public VnHubMainLayer, public VnObserver {
public:
    ~VnSwitchingMainLayer() override;

    /// From the start of a switch to its end, also when it leads to the same screen again.
    bool isCovered() const { return cover_ && cover_->isVisible(); }
    /// None while the cover is closed.
    VnHubLayer* currentScreen() const;

    void updateObserver(engine::Object* subject) override;

protected:
    /// Which bars a screen leaves no room for.
    struct Extent {
        bool overShortcutBar = false;
        bool overStatusBar = false;
    };

    /// The cover rests for `restSeconds` after each of its fades. `clearsTicker`: the shortcut bar's ticker is emptied
    /// while the cover is closed, for the next screen to set its own.
    VnSwitchingMainLayer(float restSeconds, bool clearsTicker);

    /// Adds the closed cover and the shortcut bar, and starts the second half of a switch after `delaySeconds`.
    void beginWith(VnHubLayer* screen, Extent extent, float delaySeconds = 0);
    /// Takes the place of a switch that is under way.
    void switchTo(VnHubLayer& screen, Extent extent);
    bool coversShortcutBar() const override { return currentExtent_.overShortcutBar; }

    /// Under the closed cover: sends the requests that the next screen needs.
    virtual void requestRefreshes() = 0;
    /// For every answer, also outside a switch.
    virtual void noteRefresh(VnAPI api) = 0;
    /// The cover has gone and the buttons are on again; the screen is started next.
    virtual void finishSwitch() = 0;

private:
    void placeCover();
    void closeDialog();

    void fadeHalfway();
    void fadeHalfwayRestart();
    void fadeFinish();

    float restSeconds_;
    bool clearsTicker_;
    VnLayerColor* cover_ = nullptr;
    engine::Ref<VnHubLayer> pendingScreen_;
    Extent currentExtent_;
    Extent nextExtent_;
    bool waiting_ = false;
};

} // namespace velorn
