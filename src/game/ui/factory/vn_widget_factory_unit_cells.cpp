/*
 * Fills the cells that show one unit each in lists of units and friends. setUnitIconAllStatus sets
 * what both kinds of list share: marks, level, favorite and icon. The two sorted variants call it
 * first and then overwrite the status label with the value that the list is ordered by. The list
 * of units also shows in which decks the unit is and whether it costs too much. Cells may be
 * filled again and again, so old children and running actions are cleared before new ones are
 * added.
 */
#include "engine/action/actions.h"
#include "engine/render/sprite.h"
#include "game/entity/unit/vn_dig_deck_entity.h"
#include "game/tools/messages.h"
#include "game/ui/factory/factory_tools.h"
#include "game/ui/factory/vn_widget_factory.h"

namespace velorn {
namespace {

namespace action = engine::action;
using Unit = VnWidgetFactory::Unit;
using UnitSort = VnDigUnitEntity::SortType;
using FriendSort = VnFriendEntity::SortType;

constexpr std::string_view kStatusLabel = "unitStatusLabel";
// The time of one turn in pulse: the fades and waits there, 0.25 + 0.75 + 0.25 + 0.5, add up to
// it. Change them together, or labels that take turns will overlap or drift.
constexpr float kPartyPulseSeconds = 1.75f;

// A unit at its highest level gets a fixed text without the number.
std::string levelText(const Unit& unit)
{
    return unit.level == unit.lvMax ? message("GAME_PARAM_SSMEBQ") : message("GAME_PARAM_S_SM_INT", unit.level);
}

/// What a list in that order shows under each unit; empty where the icon says it already.
std::string sortedValue(const Unit& unit, UnitSort sort)
{
    switch (sort) {
    case UnitSort::Hp: return std::to_string(unit.vital);
    case UnitSort::Attack: return std::to_string(unit.attack);
    case UnitSort::Sld: return std::to_string(unit.sld);
    case UnitSort::Cost: return std::to_string(unit.cost);
    case UnitSort::Crit: return message("GAME_PARAM_AT_INT", critStars(unit.crit));
    case UnitSort::Rare:
    case UnitSort::Attr:
    case UnitSort::GetTime:
    case UnitSort::Favorite: return {};
    // Orders without a case of their own, Level among them, show the level.
    default: return levelText(unit);
    }
}

/// The order of units that shows what this order of friends does.
UnitSort unitSortLike(FriendSort sort)
{
    // Indexed by the number of the friend order, so the entries must stand in the order of
    // FriendSort's values: the value 3 shows Hp.
    static constexpr UnitSort kSorts[] = {UnitSort::Rare, UnitSort::Rare,     UnitSort::Level,
                                          UnitSort::Hp,   UnitSort::Attack,   UnitSort::Sld,
                                          UnitSort::Crit, UnitSort::Favorite, UnitSort::GetTime};
    // A negative value would become a huge unsigned index, so the one comparison below covers both
    // ends, and whatever lies outside shows the level.
    const auto index = static_cast<std::size_t>(sort);
    return index < std::size(kSorts) ? kSorts[index] : UnitSort::Level;
}

/// Shows the widget once in every `turns` pulses.
void pulse(Widget* widget, std::size_t turn, std::size_t turns)
{
    if (!widget)
        return;
    // A reused cell may still be pulsing; a second endless action would fight with the first over
    // the opacity.
    widget->stopAllActions();
    widget->setOpacity(0);
    // Each round lasts turns * 1.75 seconds whatever the turn, which keeps widgets started
    // together in step. For turn 1 of 3 the wait is 1.75, the showing 1.25 and the rest 2.25, in
    // all 5.25 seconds.
    widget->runAction(action::forever(action::sequence({
        action::delay(static_cast<float>(turn) * kPartyPulseSeconds),
        action::fadeIn(0.25f),
        action::delay(0.75f),
        action::fadeOut(0.25f),
        action::delay(static_cast<float>(turns - turn - 1) * kPartyPulseSeconds + 0.5f),
    })));
}

// The decks count from 0 and the labels from 1: decks 0 and 2 make unitPartyLabel_1 and
// unitPartyLabel_3 take turns, while the badge behind them pulses in every turn.
void showParty(Widget* cell, std::span<const int> decks)
{
    Widget* badge = showWidget(cell, "unitParty", !decks.empty());
    if (decks.empty())
        return;
    pulse(badge, 0, 1);
    const auto labelOf = [](int deck) { return formatText("unitPartyLabel_%d", deck + 1); };
    // Hides the labels of all decks first, since the cell may have shown another unit with other
    // decks.
    for (int deck = 0; deck < VnDigDeckEntity::kDeckCount; ++deck)
        hideWidget(badge, labelOf(deck));
    for (std::size_t turn = 0; turn < decks.size(); ++turn)
        pulse(showWidget(badge, labelOf(decks[turn])), turn, decks.size());
}

void showCostOver(Widget* cell, bool costOver)
{
    Widget* badge = showWidget(cell, "unitCostover", costOver);
    if (!badge)
        return;
    // Stops the old blinking in both cases, so that it neither doubles nor runs on in a hidden
    // badge.
    badge->stopAllActions();
    if (costOver) {
        badge->runAction(
            action::forever(action::sequence({action::fadeIn(1.5f), action::fadeOut(1.5f), action::delay(0.5f)})));
    }
}

} // namespace

void VnWidgetFactory::setUnitIconSelect(Widget* cell, bool selected)
{
    // The tutorial may have left the frame blinking.
    if (Widget* frame = showWidget(cell, "unitSelect", selected)) {
        frame->stopAllActions();
        frame->setOpacity(255);
    }
}

void VnWidgetFactory::setUnitIconHold(Widget* cell, bool held)
{
    showWidget(cell, "unitHold", held);
}

// A number below 1 hides the label. 1 to 9 show as they are, and anything from 10 up shows as 0.
void VnWidgetFactory::setUnitIconHoldNo(Widget* cell, int number)
{
    Widget* label = showWidget(cell, "unitHoldValueLabel", number >= 1);
    // The label has one cell, and that of "0" stands for the tenth.
    if (number >= 1)
        setNumber(label, {}, number < 10 ? number : 0);
}

// Dims the unit's picture alone; the marks and labels of the cell keep their strength.
void VnWidgetFactory::setUnitIconUnselect(Widget* cell, bool dimmed)
{
    if (auto* image = gui::find<ImageView>(cell, "unitImage"))
        image->setOpacity(dimmed ? 128 : 255);
}

void VnWidgetFactory::setUnitIconAllStatus(Widget* cell, const Unit& unit, const UnitIconMarks& marks)
{
    setUnitIconSelect(cell, marks.selected);
    setUnitIconHold(cell, marks.held);
    setUnitIconHoldNo(cell, marks.holdNumber);
    // A unit below level 1 has its label hidden. The sorted variants write to the same label
    // afterwards.
    setText(showWidget(cell, kStatusLabel, unit.level >= 1), {}, levelText(unit));
    showWidget(cell, "unitFavorite", unit.favorite != 0);
    if (auto* image = gui::find<ImageView>(cell, "unitImage")) {
        // The icon is a child of the image, so the one from the last filling has to be removed or
        // the two would lie on each other.
        image->removeAllNodes();
        image->addChild(createUnitIconSprite(unit.masterId));
        setUnitIconUnselect(cell, marks.dimmed);
    }
}

void VnWidgetFactory::setUnitIconAllStatusForUnitSort(Widget* cell, const Unit& unit, UnitSort sort,
                                                      std::span<const int> partyDecks, const UnitIconMarks& marks,
                                                      bool costOver)
{
    // Must come first, because it writes the level into the label that the next line fills with
    // the sorted value.
    setUnitIconAllStatus(cell, unit, marks);
    setText(cell, kStatusLabel, sortedValue(unit, sort));
    showParty(cell, partyDecks);
    showCostOver(cell, costOver);
}

// Passes no marks and leaves the party and cost badges alone, as friends' units are shown without
// them.
void VnWidgetFactory::setUnitIconAllStatusForFriendSort(Widget* cell, const Unit& unit, FriendSort sort)
{
    setUnitIconAllStatus(cell, unit);
    setText(cell, kStatusLabel, sortedValue(unit, unitSortLike(sort)));
}

} // namespace velorn
