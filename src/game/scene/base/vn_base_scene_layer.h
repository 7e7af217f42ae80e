#pragma once

#include "game/scene/base/vn_base_status.h"
#include "game/ui/hub/vn_hub_main_layer.h"
#include "game/ui/touch/vn_layer_kinds.h"

namespace velorn {

class VnHubLayer;
enum class VnAPI;

/// The main layer of the home base. It shows one screen at a time, and changes screens behind a black cover, which
/// stays until the server lists that the next screen needs have arrived.
class VnBaseSceneLayer : public VnHubMainLayer, public VnObserver {
public:
    VnBaseSceneLayer();
    ~VnBaseSceneLayer() override;

    /// Changes when the cover has faded out.
    kVnBaseStatus currentStatus() const { return currentStatus_; }
    kVnBaseStatus nextStatus() const { return nextStatus_; }
    bool isSwitching() const override { return currentStatus_ != nextStatus_; }
    /// From the start of a switch to its end, also when it leads to the same status again.
    bool isCovered() const { return cover_ && cover_->isVisible(); }
    /// None while the cover is closed.
    VnHubLayer* currentScreen() const;

    /// The screen that the stored shortcut id asks for.
    void showFirstScreen();
    /// Takes the place of a switch that is under way.
    void changeLayer(kVnBaseStatus status, VnHubLayer& screen);

    void updateObserver(engine::Object* subject) override;

protected:
    bool coversShortcutBar() const override { return shouldReorderLayer(currentStatus_); }

private:
    kVnBaseStatus takeFirstStatus();
    void placeCover();
    void closeDialog();

    void fadeHalfway();
    void fadeHalfwayRestart();
    void fadeFinish();

    void requestRefreshes();
    void noteRefresh(VnAPI api);
    bool awaitsAnswers() const;

    VnLayerColor* cover_ = nullptr;
    kVnBaseStatus currentStatus_ = kVnBaseStatus::Home;
    kVnBaseStatus nextStatus_ = kVnBaseStatus::Home;
    engine::Ref<VnHubLayer> pendingScreen_;
    bool waiting_ = false;
};

} // namespace velorn
