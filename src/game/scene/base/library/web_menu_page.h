#pragma once

#include "game/scene/base/library/other_menu_page.h"
#include "game/ui/overlay/vn_web_scene_layer.h"

namespace velorn {

/// Base of the other menu's pages that the web overlay shows. The page is closed with the screen, and the screen with
/// the page.
class WebMenuPage : public OtherMenuPage, public VnWebSceneLayerDelegate {
public:
    void backButtonEvent(Widget* sender, gui::Event event) override;
    void onCloseWebSceneLayer() override;
    void keyBackClickedWebView() override;

protected:
    void onExit() override { closePage(); }
    /// Where to go once the page has closed.
    virtual void leave();
    /// Whether the back key waits for the end of the screen's transition.
    virtual bool backKeyWaitsForStart() const { return false; }

    /// The scene's web overlay, to which this screen listens from now on.
    VnWebSceneLayer& webOverlay();

private:
    void closePage();
};

} // namespace velorn
