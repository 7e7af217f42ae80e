#pragma once

#include "game/entity/news/vn_infomation_entity.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace velorn {

class VnWebSceneLayer;
class VnWebView;

/// Listens to the web view. It may be destroyed at any time.
class VnWebViewDelegate {
public:
    virtual ~VnWebViewDelegate();

    virtual void callbackFromJS(VnWebView* /*view*/, std::string_view /*text*/) {}
    virtual void keyBackClickedWebView() {}
};

/// The handle of the system's web view, which lies over the game and takes the touches inside it. The system has only
/// one, and it belongs to the handle that was made last: an earlier handle no longer acts on it.
class VnWebView {
public:
    /// The start of the address of a file in the application's package.
    static constexpr std::string_view kPackageAddress = "file:///android_asset/";
    /// One delegate serves every view. It is forgotten when it is destroyed.
    static inline VnWebViewDelegate* s_pWebViewDelegate = nullptr;

    /// A hidden, empty view. None while a system dialog is visible, which the view would cover.
    static std::unique_ptr<VnWebView> create();
    /// The one that the system's calls are for; none when there is no view.
    static VnWebView* current();

    VnWebView(const VnWebView&) = delete;
    VnWebView& operator=(const VnWebView&) = delete;
    virtual bool init() { return true; }
    virtual ~VnWebView() { destroy(); }

    /// The overlay that owns this view, and that closeWebLayer() closes.
    void registerWebSceneLayer(VnWebSceneLayer* layer) { layer_ = layer; }

    void loadUrl(std::string_view address);
    /// `body` is form text.
    void loadUrlPost(std::string_view address, std::string_view body);
    void loadLocalDocument(std::string_view path) { loadUrl(addressOf(path)); }
    /// Shows `content` as though it were the file at `path`.
    void createDocument(std::string_view path, std::string_view content);
    /// Pages run no scripts.
    void evaluateJS(std::string_view /*script*/) {}

    /// The address of a file of the game: of its downloaded copy if there is one, else of the packaged one.
    static std::string addressOf(std::string_view path);
    /// Empty when the template cannot be read.
    static std::string createInfoDetailHtml(const VnInfomationEntity& news, std::string_view templatePath,
                                            VnInfomationEntity::DETAIL_TYPE detailType);

    void setVisibility(bool visible);
    /// In screen pixels, from the top left.
    void setRect(int x, int y, int width, int height);
    void destroy();

    // What the system's view calls. Each may end in this handle's destruction.

    /// Ignored unless `handle` is the address of the current view.
    static void nativeCalledFromJS(std::int64_t handle, std::string_view text);
    void handleCalledFromJS(std::string_view text);
    /// A link of the news pages: a notice's id, or "back". Ignored while a request is running.
    void handleCalledInfomation(std::string_view text);
    void closeWebLayer();
    virtual void keyBackClickedEx();
    virtual void keyMenuClickedEx() {}

private:
    VnWebView() = default;

    /// Only the handle made last acts on the system's view.
    bool isCurrent() const { return current() == this; }

    VnWebSceneLayer* layer_ = nullptr;
};

} // namespace velorn
