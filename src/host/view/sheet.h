#pragma once

#include "engine/base/object.h"
#include "host/input_event.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine::gui {
class Widget;
}

namespace host {

/// A layout of the system's own that covers the game. It is in no scene, so it stays through whatever the game does,
/// and it works its buttons itself.
class Sheet {
public:
    Sheet();
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
    ~Sheet();

    /// False when the layout cannot be loaded.
    bool open(std::string_view layout);
    void close();
    bool isOpen() const { return root_ != nullptr; }
    /// None while it is closed.
    engine::gui::Widget* root() const { return root_; }

    /// The action may close the sheet.
    void onButton(const std::string& name, std::function<void()> action);

    void update(float seconds);
    void draw();
    /// Acts on touches, and on nothing else.
    void handle(const InputEvent& event);

private:
    engine::Ref<engine::gui::Widget> root_;
    std::map<std::string, std::function<void()>> actions_;
    /// The button on which the finger came down.
    engine::gui::Widget* held_ = nullptr;
    float age_ = 0;
};

} // namespace host
