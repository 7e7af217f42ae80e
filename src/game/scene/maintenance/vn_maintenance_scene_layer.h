#pragma once

#include "game/framework/vn_scene_layer.h"
#include "game/platform/vn_web_view.h"
#include "game/ui/widgets.h"

namespace velorn {

/// Shows the server's maintenance page, and lets the player knock again every ten seconds.
class VnMaintenanceSceneLayer : public VnSceneLayer, public VnObserver {
public:
    void updateObserver(engine::Object* subject) override;

protected:
    void onEnter() override;
    void onEntered() override;
    void onExit() override { webView_.reset(); }

private:
    void holdReconnectButton();
    void goToSite();
    void reConnect();

    Widget* panel_ = nullptr;
    std::unique_ptr<VnWebView> webView_;
};

} // namespace velorn
