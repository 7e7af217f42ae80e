#pragma once

#include "game/platform/vn_assets_manager.h"
#include "game/ui/overlay/vn_overlay_layer.h"

namespace velorn {

/// Shows the progress of the asset downloads. The title scene starts them on assetsManager() and shows the panel; it
/// then fades away by itself and has the title scene go on, or on a failure offers to start that scene over.
class VnUpdateSceneLayer : public VnOverlayLayer, public VnAssetsDelegateProtocol {
public:
    VnAssetsManager& assetsManager() { return assetsManager_; }

    void onTotalProgress(int finished, float percent) override;
    void onError(VnAssetsError code) override { lastError_ = code; }
    void onSuccess() override { startExit(); }
    void onFail() override;

protected:
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void startExit();
    void cbFinish();

    VnAssetsManager assetsManager_;
    engine::Ref<VnDialogCommand> retryCommand_;
    VnAssetsError lastError_ = VnAssetsError::NoNewVersion;
};

} // namespace velorn
