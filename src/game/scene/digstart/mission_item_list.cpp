/*
 * Shows a mission's items as a scrolling grid of icons and describes the touched one in a balloon.
 * The constructor loads the dialog, becomes the grid's delegate and finishes in the closed state;
 * open() refills the grid and enables the holder, and closing reverses that. Each tile carries its
 * item's id as its tag, which is all the touch callbacks need to look the item up.
 */
#include "game/scene/digstart/mission_item_list.h"

#include "engine/gui/image_view.h"
#include "engine/gui/layout_reader.h"
#include "game/entity/item/vn_item_entity.h"
#include "game/tools/messages.h"
#include "game/ui/factory/factory_tools.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/scroll/vn_scroll_frame.h"
#include "game/ui/skill_balloon.h"

namespace velorn {
namespace {

constexpr float kColumns = 5;
constexpr engine::Size kTileSize{100, 100};
/// Of the holder's height.
constexpr float kBalloonHeight = 0.86f;
constexpr std::string_view kSlotPicture = "BaseLayout/GUI/item_slot.qvp";

/// A found item sits in the same hollow as the question marks of those still to be found, so that the grid reads as
/// one set of slots.
Widget* inSlot(Widget* icon)
{
    auto* slot = engine::make<gui::ImageView>(kSlotPicture);
    slot->addChild(fitted(icon, slot));
    return slot;
}

} // namespace

VnScrollFrame* addIconGrid(Widget* layout)
{
    Widget* panel = gui::find(layout, "frame/scrollPanel");
    if (!panel)
        return nullptr;
    // Cells are square and five span the panel: a width of 600 gives cells of 120.
    const float cell = panel->size().width / kColumns;
    auto* grid = VnScrollFrame::createWithViewSize(panel->size(), panel->size());
    grid->setGridSize({cell, cell});
    grid->setVerticalScrollIndicatorOffset({1, 0});
    panel->addChild(grid);
    grid->addTouchPriorityFromParent();
    return grid;
}

VnScrollFrameItem* addGridIcon(VnScrollFrame& grid, Widget* icon)
{
    VnScrollFrameItem* tile = VnScrollFrameItem::create();
    tile->setSize(kTileSize);
    tile->addChild(fitted(icon, engine::Rect::of({}, kTileSize)));
    grid.addItem(tile);
    return tile;
}

MissionItemList::MissionItemList(Widget& holder, const VnItemEntity& items) : items_(items), holder_(&holder)
{
    if (Widget* dialog = gui::loadLayout("BaseLayout/mapItemDialog.qvs")) {
        holder.addChild(dialog);
        onRelease(dialog, "blank_btn/closeButton", [this] { itemCloseButtonEvent(); });
        grid_ = addIconGrid(dialog);
    }
    // grid_ stays null when the layout does not load or lacks its scroll panel, so the other
    // methods test it too.
    if (grid_)
        grid_->setDelegateItem(this);
    balloon_ = addSkillBalloon(&holder, {holder.size().width / 2, holder.size().height * kBalloonHeight});
    // Runs last because closing uses both the grid and the balloon.
    itemCloseButtonEvent();
}

MissionItemList::~MissionItemList()
{
    // The grid hangs in the holder's tree and can outlive this list, so it must not keep the
    // pointer. holder_ still holds a reference at this point.
    if (grid_)
        grid_->setDelegateItem(nullptr);
}

void MissionItemList::open(const std::vector<VnMapEntity::Treasure>& treasures)
{
    if (!grid_)
        return;
    grid_->clearAllItems();
    for (const VnMapEntity::Treasure& treasure : treasures) {
        // The server gives no id for what the player has never found.
        Widget* icon = treasure.id > 0 ? inSlot(VnWidgetFactory::createDungeonItemIconWithWidget(treasure.id, nullptr))
                                       : VnWidgetFactory::createQuestionIcon();
        // A question mark gets a tag of 0 or less, which itemIconEvent later takes as nothing to
        // describe.
        addGridIcon(*grid_, icon)->setTag(treasure.id);
    }
    // The size follows from the number of tiles, so this waits until all are added. The scroll
    // then drops the position left from the mission shown before.
    grid_->resizeForItems(grid_->getItemCount());
    grid_->scrollToTop();
    grid_->setShowsVerticalScrollIndicator(true);
    grid_->setTouchEnabled(true);
    holder_->setEnabled(true);
}

void MissionItemList::itemCloseButtonEvent()
{
    if (grid_) {
        grid_->setTouchEnabled(false);
        grid_->setShowsVerticalScrollIndicator(false);
    }
    closeBalloon(balloon_);
    holder_->setEnabled(false);
}

void MissionItemList::touchedItemBegan(VnScrollFrameItem* item)
{
    itemIconEvent(*item, true);
}

void MissionItemList::touchedItemEnded(VnScrollFrameItem* item)
{
    itemIconEvent(*item, false);
}

void MissionItemList::itemIconEvent(const VnScrollFrameItem& item, bool isHeld)
{
    // A release closes the balloon before the tag is looked at, whatever kind of tile was held.
    if (!isHeld) {
        closeBalloon(balloon_);
        return;
    }
    if (item.tag() <= 0)
        return;
    const VnItemEntity::Item master = items_.getItemMasterFromId(item.tag());
    openBalloon(balloon_, master.name,
                message("GAME_PARAM_POSSESSION_INT_STR", items_.getItemFromId(item.tag()).stack, master.info));
}

} // namespace velorn
