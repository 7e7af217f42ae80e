// The collected items as a grid of icons, for the pause menu and the result screens.

#include "engine/gui/list_view.h"
#include "engine/render/sprite.h"
#include "game/dig/dig_item.h"
#include "game/entity/item/reward.h"
#include "game/tools/messages.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/widgets.h"

#include <algorithm>

namespace velorn {
namespace {

constexpr int kCellSide = 100;

// `openedTag` is the caller's running number. It advances only for opened items, so their images
// are tagged 0, 1, 2 in list order, apart from the item index that the cell itself carries.
void showItem(Widget& cell, const tagDigItem& item, int& openedTag)
{
    const bool isOpened = item.openedId >= 0;
    setPicture(&cell, "ItemImage", VnWidgetFactory::createItemIconFilename(item.id));
    // Hidden for an opened item, whose count holds a reward type and not an amount.
    setText(showWidget(&cell, "CountLabel", !isOpened), {}, message("GAME_PARAM_S_INT", item.count));

    Widget* opened = showWidget(&cell, "OpenedImage", isOpened);
    if (!opened || !isOpened)
        return;
    opened->setTag(openedTag++);
    if (static_cast<REWARD_TYPE>(item.count) != REWARD_TYPE::Unit) {
        setPicture(opened, {}, VnWidgetFactory::createItemIconFilename(item.openedId));
    } else if (engine::Sprite* icon = VnWidgetFactory::createUnitIconSprite(item.openedId)) {
        // Scales by width alone, so the icon becomes as wide as the widget and keeps its
        // proportions.
        icon->setScale(opened->size().width / icon->size().width);
        opened->addChild(icon);
    }
}

} // namespace

void dig_item::setItemList(gui::ListView& list, const gui::Listener& listener, const std::vector<tagDigItem>& items,
                           bool touchable)
{
    const int width = static_cast<int>(list.size().width);
    // At least one column, as a list narrower than a cell would otherwise cause a modulo by zero
    // below.
    const int columns = std::max(1, width / kCellSide);
    // Half of the width left over, to centre the columns. A width of 640 gives 6 columns and a
    // margin of 20, which puts index 8 at x = 20 + 2 * 100 = 220.
    const int margin = width % kCellSide / 2;
    Widget* row = nullptr;
    int openedTag = 0;
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        // Index 0 always opens a row, so `row` is set before the first cell is added to it.
        if (index % columns == 0) {
            row = engine::make<Widget>();
            row->setSize({list.size().width, kCellSide});
            list.addItem(row);
        }
        Widget* cell = VnWidgetFactory::createItemInventoryCell();
        if (!cell)
            return;
        showItem(*cell, items[index], openedTag);
        cell->setPosition({static_cast<float>(margin + index % columns * kCellSide), 0});
        cell->setTag(index);
        cell->setTouchEnabled(touchable);
        cell->setTouchListener(listener);
        row->addChild(cell);
    }
}

} // namespace velorn
