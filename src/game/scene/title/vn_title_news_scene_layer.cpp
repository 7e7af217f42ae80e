/*
 * Shows the notices in a web view below a panel with one button. Entry requests the list, and its
 * answer creates the web view if needed and fills it. From then on, flags on the news entity,
 * polled every frame, ask for a notice's detail or for the way back; both pages replace each other
 * in the same web view. The button and the back key share one way out.
 */
#include "game/scene/title/vn_title_news_scene_layer.h"

#include "engine/gui/button.h"
#include "game/entity/home/vn_banner_entity.h"
#include "game/entity/news/vn_infomation_entity.h"
#include "game/platform/vn_audio_controller.h"
#include "game/platform/vn_device.h"
#include "game/scene/title/vn_title_scene_model.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/overlay/vn_loading_scene_layer.h"
#include "game/ui/overlay/vn_status_scene_layer.h"
#include "game/ui/touch/vn_ui_layer.h"
#include "game/ui/widgets.h"

#include <cmath>

namespace velorn {
namespace {

using News = VnInfomationEntity;

/// The panel sits below the status bar, and the page below the panel.
constexpr float kStatusBarHeight = 164;
constexpr float kPanelHeight = 88;
// The page would hide all but the rim of the loading overlay.
constexpr int kLoadingBehindAll = -2;
constexpr int kLoadingInPlace = 8;

} // namespace

void VnTitleNewsSceneLayer::onEnter()
{
    getView()->registerStatusLayer();
    if (VnStatusSceneLayer* status = getView()->getStatusLayer())
        status->setVisible(true);
    disableHomeButton();
    getView()->setBackground("title/texture/help_bg.qvp");

    VnUILayer* root = VnUILayer::createIn(*this);
    panel_ = root->addLayout("BaseLayout/NEWS.qvs");
    if (panel_) {
        VnSnapTool::adjustScreen(panel_);
        // The bar's height is taken unscaled and the panel's scaled: a visible height of 1136 at
        // scale 1.5 gives 1136 - 164 - 132 = 840.
        panel_->setY(VnDevice::getVisibleSize().height - kStatusBarHeight -
                     kPanelHeight * VnDevice::getScreenScaleWidthFit());
    }
    titleModel().requestInfomationList();
    setLoadingOverlayZ(kLoadingBehindAll);
    scheduleUpdate();
}

void VnTitleNewsSceneLayer::onExit()
{
    // The loading overlay belongs to the view, not to this screen, so other screens need its order
    // put back.
    setLoadingOverlayZ(kLoadingInPlace);
    webView_.reset();
    unscheduleUpdate();
    removeAllChildren();
    // The panel went with the children, and the pointer must not outlast it.
    panel_ = nullptr;
}

void VnTitleNewsSceneLayer::onArmed()
{
    if (auto* next = dynamic_cast<gui::Button*>(gui::findOptional(panel_, "Button_Next"))) {
        next->setPressedActionEnabled(true);
        onRelease(next, {}, whenArmed([this] { nextButtonEvent(); }));
    }
}

void VnTitleNewsSceneLayer::setLoadingOverlayZ(int z) const
{
    if (VnLoadingSceneLayer* loading = getView()->getLoadingLayer())
        loading->setZOrder(z);
}

void VnTitleNewsSceneLayer::updateObserver(engine::Object* subject)
{
    switch (answeredApi(subject)) {
    case VnAPI::InfomationList: createWebview(); break;
    case VnAPI::InfomationDetail: createDetailHtml(); break;
    default: break;
    }
}

void VnTitleNewsSceneLayer::createWebview()
{
    auto& news = entity<News>();
    // Only the first list creates and places the web view; later ones just replace its document.
    if (!webView_) {
        webView_ = VnWebView::create();
        // A system dialog lies over the screen: the page waits for the next list.
        if (!webView_)
            return;
        VnWebView::s_pWebViewDelegate = this;
        webView_->setVisibility(true);
        const engine::Rect place = VnSceneView::getWebViewRect();
        // Rounded rather than cut off, so 163.6 becomes 164 and not 163.
        webView_->setRect(static_cast<int>(std::lround(place.x)), static_cast<int>(std::lround(place.y)),
                          static_cast<int>(std::lround(place.width)), static_cast<int>(std::lround(place.height)));
    }
    // Kept in the entity so that backHtml can show the list again without another request.
    news.listPage = news.createListHtml(entity<VnBannerEntity>(), News::kListTemplate);
    webView_->createDocument(News::kListTemplate, news.listPage);
}

void VnTitleNewsSceneLayer::update(float /*seconds*/)
{
    auto& news = entity<News>();
    // Each flag is cleared as it is read; otherwise one touch would send a request on every frame.
    if (std::exchange(news.detailRequested, false)) {
        playSound(VnSeId::Decide);
        titleModel().requestInfomationDetail();
    }
    if (std::exchange(news.backRequested, false)) {
        playSound(VnSeId::Cancel);
        backHtml();
    }
}

void VnTitleNewsSceneLayer::backHtml()
{
    if (webView_)
        webView_->createDocument(News::kListTemplate, entity<News>().listPage);
}

void VnTitleNewsSceneLayer::createDetailHtml()
{
    // A detail answer may come after the button has dropped the web view.
    if (!webView_)
        return;
    const std::string page =
        VnWebView::createInfoDetailHtml(entity<News>(), News::kDetailTemplate, News::DETAIL_TYPE::News);
    webView_->createDocument(News::kDetailTemplate, page);
}

void VnTitleNewsSceneLayer::nextButtonEvent()
{
    // The web view goes first, then the button is switched off and the screen disarmed, so that
    // neither a second touch nor the back key can leave twice.
    webView_.reset();
    getView()->setBackground("title/texture/login_bg.qvp");
    setTouchable(panel_, "Button_Next", false);
    disarm();
    titleView().goExit();
}

void VnTitleNewsSceneLayer::keyBackClickedWebView()
{
    // The key is ignored before the screen has fully entered and while an earlier press is being
    // handled.
    if (!isRunning() || !hasEntered() || isHandlingBackKey())
        return;
    // Set even when the screen is not armed; such a press is used up without leaving.
    setHandlingBackKey(true);
    if (isArmed())
        nextButtonEvent();
}

} // namespace velorn
