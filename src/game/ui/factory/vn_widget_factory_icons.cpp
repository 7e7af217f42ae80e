/*
 * Makes the icons for items, monsters, map places and jewels. Most methods turn an id into a
 * picture file name and let createIcon load the picture and fit it to the holder. Where something
 * must stay hidden from the player, a question mark takes the picture's place or is laid over it.
 * The last method marks the chosen row of a mission list.
 */
#include "engine/gui/layout_reader.h"
#include "engine/gui/list_view.h"
#include "engine/render/sprite.h"
#include "game/tools/messages.h"
#include "game/tools/vn_shader_factory.h"
#include "game/ui/factory/factory_tools.h"
#include "game/ui/factory/vn_widget_factory.h"

namespace velorn {
namespace {

constexpr std::string_view kQuestionPicture = "BaseLayout/GUI/question.qvp";

// The holder only gives the measure and is not given the icon; adding it is up to the caller. It
// may be null, as for the plain map icon.
gui::ImageView* createIcon(std::string_view file, const Widget* holder)
{
    return fitted(engine::make<gui::ImageView>(file), holder);
}

} // namespace

std::string VnWidgetFactory::createItemIconFilename(int itemId)
{
    // Pads to five digits: item 42 gives item_icon/item_00042.qvp.
    return formatText("item_icon/item_%05d.qvp", itemId);
}

gui::ImageView* VnWidgetFactory::createDungeonItemIcon(int itemId, const Widget* widget)
{
    return createIcon(createItemIconFilename(itemId), widget);
}

gui::ImageView* VnWidgetFactory::createQuestionIcon(const Widget* widget)
{
    return createIcon(kQuestionPicture, widget);
}

// Unlike the plain question mark, this one starts from the item's own picture, drawn through a
// shader, and lays the mark over it.
gui::ImageView* VnWidgetFactory::createQuestionIcon(int itemId, const Widget* widget)
{
    ImageView* icon = createDungeonItemIcon(itemId, widget);
    icon->setShader(VnShaderFactory::createEnigmaShader());
    icon->addChild(engine::Sprite::create("item_icon/item_hatena.qvp"));
    return icon;
}

gui::ImageView* VnWidgetFactory::createDungeonItemIconWithWidget(int itemId, const Widget* widget, bool notCollected,
                                                                 bool secret)
{
    // There are three outcomes. A negative id, or a secret item not yet collected, gives the plain
    // mark, which tells nothing about the item. Another uncollected item gets its shaded picture
    // with the mark. A collected one is shown openly, even if it is secret.
    if (itemId < 0 || (notCollected && secret))
        return createQuestionIcon(widget);
    return notCollected ? createQuestionIcon(itemId, widget) : createDungeonItemIcon(itemId, widget);
}

gui::ImageView* VnWidgetFactory::createAdminIcon(const Widget* widget)
{
    return createIcon("images/image_staff.qvp", widget);
}

gui::ImageView* VnWidgetFactory::createMonsterQuestionIcon(const Widget* widget)
{
    return createIcon("BaseLayout/GUI/MonsterQuestion.qvp", widget);
}

// Monster 7 gives "monster_icon/mons_  7.qvp", with two spaces.
gui::ImageView* VnWidgetFactory::createMonsterIcon(int monsterId, const Widget* widget)
{
    // These names really are padded with spaces.
    return createIcon(formatText("monster_icon/mons_%3d.qvp", monsterId), widget);
}

gui::ImageView* VnWidgetFactory::createDungeonMapIcon(int iconId)
{
    return createIcon(formatText("map/map_icon/map_icon_%04d.qvp", iconId), nullptr);
}

gui::ImageView* VnWidgetFactory::createDungeonMapIconWithWidget(int iconId, const Widget* widget)
{
    // A negative id means that there is no known icon, and the question mark stands in.
    return iconId < 0 ? createQuestionIcon(widget) : fitted(createDungeonMapIcon(iconId), widget);
}

void VnWidgetFactory::setJewelIconWithWidget(Widget* cell, int jewelNumber, int count, bool collected)
{
    // Visibility and picture are set in both states, so a cell can be reused for another jewel.
    // When uncollected, the count keeps its old text, but hidden.
    Widget* label = showWidget(cell, "CountLabel", collected);
    if (!collected) {
        setPicture(cell, "ItemImage", kQuestionPicture);
        return;
    }
    // The number fills the last two digits of the item id: 3 gives item_70003. Only 0 to 99 keep
    // the name at five digits.
    setPicture(cell, "ItemImage", formatText("item_icon/item_700%02d.qvp", jewelNumber));
    setText(label, {}, message("GAME_PARAM_S_INT", count));
}

Widget* VnWidgetFactory::createJewelIconWithWidget(int jewelNumber, int count, bool collected, const Widget* widget)
{
    Widget* cell = fitted(gui::loadLayout("BaseLayout/classUpItemCell.qvs"), widget);
    if (!cell)
        return nullptr;
    // Lets a tint set on the cell reach its picture and count. createClassUpMaterialWidget relies
    // on this to grey a jewel that is short.
    cell->setSharesColor(true);
    setJewelIconWithWidget(cell, jewelNumber, count, collected);
    return cell;
}

// Goes over all rows, so the former choice is reset in the same pass. An index outside the list,
// such as -1, leaves no row marked.
void VnWidgetFactory::selectMissionList(gui::ListView* list, int selectedIndex, int count)
{
    for (int index = 0; list && index < count; ++index) {
        auto* item = dynamic_cast<ImageView*>(list->item(index));
        if (!item)
            continue;
        const bool selected = index == selectedIndex;
        // Only the alpha changes; the panel keeps the colour it has.
        if (auto* glow = item->find<gui::Panel>("SELECT_BLINK_PANEL"))
            glow->setBackgroundColor(glow->backgroundColor().withAlpha(selected ? 50 : 0));
        // An action still running on the row could go on changing the scale set next.
        item->stopAllActions();
        item->setScale(selected ? 1.05f : 1.0f);
    }
}

} // namespace velorn
