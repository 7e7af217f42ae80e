/*
 * Fills the jewel list from numbered cells and opens a dialog for the tapped one. A cell's number
 * becomes an item id, and that id is what the later steps pass along: the dialog asks whether the
 * jewel has been collected, which decides how much it reveals, and separately whether a dungeon
 * with it is open, which decides which dialog appears. Agreeing to search stores the map and the
 * item and then leaves by the dungeon shortcut.
 */
#include "game/scene/base/growth/vn_base_headquarters_unit_class_up_item_layer.h"

#include "engine/gui/image_view.h"
#include "engine/gui/layout_reader.h"
#include "game/entity/collection/vn_collection_entity.h"
#include "game/entity/item/vn_item_entity.h"
#include "game/entity/item/vn_item_master_entity.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/map/vn_map_entity.h"
#include "game/framework/vn_scene_view.h"
#include "game/tools/messages.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/hub/vn_shortcut_id.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <algorithm>

namespace velorn {
namespace {

/// Jewel n is the item with this id plus n.
constexpr int kJewelIdBase = 70000;

} // namespace

// The collection is loaded first, since both the length of the list and the collected state are
// read from it.
void VnBaseHeadquartersUnitClassUpItemLayer::onEnter()
{
    entity<VnCollectionEntity>().load();
    VnUILayer* root = addHeader(kPlainHeader, message("GAME_WORD_JEWEL"), "BaseLayout/classUpItemList.qvs");
    Widget* list = gui::find(root, "Panel_ClassUpItemList");
    deployAdjustContentPanel(list, Place::Centre);
    // Cells are numbered from 1, and the list ends at jewels.max or at the first cell the layout
    // lacks, whichever comes first.
    for (int number = 1; number <= entity<VnCollectionEntity>().jewels.max; ++number) {
        Widget* panel = gui::find(list, formatText("PanelItemCell%d", number));
        if (!panel)
            break;
        showJewel(panel, number);
    }
    showTicker("SHORTCUT_MSG_UNIT_JEWEL");
}

void VnBaseHeadquartersUnitClassUpItemLayer::showJewel(Widget* panel, int number)
{
    // Cell 3 gives id 70003 and, once collected, the picture item_70003; until then it shows the
    // question mark.
    const int itemId = kJewelIdBase + number;
    const bool collected = isCollected(itemId);
    panel->addChild(gui::loadLayout("BaseLayout/classUpItemCell.qvs"));
    setPicture(panel, "ItemImage",
               collected ? formatText("item_icon/item_7%04d.qvp", number) : "BaseLayout/GUI/question.qvp");
    setText(panel, "CountLabel", message("GAME_PARAM_S_INT", entity<VnItemEntity>().getItemFromId(itemId).stack));
    // The count is written in either case but stays hidden for a jewel not yet collected.
    showWidget(panel, "CountLabel", collected);
    panel->setTag(number);
    onRelease(panel, {}, [this, itemId] { openJewelDialog(itemId); });
}

// An id without master data opens nothing. Collected and reachable are independent: a jewel not
// yet found keeps its name hidden, yet can still offer the search.
void VnBaseHeadquartersUnitClassUpItemLayer::openJewelDialog(int itemId)
{
    const auto* item = entity<VnItemMasterEntity>().getItemMasterFromId(itemId);
    if (!item)
        return;
    const bool collected = isCollected(itemId);
    Widget* card = setTouchable(gui::loadLayout("BaseLayout/treasure_item_dialog.qvs"), {}, false);
    setText(card, "Label_ItemName", collected ? item->name : message("GAME_WORD_3QUESTION"));
    if (Widget* holder = gui::find(card, "Panel_Icon"))
        holder->addChild(
            setTouchable(VnWidgetFactory::createDungeonItemIconWithWidget(itemId, holder, !collected), {}, false));

    if (isReachable(itemId)) {
        setText(card, "Label_Title", message("GAME_MESS_0046"));
        getView()->openYesNoDialog("", makeCommand([this, itemId] { cbGoToMapOk(itemId); }), card,
                                   message("GAME_WORD_SEARCH"), message("GAME_WORD_CLOSE"));
    } else {
        setText(card, "Label_Title", message("GAME_MESS_0047"));
        getView()->openAttentionDialog("", nullptr, card, message("GAME_WORD_CLOSE"));
    }
}

bool VnBaseHeadquartersUnitClassUpItemLayer::isCollected(int itemId) const
{
    const auto& found = entity<VnCollectionEntity>().jewels.entries;
    return std::ranges::find(found, itemId, &VnCollectionEntity::CollectionItem::mid) != found.end();
}

// One suitable entry of `recommend` is enough. Its dungeon must be known and playable, with a
// mission index of at least the entry's: if the entry asks for 3, a dungeon at 2 fails and one at
// 3 passes. The debug map never counts.
bool VnBaseHeadquartersUnitClassUpItemLayer::isReachable(int itemId) const
{
    const auto* item = entity<VnItemMasterEntity>().getItemMasterFromId(itemId);
    if (!item)
        return false;
    const auto& world = entity<VnMapEntity>();
    return std::ranges::any_of(item->recommend, [&world](const auto& entry) {
        const auto& [dungeonId, leastMissionIndex] = entry;
        const auto* dungeon = world.getDungeonWithId(dungeonId);
        if (!dungeon || !dungeon->playable || dungeon->missionIndex < leastMissionIndex)
            return false;
        const auto* map = world.getMaps(dungeon->mapMasterId);
        return map && map->event != VnMapMasterEntity::kDebugMap;
    });
}

void VnBaseHeadquartersUnitClassUpItemLayer::cbGoToMapOk(int itemId)
{
    auto& world = entity<VnMapEntity>();
    const int mapId = world.getItemHoldMap(itemId);
    // Map 0 means there is no map to go to, so nothing is stored and the screen stays.
    if (mapId == 0)
        return;
    // The map, the item and the update mark are set before the shortcut, because the shortcut
    // leads away from this screen.
    world.nowMapId = mapId;
    world.save();
    selections().selectedItemId = itemId;
    selections().rememberNeedUpdateKindSave(NeedUpdateKind::MapForItem);
    getView()->message_shortcut(VnShortcutId::Dungeon);
}

void VnBaseHeadquartersUnitClassUpItemLayer::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event == gui::Event::Ended)
        openScreen(kVnBaseStatus::DeckEdit);
}

} // namespace velorn
