#pragma once

#include "host/input_event.h"

#include <memory>
#include <optional>

namespace host {

class Device;
class JavaClasses;

namespace web {
class Viewport;
}

/// Plays the Java class VnWebView. Pages run no scripts: they talk to the game through links of the form "info://TEXT".
class WebView {
public:
    WebView(JavaClasses& classes, const Device& device);
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;
    ~WebView();

    /// None while there is no view, or it is hidden. It also steps aside for the game's system dialogs, which would
    /// otherwise block the screen unseen.
    web::Viewport* shown() const;

    void update(float seconds);
    void draw();
    /// While it is shown it takes the back key, and the touches that begin inside it.
    bool handle(const InputEvent& event);
    /// Blocks until the page and its pictures have arrived.
    void finishLoading();

private:
    void reset(std::unique_ptr<web::Viewport> viewport);
    void place(int left, int top, int width, int height);
    void follow(const std::string& reference);

    std::unique_ptr<web::Viewport> viewport_;
    bool visible_ = false;
    /// The one that came down inside the view.
    std::optional<int> finger_;
};

} // namespace host
