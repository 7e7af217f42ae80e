#include "host/java/web_view.h"

#include "engine/render/gl_context.h"
#include "game/framework/vn_scene_manager.h"
#include "game/platform/java_classes.h"
#include "game/platform/vn_web_view.h"
#include "host/java/device.h"
#include "host/java/java_classes.h"
#include "host/web/viewport.h"

namespace host {
namespace {

using velorn::VnWebView;

constexpr std::string_view kNewsLink = "info://";
constexpr auto kScreen = engine::Rect::of({}, engine::GlContext::kFrameSize);

} // namespace

WebView::WebView(JavaClasses& classes, const Device& device)
{
    using velorn::java_class::kWebView;
    using Text = const std::string&;

    classes.define(kWebView, "initWebViewStatic", [this] {
        reset(std::make_unique<web::Viewport>());
        viewport_->setFrame(kScreen);
    });
    classes.define(kWebView, "destroyStatic", [this] { reset(nullptr); });
    classes.define(kWebView, "setVisibilityStatic", [this](bool visible) { visible_ = visible; });
    classes.define(kWebView, "isOverlayGLViewStatic", [this] { return shown() != nullptr; });
    classes.define(kWebView, "setMarginsStatic",
                   [this](int left, int top, int width, int height) { place(left, top, width, height); });

    classes.define(kWebView, "loadURLStatic", [this, &device](Text address) {
        if (viewport_)
            viewport_->browser().load(device.resolveAddress(address));
    });
    classes.define(kWebView, "loadURLPostStatic", [this, &device](Text address, Text form) {
        if (viewport_)
            viewport_->browser().load(device.resolveAddress(address), form);
    });
    classes.define(kWebView, "createDocumentStatic", [this](Text address, Text html) {
        if (viewport_)
            viewport_->browser().show(address, html);
    });
}

WebView::~WebView() = default;

web::Viewport* WebView::shown() const
{
    return visible_ && !velorn::VnSceneManager::getInstance().isVisibleSystemLayer() ? viewport_.get() : nullptr;
}

void WebView::update(float seconds)
{
    if (viewport_)
        viewport_->update(seconds);
}

void WebView::draw()
{
    if (shown())
        viewport_->draw();
}

bool WebView::handle(const InputEvent& event)
{
    using enum InputEvent::Kind;
    if (!shown())
        return false;
    if (event.kind == Back) {
        if (VnWebView* view = VnWebView::current())
            view->keyBackClickedEx();
        return true;
    }

    const bool inside = viewport_->frame().contains(event.location);
    // A finger that comes down again was lifted while something covered the view.
    if (event.kind == Press && finger_.value_or(event.finger) == event.finger)
        finger_ = inside ? std::optional(event.finger) : std::nullopt;
    const bool isOurs = event.isTouch() ? finger_ == event.finger : event.kind == Wheel && inside;
    if (!isOurs)
        return event.kind == Press && inside;
    if (event.kind == Lift)
        finger_.reset();
    if (const std::optional<std::string> reference = viewport_->handle(event))
        follow(*reference);
    return true;
}

void WebView::finishLoading()
{
    if (viewport_)
        viewport_->browser().finishLoading();
}

void WebView::reset(std::unique_ptr<web::Viewport> viewport)
{
    viewport_ = std::move(viewport);
    visible_ = false;
    finger_.reset();
}

void WebView::place(int left, int top, int width, int height)
{
    const engine::Size size{static_cast<float>(width), static_cast<float>(height)};
    const engine::Point origin{static_cast<float>(left), kScreen.height - static_cast<float>(top) - size.height};
    // What hangs off the screen could never be scrolled into sight.
    if (viewport_)
        viewport_->setFrame(engine::Rect::of(origin, size).intersection(kScreen));
}

void WebView::follow(const std::string& reference)
{
    if (!reference.starts_with(kNewsLink))
        viewport_->browser().follow(reference);
    else if (VnWebView* view = VnWebView::current())
        view->handleCalledInfomation(reference.substr(kNewsLink.size()));
}

} // namespace host
