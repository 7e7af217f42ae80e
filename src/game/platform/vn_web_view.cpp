/*
 * Drives the one system web view through static Java methods and brings its calls back to the
 * game. The handle made last is kept in currentView, and requests from any other handle are
 * dropped before they reach Java. Calls from the page go the other way, to the shared delegate,
 * the current scene controller or the overlay that owns the view. Creating a handle takes over the
 * system's view, and destroying the current one gives it up.
 */
#include "game/platform/vn_web_view.h"

#include "engine/io/files.h"
#include "engine/java/java.h"
#include "game/framework/vn_scene_controller.h"
#include "game/framework/vn_scene_manager.h"
#include "game/platform/java_classes.h"
#include "game/tools/text_format.h"
#include "game/ui/overlay/vn_web_scene_layer.h"

#include <cstdlib>

namespace velorn {
namespace {

// Not an owner: create() hands the handle to its caller, and destroy() clears this pointer before
// the handle is gone.
VnWebView* currentView = nullptr;

/// A folder's name may hold what would end an address, or the attribute that it stands in.
std::string escapePath(std::string_view path)
{
    // The percent sign is listed so that one already in a name is not read as an escape. The slash
    // is not, so folders stay apart: "/a b/c#1" becomes "/a%20b/c%231".
    constexpr std::string_view kSpecial = " \"#%&'()<>?";
    std::string escaped;
    for (const char c : path)
        escaped += kSpecial.find(c) == std::string_view::npos ? std::string(1, c) : formatText("%%%02X", int{c});
    return escaped;
}

} // namespace

VnWebViewDelegate::~VnWebViewDelegate()
{
    // A delegate that has already been replaced must not clear its successor.
    if (VnWebView::s_pWebViewDelegate == this)
        VnWebView::s_pWebViewDelegate = nullptr;
}

namespace {

template <class... Args>
void callWebView(std::string_view name, std::string_view signature, const Args&... arguments)
{
    engine::java::call({java_class::kWebView, name, signature}, arguments...);
}

void createWebViewJni()
{
    callWebView("initWebViewStatic", "()V");
}

void loadUrlJni(std::string_view address)
{
    callWebView("loadURLStatic", "(Ljava/lang/String;)V", address);
}

void loadUrlPostJni(std::string_view address, std::string_view body)
{
    callWebView("loadURLPostStatic", "(Ljava/lang/String;Ljava/lang/String;)V", address, body);
}

void createDocumentJni(std::string_view address, std::string_view content)
{
    callWebView("createDocumentStatic", "(Ljava/lang/String;Ljava/lang/String;)V", address, content);
}

void setVisibilityJni(bool visible)
{
    callWebView("setVisibilityStatic", "(Z)V", visible);
}

void setRectJni(int x, int y, int width, int height)
{
    callWebView("setMarginsStatic", "(IIII)V", x, y, width, height);
}

void destroyJni()
{
    callWebView("destroyStatic", "()V");
}

/// The view that the system's calls are for. It calls nothing on the Java side.
void setJavascriptIfJni(VnWebView* view)
{
    currentView = view;
}

} // namespace

std::unique_ptr<VnWebView> VnWebView::create()
{
    // Callers must be ready for null, which leaves any earlier view and its handle as they were.
    if (VnSceneManager::getInstance().isVisibleSystemLayer())
        return nullptr;
    std::unique_ptr<VnWebView> view(new VnWebView);
    createWebViewJni();
    // From here on the previous handle is no longer current, so its later destruction leaves the
    // new view alone.
    setJavascriptIfJni(view.get());
    return view;
}

VnWebView* VnWebView::current()
{
    return currentView;
}

void VnWebView::loadUrl(std::string_view address)
{
    if (isCurrent())
        loadUrlJni(address);
}

void VnWebView::loadUrlPost(std::string_view address, std::string_view body)
{
    if (isCurrent())
        loadUrlPostJni(address, body);
}

void VnWebView::createDocument(std::string_view path, std::string_view content)
{
    if (isCurrent())
        createDocumentJni(addressOf(path), content);
}

std::string VnWebView::addressOf(std::string_view path)
{
    // A phone keeps the writable storage below "/data"; a desktop keeps it anywhere.
    const engine::Files& files = engine::Files::instance();
    // Tells which copy of the file is in use: a path inside the package, or one in writable
    // storage.
    const std::string fullPath = files.fullPath(path);
    // The added slash keeps a folder whose name merely begins like the package's from counting as
    // part of it. A file that is not found also gets a package address.
    if (fullPath.empty() || fullPath.starts_with(files.packagePath() + '/'))
        return std::string(kPackageAddress).append(path);
    // An absolute path brings its own leading slash, so the address starts with three.
    return "file://" + escapePath(fullPath);
}

std::string VnWebView::createInfoDetailHtml(const VnInfomationEntity& news, std::string_view templatePath,
                                            VnInfomationEntity::DETAIL_TYPE detailType)
{
    return news.createDetailHtml(templatePath, detailType);
}

void VnWebView::setVisibility(bool visible)
{
    if (isCurrent())
        setVisibilityJni(visible);
}

void VnWebView::setRect(int x, int y, int width, int height)
{
    if (isCurrent())
        setRectJni(x, y, width, height);
}

void VnWebView::destroy()
{
    // Cleared even when another handle is current, so that closeWebLayer() can no longer reach the
    // overlay through this one.
    layer_ = nullptr;
    if (!isCurrent())
        return;
    // Runs once per view: currentView is cleared right after, so a second destroy(), such as the
    // destructor's, stops at the check above.
    destroyJni();
    setJavascriptIfJni(nullptr);
}

void VnWebView::nativeCalledFromJS(std::int64_t handle, std::string_view text)
{
    // The handle is only compared as a number, never followed, so a late call for a destroyed view
    // does no harm unless a new one has the same address.
    if (currentView && handle == reinterpret_cast<std::intptr_t>(currentView))
        currentView->handleCalledFromJS(text);
}

void VnWebView::handleCalledFromJS(std::string_view text)
{
    if (s_pWebViewDelegate)
        s_pWebViewDelegate->callbackFromJS(this, text);
}

void VnWebView::handleCalledInfomation(std::string_view text)
{
    const VnSceneManager& scenes = VnSceneManager::getInstance();
    VnSceneController* controller = scenes.currentController();
    if (!controller || scenes.isStillConnecting())
        return;
    // atoi gives 0 for text that starts with no number, so "12" opens notice 12, while "back"
    // falls through to the next test. Zero, negative numbers and other words do nothing. The copy
    // supplies the terminating null that a string_view need not have.
    if (const int newsId = std::atoi(std::string(text).c_str()); newsId > 0)
        controller->sendInfoDetail(newsId);
    else if (text == "back")
        controller->backInfoList();
}

void VnWebView::closeWebLayer()
{
    // Nothing of this object may be used after this call, which can end in its destruction.
    if (layer_)
        layer_->unloadURL();
}

void VnWebView::keyBackClickedEx()
{
    if (s_pWebViewDelegate)
        s_pWebViewDelegate->keyBackClickedWebView();
}

} // namespace velorn
