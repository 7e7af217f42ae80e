#pragma once

#include "engine/gui/scroll_panel.h"

namespace engine::gui {

/// Pages side by side, which are its child widgets, one showing at a time. A drag past half a page turns it.
class PageView : public ScrollPanel {
public:
    PageView();
    PageView(const PageView&) = default;

    void addPage(Widget* page) { addChild(page); }
    std::vector<Widget*> pages() const { return childWidgets(); }
    int pageCount() const { return static_cast<int>(pages().size()); }
    /// None for an index out of range.
    Widget* page(int index) const;

    /// The page that shows, or is about to.
    int currentPage() const { return current_; }
    /// An index out of range is ignored. A view that is not on stage yet goes there at once.
    void scrollToPage(int index);
    void jumpToPage(int index) { turnTo(index, 0); }
    /// Hears, as Event::Ended, that another page has become the current one.
    void setTurnListener(Listener listener) { turnListener_ = std::move(listener); }

    void arrange() override;

protected:
    Widget* copy() const override { return make<PageView>(*this); }
    void letGo() override;

private:
    void turnTo(int index, float seconds);

    int current_ = 0;
    Listener turnListener_;
};

} // namespace engine::gui
