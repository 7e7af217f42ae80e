/*
 * Puts a native web view over the running scene, in one of two frames. Remote and local pages get
 * the header with its close button and a dimmed backdrop; a document made from a template gets
 * neither and fits inside the calling screen. Each way of opening goes through openWebView(),
 * which drops the former view, registers this layer with the new one, loads and then places it.
 * Closing by the button, leaving the stage and destruction all end in destroyWebView().
 */
#include "game/ui/overlay/vn_web_scene_layer.h"

#include "game/platform/vn_device.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {
namespace {

constexpr int kBackdropOpacity = 128;
constexpr int kBackdropTag = 10000;

/// In pixels.
constexpr float kPageTop = 128;
// What a page leaves free of the screen's height, in points.
constexpr float kRemotePageMargin = 120;
constexpr float kLocalPageMargin = 128;
constexpr float kStatusBarHeight = 164;
constexpr float kScreenHeaderHeight = 82;
constexpr float kShortcutBarHeight = 159;

// The top is fixed in pixels while the margin scales with the screen: at twice FIXED_HEIGHT, a
// margin of 120 takes 240 pixels off the height.
engine::Rect pageRect(float margin)
{
    const engine::Size screen = VnDevice::getRealSize();
    return {0, kPageTop, screen.width, screen.height - screen.height / VnDevice::FIXED_HEIGHT * margin};
}

// At 1.5 pixels per point the top is (164 + 82) * 1.5 = 369. A screen 2000 pixels high then leaves
// 1631 for the document, or 1392.5 above the shortcut bar.
engine::Rect documentRect(bool withFooter)
{
    const engine::Size screen = VnDevice::getRealSize();
    const float pixelsPerPoint = VnDevice::getScreenScaleWidthFit() * screen.width / VnDevice::FIXED_WIDTH;
    const float top = (kStatusBarHeight + kScreenHeaderHeight) * pixelsPerPoint;
    const float bottom = withFooter ? kShortcutBarHeight * pixelsPerPoint : 0;
    return {0, top, screen.width, screen.height - top - bottom};
}

} // namespace

VnWebSceneLayer::~VnWebSceneLayer()
{
    destroyWebView();
}

bool VnWebSceneLayer::init()
{
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(overlay_priority::kWeb);
    backdrop_ = addBackdrop(kBackdropOpacity);
    backdrop_->setTag(kBackdropTag);
    makeRoot(overlay_priority::kWeb - 1);

    header_ = VnSnapTool::snap(root().addLayout("sysm/web_ui.qvs"), VnSnapTool::PLACE::Top);
    onRelease(header_, "Button_Close", [this] { onClose(); });
    return true;
}

void VnWebSceneLayer::onExit()
{
    // The native view is no child of the root, so removing the children would not take it away.
    destroyWebView();
    root().removeAllChildren();
    header_ = nullptr;
}

void VnWebSceneLayer::loadURL(std::string_view address)
{
    // Capturing by reference is enough here, as openWebView() calls the function before it
    // returns.
    openWebView(true, pageRect(kRemotePageMargin), [&](VnWebView& view) { view.loadUrl(address); });
}

void VnWebSceneLayer::postURL(std::string_view address, std::string_view body)
{
    openWebView(true, pageRect(kRemotePageMargin), [&](VnWebView& view) { view.loadUrlPost(address, body); });
}

void VnWebSceneLayer::loadLocalURL(std::string_view path)
{
    openWebView(true, pageRect(kLocalPageMargin), [&](VnWebView& view) { view.loadLocalDocument(path); });
}

void VnWebSceneLayer::createLocalDocument(std::string_view templatePath, std::string_view html, bool withFooter)
{
    openWebView(false, documentRect(withFooter), [&](VnWebView& view) { view.createDocument(templatePath, html); });
}

void VnWebSceneLayer::unloadURL()
{
    setVisible(false);
    destroyWebView();
}

void VnWebSceneLayer::onClose()
{
    // The page goes first, so a listener that opens another one in its callback does not lose it
    // again.
    unloadURL();
    if (listener_)
        listener_->onCloseWebSceneLayer();
}

void VnWebSceneLayer::keyBackClickedWebView()
{
    if (listener_)
        listener_->keyBackClickedWebView();
}

void VnWebSceneLayer::openWebView(bool withHeader, engine::Rect pixels, const std::function<void(VnWebView&)>& load)
{
    setVisible(true);
    // The Java side has only one view, so the former must be gone before the next is made.
    destroyWebView();
    enableWidget(header_, {}, withHeader);

    webView_ = VnWebView::create();
    if (webView_) {
        // Both registrations come before the load, so that whatever the load reports finds this
        // layer.
        webView_->registerWebSceneLayer(this);
        VnWebView::s_pWebViewDelegate = this;
        load(*webView_);
        webView_->setVisibility(true);
        webView_->setRect(static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
                          static_cast<int>(pixels.height));
    }
    // Without the header the calling screen stays in use around the document, so it is not dimmed.
    backdrop_->setVisible(withHeader);
}

void VnWebSceneLayer::destroyWebView()
{
    webView_.reset();
    // Another layer may have registered itself since, and its entry must stay.
    if (VnWebView::s_pWebViewDelegate == this)
        VnWebView::s_pWebViewDelegate = nullptr;
}

} // namespace velorn
