#pragma once

#include "host/host_options.h"
#include "host/input_event.h"
#include "host/java/activity.h"
#include "host/java/device.h"
#include "host/java/java_classes.h"
#include "host/java/store.h"
#include "host/java/text_edit_view.h"
#include "host/java/web_view.h"

namespace host {

/// What the application's Java part does on a phone.
class JavaSide {
public:
    /// Answers the game's calls to Java for as long as it lives.
    explicit JavaSide(const HostOptions& options);

    JavaClasses& classes() { return classes_; }
    const Activity& activity() const { return activity_; }
    const Device& device() const { return device_; }
    const Store& store() const { return store_; }
    const TextEditView& editor() const { return editor_; }
    WebView& webView() { return webView_; }

    /// Before each frame: makes the calls back into the game that are due.
    void update(float seconds);
    /// After each frame: draws the system's own views over the game.
    void draw();
    /// Whether one of those views took the event, which the game then does not get.
    bool handle(const InputEvent& event);

private:
    JavaClasses classes_;
    Activity activity_;
    Device device_;
    WebView webView_;
    TextEditView editor_;
    Store store_;
};

} // namespace host
