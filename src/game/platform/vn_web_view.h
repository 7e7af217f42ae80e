#pragma once

#include <memory>
#include <string_view>

namespace velorn {

class VnWebSceneLayer;
class VnWebView;

class VnWebViewDelegate {
public:
    virtual void callbackFromJS(VnWebView* /*view*/, std::string_view /*text*/) {}
    virtual void keyBackClickedWebView() {}

protected:
    ~VnWebViewDelegate() = default;
};

/// The handle of the native web view.
class VnWebView {
public:
    static inline VnWebViewDelegate* s_pWebViewDelegate = nullptr;

    static std::unique_ptr<VnWebView> create() { return nullptr; }

    void registerWebSceneLayer(VnWebSceneLayer* /*layer*/) {}
    void loadUrl(std::string_view /*address*/) {}
    void loadUrlPost(std::string_view /*address*/, std::string_view /*body*/) {}
    void loadLocalDocument(std::string_view /*path*/) {}
    void createDocument(std::string_view /*path*/, std::string_view /*content*/) {}
    void setVisibility(bool /*visible*/) {}
    void setRect(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
};

} // namespace velorn
