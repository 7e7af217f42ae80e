/*
 * Ties the life of a screen to that of its web page. Derived screens get the overlay through
 * webOverlay(), which makes this screen its listener. The back button, the back key and the
 * overlay's close callback all end in onCloseWebSceneLayer(), which closes the page first and then
 * calls leave().
 */
#include "game/scene/base/library/web_menu_page.h"

#include "game/entity/local/vn_fllow_entity.h"
#include "game/framework/vn_scene_view.h"

namespace velorn {

VnWebSceneLayer& WebMenuPage::webOverlay()
{
    VnWebSceneLayer& overlay = *getView()->getWebLayer();
    overlay.setListener(this);
    return overlay;
}

void WebMenuPage::closePage()
{
    if (VnWebSceneLayer* overlay = getView() ? getView()->getWebLayer() : nullptr) {
        overlay->removeListener(this);
        overlay->unloadURL();
    }
}

void WebMenuPage::leave()
{
    if (static_cast<kVnBaseStatus>(selections().previousStatus) == kVnBaseStatus::OtherMenu)
        openScreen(kVnBaseStatus::OtherMenu);
}

void WebMenuPage::onCloseWebSceneLayer()
{
    closePage();
    leave();
}

void WebMenuPage::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event == gui::Event::Ended)
        onCloseWebSceneLayer();
}

void WebMenuPage::keyBackClickedWebView()
{
    if (!isRunning() || (backKeyWaitsForStart() && !isStarted()) || isHandlingBackKey())
        return;
    // Set before closing, so that a second press is turned away by the check above.
    setHandlingBackKey(true);
    onCloseWebSceneLayer();
}

} // namespace velorn
