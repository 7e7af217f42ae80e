#pragma once

#include "game/framework/vn_observer.h"
#include "game/platform/vn_web_view.h"
#include "game/scene/title/vn_title_scene_layer.h"

#include <memory>

namespace velorn {

/// The notices, the last title screen: their list in the web view, and any notice that the player opens from it. Its
/// one button goes on to the home base.
class VnTitleNewsSceneLayer : public VnTitleSceneLayer, public VnObserver, public VnWebViewDelegate {
public:
    void updateObserver(engine::Object* subject) override;
    /// The web view takes the back key while it is open, and then it goes on as the button does.
    void keyBackClickedWebView() override;

protected:
    void onEnter() override;
    void onExit() override;
    void onArmed() override;
    void update(float seconds) override;

private:
    void createWebview();
    void backHtml();
    void createDetailHtml();
    void nextButtonEvent();
    void setLoadingOverlayZ(int z) const;

    engine::gui::Widget* panel_ = nullptr;
    std::unique_ptr<VnWebView> webView_;
};

} // namespace velorn
