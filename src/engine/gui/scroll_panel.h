#pragma once

#include "engine/gui/panel.h"
#include "engine/gui/scroll_motion.h"

namespace engine::gui {

/// A panel that shows a part of a larger inner area, in which its children are placed. It takes over a drag that starts
/// on one of them.
///
/// The offset is where the inner area's lower left corner lies in the panel: y is the panel's height minus the inner
/// height at the top, and 0 at the bottom.
class ScrollPanel : public Panel {
public:
    ScrollPanel();
    ScrollPanel(const ScrollPanel&) = default;

    ScrollDirection direction() const { return motion_.direction; }
    void setDirection(ScrollDirection direction) { motion_.direction = direction; }
    void setBounces(bool bounces) { motion_.bounces = bounces; }
    void setInertia(bool coasts) { coasts_ = coasts; }

    /// Never smaller than the panel.
    Size innerSize();
    /// What shows at the top edge stays there, as it does when the panel's size changes.
    void setInnerSize(Size size);
    void setSize(Size size) override;

    Point offset();
    /// Kept within the inner area.
    void jumpTo(Point offset);
    void jumpToTop() { scrollToPercent(0, 0); }
    /// 0 is the top (or the left) and 100 the other end.
    void scrollToPercent(float percent, float seconds, bool slowsDown = false);
    /// From the finger's coming down, before it has moved.
    bool isDragging() const { return motion_.isHeld(); }
    bool isMoving() const;

    /// Hears Event::Scrolling whenever the content has been moved, by whatever means.
    void setScrollListener(Listener listener) { scrollListener_ = std::move(listener); }

    Rect localBounds() const override { return Rect::of(-offset_, size()); }

protected:
    Widget* copy() const override { return make<ScrollPanel>(*this); }
    void drawChildren() override;
    void glideTo(Point offset, float seconds, bool slowsDown);
    /// Whether the latest finger moved the content.
    bool wasDragged() const { return dragPoint_.has_value(); }

    /// The finger that came down on the panel or on a child has gone.
    virtual void letGo();
    /// It was lifted without having dragged.
    virtual void tapped(const Touch& /*touch*/) {}

private:
    friend class Root;

    void grab();
    bool takesDrag(const Touch& touch) const;
    void drag(const Touch& touch);

    Size fullSize() const;
    Rect range() const { return ScrollMotion::rangeOf(size(), fullSize()); }
    void resize(Size view, Size inner);
    void moveTo(Point offset);
    void keepMoving();

    Size innerSize_;
    Point offset_;
    ScrollMotion motion_;
    bool coasts_ = true;
    /// Where the finger was when it last moved the content.
    std::optional<Point> dragPoint_;
    Listener scrollListener_;
};

} // namespace engine::gui
