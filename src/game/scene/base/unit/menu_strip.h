#pragma once

#include "game/ui/widgets.h"

#include <vector>

namespace velorn {

/// The deck screen's row of menu buttons, of which three show at a time. It is dragged, or stepped by its two arrows,
/// and comes to rest on a whole button. The buttons take no touches themselves, so that a drag may begin on one.
class MenuStrip {
public:
    struct Entry {
        std::string_view button;
        std::function<void()> action;
    };

    /// Takes over "menuButtonPanel", "menuLeftButton" and "menuRightButton" of a layout, which must not get touches
    /// after the strip has gone. The entries run from left to right.
    MenuStrip(Widget* layout, std::vector<Entry> entries);
    MenuStrip(const MenuStrip&) = delete;
    MenuStrip& operator=(const MenuStrip&) = delete;

private:
    void touchEvent(gui::Event event);
    void tap(engine::Point point);
    int indexAfterDrag() const;
    void moveTo(int index);
    void setOffset(float offset);
    void refreshArrows(bool resting);
    int lastIndex() const;

    engine::Ref<Widget> layout_;
    engine::Ref<Widget> panel_;
    std::vector<Entry> entries_;
    /// Of the leftmost button that shows.
    int index_ = 0;
    float offset_ = 0;
    // The finger's last two places.
    engine::Point older_;
    engine::Point newer_;
};

} // namespace velorn
