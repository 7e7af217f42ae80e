#pragma once

#include "game/platform/vn_web_view.h"
#include "game/ui/overlay/vn_overlay_layer.h"
#include "game/ui/widgets.h"

#include <functional>
#include <memory>

namespace velorn {

/// The screen that has opened a page.
class VnWebSceneLayerDelegate {
public:
    virtual ~VnWebSceneLayerDelegate() = default;

    /// The close button has closed the page.
    virtual void onCloseWebSceneLayer() {}
    /// The page stays open unless the screen closes it.
    virtual void keyBackClickedWebView() {}
};

/// Hosts the native web view, one page at a time. It swallows no touches: the native view takes those on the page, and
/// a screen that shows a document keeps its own controls around it.
class VnWebSceneLayer : public VnOverlayLayer, public VnWebViewDelegate {
public:
    ~VnWebSceneLayer() override;

    /// Not owned: the screen sets none when it leaves.
    void setListener(VnWebSceneLayerDelegate* listener) { listener_ = listener; }
    /// For a screen that leaves after the next one has entered, and may already have taken its place.
    void removeListener(const VnWebSceneLayerDelegate* listener)
    {
        if (listener_ == listener)
            listener_ = nullptr;
    }

    // These fill the screen below a header with a close button.
    void loadURL(std::string_view address);
    void postURL(std::string_view address, std::string_view body);
    void loadLocalURL(std::string_view path);

    /// Shows a page that was made from a template inside the calling screen: below its header and, `withFooter`, above
    /// the shortcut bar.
    void createLocalDocument(std::string_view templatePath, std::string_view html, bool withFooter);

    void unloadURL();
    /// What the close button does: unloadURL(), and then tells the listener.
    void onClose();

    void keyBackClickedWebView() override;

protected:
    bool init() override;
    void onExit() override;

private:
    /// Without a web view, the overlay stays with its close button and no page.
    void openWebView(bool withHeader, engine::Rect pixels, const std::function<void(VnWebView&)>& load);
    void destroyWebView();

    std::unique_ptr<VnWebView> webView_;
    VnWebSceneLayerDelegate* listener_ = nullptr;
    engine::Node* backdrop_ = nullptr;
    Widget* header_ = nullptr;
};

} // namespace velorn
