#pragma once

#include "game/scene/base/vn_base_status.h"
#include "game/ui/hub/vn_switching_main_layer.h"

namespace velorn {

/// The main layer of the home base, which names its screens by their status.
class VnBaseSceneLayer : public VnSwitchingMainLayer {
public:
    VnBaseSceneLayer();

    /// Changes when the cover has faded out.
    kVnBaseStatus currentStatus() const { return currentStatus_; }
    kVnBaseStatus nextStatus() const { return nextStatus_; }
    bool isSwitching() const override { return currentStatus_ != nextStatus_; }

    /// The screen that the stored shortcut id asks for.
    void showFirstScreen();
    /// Takes the place of a switch that is under way.
    void changeLayer(kVnBaseStatus status, VnHubLayer& screen);

private:
    static Extent extentOf(kVnBaseStatus status);
    kVnBaseStatus takeFirstStatus();

    void requestRefreshes() override;
    void noteRefresh(VnAPI api) override;
    void finishSwitch() override;

    kVnBaseStatus currentStatus_ = kVnBaseStatus::Home;
    kVnBaseStatus nextStatus_ = kVnBaseStatus::Home;
};

} // namespace velorn
