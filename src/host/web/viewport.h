#pragma once

#include "engine/base/object.h"
#include "engine/gui/scroll_motion.h"
#include "host/input_event.h"
#include "host/web/browser.h"

namespace engine {
class Texture;
}

namespace host::web {

/// A browser in a rectangle of the screen: it draws the page, scrolls it by finger and wheel, and finds tapped links.
/// Points are design points.
class Viewport {
public:
    Viewport();
    ~Viewport();

    Browser& browser() { return browser_; }
    engine::Rect frame() const { return frame_; }
    void setFrame(engine::Rect frame);

    /// How far the page's top lies above the frame's.
    float scrolled() const { return scrolled_; }
    void scrollTo(float distance);
    engine::Rect toScreen(engine::Rect onPage) const;

    void update(float seconds);
    void draw();
    /// For a touch that began inside, or the wheel. Answers the reference of the link that it has tapped, if any.
    std::optional<std::string> handle(const InputEvent& event);

private:
    float maxScroll() const;
    engine::Rect range() const { return {0, 0, 0, maxScroll()}; }
    const Page::Link* linkAt(engine::Point point) const;
    void drawPage(const Page& page);
    void drawScrollBar() const;

    Browser browser_;
    engine::Rect frame_;
    int pageNumber_ = 0;

    engine::ScrollMotion motion_;
    float scrolled_ = 0;
    engine::Point touchStart_;
    engine::Point touchLatest_;
    /// Whether a finger is down that has not moved far enough to scroll.
    bool tapping_ = false;

    /// The page is painted in strips, by their number from the top, as they come into sight.
    std::map<int, engine::Ref<engine::Texture>> strips_;
};

} // namespace host::web
