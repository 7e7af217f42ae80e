#pragma once

#include "game/ui/scroll/vn_scroll_frame_content.h"
#include "game/ui/touch/vn_scroll_view.h"

namespace velorn {

class VnScrollFrameIndicator;

/// A scrolling grid of tappable tiles, with a slider at its right. It starts vertical, and at the top.
///
///     auto* frame = VnScrollFrame::createWithViewSize({700, 600}, {700, rows * 140});
///     frame->setGridSize({140, 140});
///     frame->setDelegateItem(this);
///     frame->setShowsVerticalScrollIndicator(true);
///     panel->addChild(frame);
///     frame->addItem(item, true);
///
/// Entering the stage switches its touches on. A GUI root in front of it keeps the touches that hit one of its widgets,
/// so the panel that holds the frame must not be touchable, or the frame must have the lower priority.
class VnScrollFrame : public VnScrollView {
public:
    static VnScrollFrame* createWithViewSize(engine::Size viewSize, engine::Size contentSize);

    VnScrollFrame(engine::Size viewSize, engine::Size contentSize);
    ~VnScrollFrame() override;

    // Items.

    /// With `place`, the item goes to the next cell in reading order.
    void addItem(VnScrollFrameItem* item, bool place = true) { content_->addItem(item, place); }
    const std::vector<engine::Ref<VnScrollFrameItem>>& getItems() const { return content_->items(); }
    int getItemCount() const { return static_cast<int>(getItems().size()); }
    VnScrollFrameItem* getItemByTag(int tag) const { return content_->childByTag<VnScrollFrameItem>(tag); }
    VnScrollFrameItem* getItemByID(const VnID& id) const;
    void clearAllItems() { content_->removeAllChildren(); }
    /// Puts all items on the grid again, as after a change of the content size.
    void refreshContents();

    // Sizes.

    engine::Size getGridSize() const { return content_->gridSize; }
    void setGridSize(engine::Size size) { content_->gridSize = size; }
    engine::Size getContentSize() const { return contentSize(); }
    void setContentSize(engine::Size size);
    /// The content size that the present items need.
    engine::Size getContentSizeFromItems() const;
    /// Makes the content as tall as so many items need, one row at least, and goes to its top.
    void resizeForItems(int count);
    void scrollToTop();

    // Touches.

    VnScrollFrameDelegate* getDelegateItem() const { return content_->delegate; }
    /// Not kept alive.
    void setDelegateItem(VnScrollFrameDelegate* delegate) { content_->delegate = delegate; }
    float getHoldDuration() const { return content_->holdDuration; }
    void setHoldDuration(float seconds) { content_->holdDuration = seconds; }
    void setMovingHoldItem(bool moving) { content_->movingHold = moving; }
    void setTouchEnabled(bool enabled) override;
    /// Gives the list and its items the frame's touch flag.
    void updateEnableTouch();
    /// For the items and the slider too.
    void setTouchPriority(int priority) override;
    void addTouchPriorityFromParent();
    void setTouchPriorityFromParent();
    void touchMoved(const engine::Touch& touch) override;
    /// Unlike a plain VnScrollView, the list coasts on.
    void touchEnded(const engine::Touch& touch) override { endTouchCoasting(touch); }

    // The slider, which is the frame's sibling while the frame is on stage.

    VnScrollFrameIndicator& indicator() const { return *indicator_; }
    bool getShowsVerticalScrollIndicator() const { return showsIndicator_; }
    void setShowsVerticalScrollIndicator(bool shows);
    /// Shows the slider, and lets the list be dragged, only when the items fill the view.
    void correctShowsVerticalScrollIndicator();
    /// From the content's right edge.
    engine::Point verticalScrollIndicatorOffset() const { return indicatorOffset_; }
    void setVerticalScrollIndicatorOffset(engine::Point offset);

    void setVisible(bool visible) override;
    void setPosition(engine::Point position) override;
    using VnScrollView::setScale;
    void setScale(float x, float y) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void updateVerticalScrollIndicatorOffset();
    void onSliderBar(int percent);

    VnScrollFrameContent* content_;
    engine::Ref<VnScrollFrameIndicator> indicator_;
    engine::Point indicatorOffset_;
    bool showsIndicator_ = false;
    bool draggable_ = true;
    bool touchEnabled_ = false;
};

} // namespace velorn
