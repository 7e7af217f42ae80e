/*
 * Builds the panels for a unit's class-up, for the materials it costs and for a deck of units.
 * Each method loads a layout and fills its named places from the entities passed in. Unit icons go
 * through addUnitIcon, and numbered places are found through slotPanel. The deck entity overload
 * only reduces a deck to master ids and leaves the building to the span overload.
 */
#include "engine/gui/layout_reader.h"
#include "game/entity/collection/vn_collection_entity.h"
#include "game/entity/item/vn_item_entity.h"
#include "game/entity/unit/vn_class_up_entity.h"
#include "game/entity/unit/vn_dig_deck_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/tools/text_format.h"
#include "game/ui/factory/vn_widget_factory.h"

#include <algorithm>
#include <optional>

namespace velorn {
namespace {

// Subtracted from an item id to get the jewel number that the icon methods take: 70003 becomes 3.
constexpr int kJewelBaseId = 70000;
constexpr engine::Color kShortOfCoins{255, 0, 0};
constexpr engine::Color kShortOfJewels{166, 166, 166};

/// Answers the icon; none without a holder.
Widget* addUnitIcon(Widget* holder, int masterId, std::optional<int> tag, const gui::Listener& listener)
{
    // Lets callers pass a lookup result unchecked; a layout without the place simply gets no icon.
    if (!holder)
        return nullptr;
    Widget* icon = VnWidgetFactory::createUnitIconWithWidget(masterId, holder);
    if (tag)
        icon->setTag(*tag);
    // The empty path addresses the icon itself. An empty listener is not attached at all.
    if (listener)
        onTouch(icon, {}, listener);
    holder->addChild(icon);
    return icon;
}

// Slots count from 0 but the layout's names from 1, with two digits: slot 0 is unitPanel01 and
// slot 9 is unitPanel10.
Widget* slotPanel(Widget* parent, std::size_t slot)
{
    return gui::search(parent, formatText("unitPanel%02d", static_cast<int>(slot) + 1));
}

} // namespace

// Shows either side of a class-up. With result set, the unit comes from master data by masterId,
// with its minimum stats, and unitId is unused. Otherwise the player's own unit is looked up by
// unitId, and masterId is unused.
Widget* VnWidgetFactory::createClassUpWidget(const VnDigUnitEntity& units, int masterId, bool result,
                                             const gui::Listener& listener, const VnID& unitId)
{
    Widget* panel =
        gui::loadLayout(result ? "BaseLayout/unitClassUpResultPanel2.qvs" : "BaseLayout/unitClassUpBasePanel2.qvs");
    const Unit unit = result ? VnDigUnitEntity::getUnitMasterFromId(masterId) : units.getUnitWithId(unitId);
    setNumber(panel, "lvValueLabel", unit.level);
    setNumber(panel, "hpValueLabel", result ? unit.vitMin : unit.vital);
    setNumber(panel, "attackValueLabel", result ? unit.atkMin : unit.attack);
    // Only an icon that takes taps says which unit it is.
    const std::optional<int> tag = listener ? std::optional{result ? masterId : 0} : std::nullopt;
    Widget* icon = addUnitIcon(gui::find(panel, "unitPanel"), unit.masterId, tag, listener);
    // The base unit's tag is just 0, so its id travels as a boxed user object for the listener to
    // read. The result icon needs none, as its tag is the master id.
    if (icon && listener && !result)
        icon->setUserObject(engine::make<engine::Boxed<VnID>>(unitId));
    return panel;
}

Widget* VnWidgetFactory::createClassUpMaterialWidget(const VnClassUpEntity& classUps, const VnUserEntity& user,
                                                     const VnItemEntity& items, const VnCollectionEntity& collection,
                                                     const VnID& unitId)
{
    Widget* panel = gui::loadLayout("BaseLayout/classUpMaterialUnit2.qvs");
    const VnClassUpEntity::ClassUp recipe = classUps.getClassUpWithId(unitId);
    Widget* cost = setNumber(panel, "needCoinValueLabel", recipe.coin);
    // Having exactly the price is enough: at a cost of 500, only 499 coins or fewer turn the
    // number red.
    if (user.getCoin() < recipe.coin)
        setTint(cost, {}, kShortOfCoins);

    for (std::size_t slot = 0; slot < recipe.conditions.size(); ++slot) {
        const VnClassUpEntity::Conditions& material = recipe.conditions[slot];
        Widget* holder = slotPanel(panel, slot);
        // A material without a place in the layout is skipped, and the later ones still keep their
        // own slots.
        if (!holder)
            continue;
        // Asks whether the jewel is in the collection, not how many are in stock. An uncollected
        // one is drawn as a question mark without a count.
        const bool collected = std::any_of(collection.jewels.entries.begin(), collection.jewels.entries.end(),
                                           [&](const auto& entry) { return entry.mid == material.id; });
        Widget* icon = createJewelIconWithWidget(material.id - kJewelBaseId, material.required, collected, holder);
        // The cell shares its colour with its children, so this one tint greys the whole icon.
        if (items.getItemFromId(material.id).stack < material.required)
            setTint(icon, {}, kShortOfJewels);
        holder->addChild(icon);
    }
    return panel;
}

// The position in masterIds is both the panel slot and the tag the listener sees, counted from 0.
// An id of 0 or less leaves its slot empty.
Widget* VnWidgetFactory::createDeckWidget(std::span<const int> masterIds, const gui::Listener& listener)
{
    Widget* root = gui::loadLayout("BaseLayout/dungeonUnit2.qvs");
    Widget* panel = gui::find(root, "deckPanel");
    if (!panel)
        return nullptr;
    for (std::size_t slot = 0; slot < masterIds.size(); ++slot) {
        if (masterIds[slot] > 0)
            addUnitIcon(slotPanel(panel, slot), masterIds[slot], static_cast<int>(slot), listener);
    }
    return root;
}

Widget* VnWidgetFactory::createDeckWidget(const VnDigDeckEntity& decks, int deckIndex, const gui::Listener& listener)
{
    // An empty place becomes 0 instead of being dropped, so later units keep their slots. Units
    // 11, none, 13 give {11, 0, 13}, and 13 lands in unitPanel03 with tag 2.
    std::vector<int> masterIds;
    // deckIndex counts from 0, while getDeck counts from 1.
    for (const Unit& unit : decks.getDeck(deckIndex + 1).units)
        masterIds.push_back(unit.unitId == VnID{} ? 0 : unit.masterId);
    return createDeckWidget(masterIds, listener);
}

} // namespace velorn
