/*
 * Shows the maintenance dialog with a web page placed over it, a button for the official site and
 * one to reconnect. Reconnecting sends the SysInfoHello request and reloads the page; the answer
 * arrives in updateObserver(), which goes back to the title. The reconnect button is held on
 * entering and after each press, which spaces the attempts.
 */
#include "game/scene/maintenance/vn_maintenance_scene_layer.h"

#include "common/settings.h"
#include "game/app/vn_game_manager.h"
#include "game/platform/vn_device.h"
#include "game/scene/maintenance/vn_maintenance_scene_model.h"
#include "game/scene/title/vn_title_scene_layer.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {
namespace {

constexpr float kSecondsBetweenAttempts = 10;
constexpr engine::Color kWaiting{166, 166, 166};
constexpr engine::Color kReady{30, 144, 255};

} // namespace

void VnMaintenanceSceneLayer::onEnter()
{
    panel_ = VnUILayer::createIn(*this)->addLayout("BaseLayout/maintenanceDialog.qvs");
    VnSnapTool::snap(panel_, VnSnapTool::PLACE::Centre);
    onRelease(panel_, "button1", [this] { goToSite(); });
    onRelease(panel_, "button2", [this] { reConnect(); });
    holdReconnectButton();
}

void VnMaintenanceSceneLayer::onEntered()
{
    // A panel without a place for the page has no page, and is no less whole.
    const Widget* page = gui::findOptional<Widget>(panel_, "webViewPanel");
    const Widget* back = gui::findOptional<Widget>(panel_, "backPanel");
    webView_ = page && back ? VnWebView::create() : nullptr;
    if (!webView_)
        return;

    // Points are scaled by the width alone, for heights too, so the page keeps its proportions: on
    // a frame twice FIXED_WIDTH wide, 100 points are 200 pixels. The top edge is counted from the
    // middle of the frame. At scale 1, a back panel 600 high with the page at y 500 gives 300 -
    // 500, so the page starts 200 pixels above the middle.
    const engine::Size frame = VnDevice::getRealSize();
    const auto pixels = [&frame](float points) {
        return static_cast<int>(points * frame.width / VnDevice::FIXED_WIDTH);
    };
    webView_->loadUrl(VnGameManager::getInstance().maintenanceUrl());
    webView_->setVisibility(true);
    // The page's panel is placed by its top left corner.
    webView_->setRect(pixels(page->position().x + back->position().x),
                      static_cast<int>(frame.height / 2) + pixels(back->size().height / 2 - page->position().y),
                      pixels(page->size().width), pixels(page->size().height));
}

void VnMaintenanceSceneLayer::holdReconnectButton()
{
    setTint(setTouchable(panel_, "button2", false), {}, kWaiting);
    // The button cannot be touched until this runs, so a second wait never starts while one is
    // pending.
    scheduleOnce("ready", kSecondsBetweenAttempts,
                 [this] { setTint(setTouchable(panel_, "button2", true), {}, kReady); });
}

void VnMaintenanceSceneLayer::goToSite()
{
    VnDevice::openUrl(common::settings::kOfficialSiteUrl);
}

void VnMaintenanceSceneLayer::reConnect()
{
    holdReconnectButton();
    model<VnMaintenanceSceneModel>()->requestSysInfoHello();
    if (webView_)
        webView_->loadUrl(VnGameManager::getInstance().maintenanceUrl());
}

void VnMaintenanceSceneLayer::updateObserver(engine::Object* subject)
{
    if (answeredApi(subject) == VnAPI::SysInfoHello)
        VnTitleSceneLayer::restartTitle();
}

} // namespace velorn
