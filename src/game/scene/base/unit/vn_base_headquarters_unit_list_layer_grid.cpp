// The grid of units: its order, its cells and their marks.

#include "engine/gui/layout_reader.h"
#include "engine/render/texture_cache.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/platform/vn_device.h"
#include "game/scene/base/unit/unit_rules.h"
#include "game/scene/base/unit/vn_base_headquarters_unit_list_layer.h"
#include "game/tools/messages.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/scroll/vn_scroll_frame.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {
namespace {

using UnitList = VnBaseHeadquartersUnitListLayer;

constexpr float kGridWidth = 700;
constexpr float kGridLeft = 5;
// Five cells of 140 fill the grid's width of 700.
constexpr engine::Size kPitch{140, 140};
constexpr float kRimSink = 6;
// Unit cells are tagged from 1 upwards, which leaves 0 to the cell for removing a member.
constexpr int kRemoveTag = 0;
constexpr int kCellTag = 0;

// A full box would stall the frame, so the cells that are not in sight at first follow a few at a time.
constexpr int kFirstBatch = 20;
// One row a frame: of 105 units, 20 come at once and the other 85 over 17 frames.
constexpr int kLaterBatch = 5;
constexpr std::string_view kBatchTimer = "addUnitButtons";

// Each change of order rebuilds the grid, so quick taps on the button are held off for this long.
constexpr float kSortLockSeconds = 0.3f;
/// In the order of the sort types.
constexpr std::string_view kSortNames[] = {
    "GAME_WORD_RARE", "GAME_WORD_UNIT_LV",  "GAME_WORD_HP",        "GAME_WORD_OFFENSIVE_ABILITY", "GAME_WORD_DEFENCE",
    "GAME_WORD_COST", "GAME_WORD_CRITICAL", "GAME_WORD_ATTRIBUTE", "GAME_WORD_ACQUISITION_ORDER", "GAME_WORD_FAVORITES",
};

/// Every unit for sale gets this number, which is drawn as a tick.
constexpr int kSaleNumber = 10;

} // namespace

// The grid takes the height that the panel leaves. If a widget of the layout is missing, it
// returns early and grid_ stays null.
void UnitList::setupGrid(float panelHeight)
{
    Widget* area = header_->find("unitIconBasePanel");
    if (!area)
        return;
    const engine::Size room{area->size().width, getResizeContentHeight() - panelHeight};
    area->setSize(room);
    if (Widget* list = gui::loadLayout("BaseLayout/unitIconListPanel.qvs")) {
        list->setSize(room);
        area->addChild(list);
    }
    if (Widget* rim = area->find("cromeBer"))
        rim->setY(room.height - kRimSink);
    Widget* host = area->find("unitIconListBasePanel");
    if (!host)
        return;
    host->setSize(room);

    const float fit = VnDevice::getScreenScaleWidthFit();
    grid_ = VnScrollFrame::createWithViewSize({kGridWidth, room.height / fit}, {kGridWidth, kPitch.height});
    grid_->setGridSize(kPitch);
    grid_->setPosition({kGridLeft * fit, 0});
    // Taps and holds on a cell reach touchedItemEnded and selectedHoldItem this way.
    grid_->setDelegateItem(this);
    grid_->setShowsVerticalScrollIndicator(true);
    grid_->setVerticalScrollIndicatorOffset({1, 0});
    host->addChild(grid_);
    // Has to follow addChild, as the priority comes from the parent.
    grid_->addTouchPriorityFromParent();
    refreshUnitButton();
}

// Rebuilds the grid from the current sort type and mode. Cells beyond the first batch follow by
// timer, so the grid may still be growing after the return.
void UnitList::refreshUnitButton()
{
    if (!grid_)
        return;
    grid_->clearAllItems();
    order_ = units().getUnitIndexListWithSortType(selections().unitSortType, true);
    added_ = 0;
    const auto count = static_cast<int>(order_.size());
    // A type beyond the names leaves the label as it was; a negative one turns into a huge number
    // in the cast and fails the test too.
    if (const auto sort = static_cast<std::size_t>(selections().unitSortType); sort < std::size(kSortNames))
        setText(header_, "sortValueLabel", message(kSortNames[sort]));
    setText(header_, "possessionValueLabel",
            formatText("%d/%d", count, VnGameManager::getInstance().getUserEntity().getMaxUnit()));

    // A deck always keeps its leader.
    const bool removable = mode_ == Mode::MemberChoice && !replaced_.unitId.empty() && selections().selectUnitIndex > 0;
    // Room is made for the whole box at once, though most cells of a large one come later.
    grid_->resizeForItems(count + (removable ? 1 : 0));
    if (removable) {
        Widget* cell = addCell({}, kRemoveTag);
        VnWidgetFactory::setUnitIconAllStatus(cell, Unit());
        showWidget(cell, "unitRemoveLabel");
    }
    // A timer from an earlier build must not run on beside the new one. It is set before the first
    // batch, so that addUnitButtons can stop it at once when a small box is already complete.
    unschedule(kBatchTimer);
    schedule(kBatchTimer, 0, [this](float) { addUnitButtons(kLaterBatch); });
    // The cell for removing a member counts towards the batch: with it 19 units follow, without it
    // 20.
    addUnitButtons(kFirstBatch - grid_->getItemCount());
}

