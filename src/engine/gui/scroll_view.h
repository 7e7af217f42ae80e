#pragma once

#include "engine/gui/scroll_motion.h"
#include "engine/input/zoomable.h"
#include "engine/scene/layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual void scrollViewDidScroll(ScrollView& /*view*/) {}
    virtual void scrollViewDidZoom(ScrollView& /*view*/) {}

protected:
    ~ScrollViewDelegate() = default;
};

/// A layer that shows a part of one larger node, its container. One finger drags it and two zoom it. The view's own
/// size is that of the window onto the container; it claims the touches that begin there, but does not swallow them.
///
/// The content offset is the container's position (see ScrollMotion).
class ScrollView : public Layer, public Zoomable {
public:
    ScrollView();

    /// Without a container it makes an empty layer of the view's size.
    bool initWithViewSize(Size viewSize, Node* container = nullptr);
    Node* container() const { return container_; }
    void setContainer(Node* container);
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

    /// At first, both.
    ScrollDirection direction() const { return motion_.direction; }
    void setDirection(ScrollDirection direction) { motion_.direction = direction; }
    void setBounces(bool bounces) { motion_.bounces = bounces; }

    /// The container's size before zooming.
    Size contentSize() const { return container_->size(); }
    void setContentSize(Size size) { container_->setSize(size); }
    Point contentOffset() const { return container_->position(); }
    /// Ends any coasting. Only a view that does not bounce keeps the offset within range.
    void setContentOffset(Point offset);
    Rect offsetRange() const;

    float zoomScale() const { return container_->scaleX(); }
    /// Kept within the limits; what is at the view's centre stays there.
    void setZoomScale(float scale) { zoomAbout(size().centre(), scale); }
    /// Both are 1 at first.
    void setMinScale(float scale) { minScale_ = scale; }
    void setMaxScale(float scale) { maxScale_ = scale; }
    bool canZoom() const override { return minScale_ < maxScale_; }

    /// From the first finger's coming down, before it has moved.
    bool isDragging() const { return motion_.isHeld(); }
    /// Whether the fingers that are down have dragged or zoomed.
    bool isTouchMoved() const { return touchMoved_; }
    int touchCount() const { return static_cast<int>(fingers_.size()); }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    /// The content coasts on and settles within its range.
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override { liftFinger(touch); }
    void touchLost(const Touch& touch) override { liftFinger(touch); }

    void visit() override;

protected:
    /// touchEnded() without the coasting and the settling: the content stays where the finger left it.
    void endTouchInPlace(const Touch& touch);
    /// The offset or the zoom has changed; comes before the delegate is told.
    virtual void scrolled() {}

private:
    struct Finger {
        int id = 0;
        /// In the view's space.
        Point point;
    };

    void liftFinger(const Touch& touch);
    void moveTo(Point offset);
    void zoomAbout(Point pivot, float scale);

    Ref<Node> container_;
    ScrollViewDelegate* delegate_ = nullptr;
    ScrollMotion motion_;
    float minScale_ = 1;
    float maxScale_ = 1;
    std::vector<Finger> fingers_;
    bool touchMoved_ = false;
};

} // namespace engine
