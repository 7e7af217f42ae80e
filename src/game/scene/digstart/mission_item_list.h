#pragma once

#include "game/entity/map/vn_map_entity.h"
#include "game/ui/scroll/vn_scroll_frame_item.h"
#include "game/ui/widgets.h"

namespace velorn {

class VnItemEntity;
class VnScrollFrame;

/// A grid of five icons a row that fills a layout's "frame/scrollPanel", and gets touches before the GUI root around
/// it. None when the layout lacks the panel.
VnScrollFrame* addIconGrid(Widget* layout);
/// Appends an icon, scaled to the grid's tiles.
VnScrollFrameItem* addGridIcon(VnScrollFrame& grid, Widget* icon);

/// The dialog of the dungeon detail panel that lists the items to be found in a mission. An item is named in a balloon
/// while it is touched.
class MissionItemList : public VnScrollFrameDelegate {
public:
    /// Builds the closed dialog in `holder`, which is on stage, and covers the panel while the dialog is open.
    MissionItemList(Widget& holder, const VnItemEntity& items);
    MissionItemList(const MissionItemList&) = delete;
    MissionItemList& operator=(const MissionItemList&) = delete;
    virtual ~MissionItemList();

    void open(const std::vector<VnMapEntity::Treasure>& treasures);
    void itemCloseButtonEvent();

    void touchedItemBegan(VnScrollFrameItem* item) override;
    void touchedItemEnded(VnScrollFrameItem* item) override;

private:
    /// Names the item in the balloon while its icon is held.
    void itemIconEvent(const VnScrollFrameItem& item, bool isHeld);

    const VnItemEntity& items_;
    engine::Ref<Widget> holder_;
    Widget* balloon_ = nullptr;
    VnScrollFrame* grid_ = nullptr;
};

} // namespace velorn