// added_ moves on even when an index finds no unit, so a gap costs one turn and cannot stall the
// timer.
void UnitList::addUnitButtons(int count)
{
    for (; count > 0 && added_ < order_.size(); --count) {
        if (const Unit* unit = units().getUnitWithIndex2(order_[added_++]))
            setUnitButton(*unit);
    }
    if (added_ == order_.size())
        unschedule(kBatchTimer);
    engine::TextureCache::instance().purge();
}

// The base cannot be its own material, so it gets no cell in that mode.
void UnitList::setUnitButton(const Unit& unit)
{
    if (mode_ == Mode::CompositionMaterial && unit.unitId == focusId_)
        return;
    VnWidgetFactory::setUnitIconAllStatusForUnitSort(
        addCell(unit.unitId, grid_->getItemCount() + 1), unit, selections().unitSortType,
        unit_rules::decksHolding(decks(), unit.unitId), marksOf(unit, true), isOverCost(unit));
}

// The item carries the unit's id, by which touches and refreshMarks find the unit again; the cell
// is its child under kCellTag.
Widget* UnitList::addCell(const VnID& id, int tag)
{
    Widget* cell = cellTemplate_->clone();
    auto* item = VnScrollFrameItem::create();
    item->id = id;
    item->setSize(cell->size());
    item->setTag(tag);
    item->addChild(cell, 0, kCellTag);
    grid_->addItem(item);
    return cell;
}

Widget* UnitList::cellOf(const VnScrollFrameItem* item)
{
    return item ? item->childByTag<Widget>(kCellTag) : nullptr;
}

// Derives the marks from the choices as they stand and changes nothing, so new cells and refreshed
// ones follow the same rules.
UnitIconMarks UnitList::marksOf(const Unit& unit, bool newCell) const
{
    const bool focused = unit.unitId == focusId_;
    switch (mode_) {
    case Mode::Browse: break;
    case Mode::MemberChoice:
        return {.selected = unit.unitId == chosenId_,
                .held = unit_rules::isMember(deck_, unit.unitId) || isOverCost(unit) ||
                        tutorialHold_ == TutorialHold::All ||
                        (tutorialHold_ == TutorialHold::AllButRecruits && !isRecruit(unit))};
    // A unit at its highest level gains nothing from materials, so it is held.
    case Mode::CompositionBase: return {.selected = focused, .held = unit.level == unit.lvMax};
    case Mode::CompositionMaterial: {
        // Once every slot is taken it is the others that are out of reach.
        const bool full = selections().getMaterialUnitValue() == VnDigUnitEntity::kMaterialSlots;
        // Positions count from 1, and 0 means not chosen.
        const int position = selections().getEquivalenceMaterialUnitIdIndex(unit.unitId);
        // With slots free, a chosen unit gives true != false and is held, an unchosen one is not.
        // With all slots taken it turns round: the chosen are free to be tapped again and the rest
        // are held. A unit that is not spare is held either way.
        return {.held = !unit_rules::isSpare(unit, decks()) || (position > 0) != full, .holdNumber = position};
    }
    case Mode::Sale: {
        const bool chosen = selections().getEquivalenceSellUnitIdIndex(unit.unitId) > 0;
        // A unit chosen with a tap is held as well; a new cell shows only the number of its choice.
        return {.held = (chosen && !newCell) || !unit_rules::isSpare(unit, decks()),
                .holdNumber = chosen ? kSaleNumber : 0};
    }
    case Mode::ClassUpBase: {
        // Lacking holds the cell, while NoRecipe holds and dims it.
        const ClassUpStatus status = getClassUpStatus(unit.unitId);
        return {.selected = focused,
                .held = status != ClassUpStatus::Possible,
                .dimmed = status == ClassUpStatus::NoRecipe};
    }
    }
    return {.selected = focused};
}

// Goes over the cells that exist so far; those still to come get their marks from setUnitButton.
void UnitList::refreshMarks()
{
    if (!grid_)
        return;
    for (const VnScrollFrameItem* item : grid_->getItems()) {
        const Unit* unit = units().getUnitWithId2(item->id);
        // Passes over cells without a unit in the box, such as one whose unit has gone since the
        // grid was built.
        if (!unit)
            continue;
        const UnitIconMarks marks = marksOf(*unit);
        Widget* cell = cellOf(item);
        VnWidgetFactory::setUnitIconSelect(cell, marks.selected);
        // Ends the tutorial's hint, so closeTutorial has to start its animation after this call.
        VnWidgetFactory::setTutorialButonAnimation(cell, false, "unitSelect/arrow");
        VnWidgetFactory::setUnitIconHold(cell, marks.held);
        VnWidgetFactory::setUnitIconHoldNo(cell, marks.holdNumber);
    }
}

void UnitList::sortButtonEvent()
{
    if (isDifferentLayer())
        return;
    setPressable(header_, "sortButton", false);
    scheduleOnce("sortLock", kSortLockSeconds, [this] { setPressable(header_, "sortButton", true); });
    // The new type must be in place before the rebuild, which reads it for the order, the label
    // and the cells.
    selections().rotateUnitSortType();
    refreshUnitButton();
}

} // namespace velorn
