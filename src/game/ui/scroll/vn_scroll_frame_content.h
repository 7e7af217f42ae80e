#pragma once

#include "engine/gui/scroll_view.h"
#include "game/ui/scroll/vn_scroll_frame_item.h"
#include "game/ui/touch/vn_layer.h"

namespace velorn {

class VnScrollFrame;

/// What a VnScrollFrame scrolls: it lays the items out on a grid, and tells taps, holds and drags apart. It does not
/// swallow its touches, so the frame drags with the same finger.
class VnScrollFrameContent : public VnLayer, public engine::ScrollViewDelegate {
public:
    explicit VnScrollFrameContent(engine::Size contentSize);

    const std::vector<engine::Ref<VnScrollFrameItem>>& items() const { return items_; }
    void addItem(VnScrollFrameItem* item, bool place);
    /// Row by row, or column by column.
    void snapItemToGridVertical();
    void snapItemToGridHorizontal();
    /// The height of the rows that so many items fill.
    float heightFor(std::size_t count) const;
    engine::Size getContentSizeFromItemsVertical() const { return {size().width, heightFor(items_.size())}; }
    engine::Size getContentSizeFromItemsHorizontal() const;
    /// From the frame's space to the content's.
    engine::Point getClientPointAtScreenPoint(engine::Point point) const { return point - position(); }
    /// The number of the cell at a point of the content, whether it holds an item or not; -1 beside the grid.
    int getItemIndexAtPoint(engine::Point point) const;

    void setTouchEnabled(bool enabled) override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;
    void touchLost(const engine::Touch& touch) override { touchCancelled(touch); }
    void scrollViewDidScroll(engine::ScrollView& view) override;
    /// Draws only the items near the frame's window.
    void visit() override;

    engine::Size gridSize{32, 32};
    float holdDuration = 0.5f;
    /// A resting finger may slide from item to item.
    bool movingHold = false;
    VnScrollFrameDelegate* delegate = nullptr;

protected:
    void childRemoved(engine::Node& child) override;

private:
    VnScrollFrame& frame() const;
    int columns() const;
    int rows() const;
    void placeItem(VnScrollFrameItem& item, int column, int row) const;
    /// None for a touch outside the view or on an empty cell.
    VnScrollFrameItem* itemUnder(const engine::Touch& touch) const;
    void beginTouchOn(VnScrollFrameItem* item);
    void unsettle();
    void tickItems(float seconds);

    std::vector<engine::Ref<VnScrollFrameItem>> items_;
    /// The list has not moved since the last tick without a finger; only then does a touch count.
    bool settled_ = false;
    engine::Point settledOffset_;
    engine::Ref<VnScrollFrameItem> touched_;
    /// In the frame's space.
    engine::Point touchBeginPoint_;
    bool holdArmed_ = false;
    bool holdFired_ = false;
    float holdTimer_ = 0;
};

} // namespace velorn
