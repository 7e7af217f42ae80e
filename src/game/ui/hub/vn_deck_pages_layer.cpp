/*
 * Shows decks as pages of cloned member panels and keeps shownDeck_ in step with the page view.
 * initDeck() has to come first: it loads the layouts, fills the pages from the deck entity and
 * wires the arrows and the auto button. Arrows and flicks only ask the page view to scroll;
 * pageViewEvent() then takes over the new page, redraws the totals and saves the selection.
 * Touches on members run through multiButtonEvent(), which tells taps, holds and flicks apart and
 * writes the choice to the selection entity before the derived screen opens the next one.
 */
#include "game/ui/hub/vn_deck_pages_layer.h"

#include "engine/gui/layout_reader.h"
#include "engine/gui/page_view.h"
#include "game/app/vn_game_manager.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/unit/auto_deck.h"
#include "game/entity/unit/vn_dig_skill_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/tools/text_format.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/skill_balloon.h"
#include "game/ui/touch/vn_ui_layer.h"
#include "game/ui/unit_strip.h"

#include <algorithm>
#include <span>

namespace velorn {
namespace {

using Unit = VnDigDeckEntity::Unit;

constexpr int kPageTagStep = 10000;
// Leaves one decimal digit for the slot, so slots have to stay below 10: deck 2, slot 3 gets tag
// 23, and 23 % 10 gives slot 3 back.
constexpr int kMemberTagStep = 10;
constexpr std::string_view kMember = "Panel_7";
constexpr std::string_view kHoldTimer = "hold";
constexpr float kHoldSeconds = 1;
/// A finger that has moved more often than this is not holding.
constexpr int kRestingMoves = 3;
constexpr float kFlickReach = 360;
/// Between the bars, and clear of the skill icons.
constexpr engine::Point kBalloonPlace{360, 620};
constexpr engine::Color kEndOfPagesTint{64, 64, 64};

int costLimit()
{
    return VnGameManager::getInstance().getUserEntity().getMaxDeckCost();
}

Widget* holderOf(const Widget* page, int slot)
{
    return gui::find(page, formatText("deckImagePanel/imagePanel%02d", slot));
}

// Adds up one field, picked by the member pointer, over the first slotCount units. slotCount must
// not exceed the number of units, which first() requires.
int total(const VnDigDeckEntity::Deck& deck, int slotCount, int Unit::*value)
{
    int sum = 0;
    for (const Unit& unit : std::span(deck.units).first(static_cast<std::size_t>(slotCount)))
        sum += unit.*value;
    return sum;
}

void setArrow(engine::Node* root, std::string_view name, bool leadsOn)
{
    setTint(setTouchable(root, name, leadsOn), {}, leadsOn ? engine::kWhite : kEndOfPagesTint);
}

} // namespace

VnDeckPagesLayer::VnDeckPagesLayer() = default;
VnDeckPagesLayer::~VnDeckPagesLayer() = default;

gui::PageView* VnDeckPagesLayer::deckPages() const
{
    return pageView_;
}

// The entity numbers its decks from 1, so deck 0 here is its deck 1. The result is a copy.
VnDigDeckEntity::Deck VnDeckPagesLayer::deckAt(int deck) const
{
    return entity<VnDigDeckEntity>().getDeck(deck + 1);
}

Widget* VnDeckPagesLayer::memberHolder(int slot) const
{
    return pageView_ ? holderOf(pageView_->page(shownDeck_), slot) : nullptr;
}

// Slots count from 1, so kPartnerSlot - 1 units lie before the partner's. The cost stops there
// even when slotCount_ takes the partner into the other totals.
int VnDeckPagesLayer::shownDeckCost() const
{
    return total(deckAt(shownDeck_), VnDigDeckEntity::kPartnerSlot - 1, &Unit::cost);
}

void VnDeckPagesLayer::initDeck(VnUILayer& root, const Pages& pages)
{
    const engine::Ref<Widget> page = gui::loadLayout(pages.pageLayout);
    const engine::Ref<Widget> panel = gui::loadLayout("BaseLayout/unitEntranceImagePanel.qvs");
    const engine::Ref<Widget> overlay = gui::loadLayout(pages.overlayLayout);
    root_ = &root;
    pageView_ = root.find<gui::PageView>("deckImagePage");
    if (!page || !panel || !overlay || !pageView_)
        return;
    slotCount_ = pages.slotCount;
    // A stored index out of range is pulled in: with 5 decks, 7 becomes 4. deckCount has to be at
    // least 1, or the bounds cross.
    shownDeck_ = std::clamp(selections().selectDeckIndex, 0, pages.deckCount - 1);
    balloon_ = addSkillBalloon(&root, kBalloonPlace);

    for (int deck = 0; deck < pages.deckCount; ++deck) {
        Widget* copy = page->clone();
        copy->setTag((deck + 1) * kPageTagStep);
        pageView_->addPage(copy);
        for (int slot = 1; slot <= slotCount_; ++slot) {
            if (Widget* holder = holderOf(copy, slot))
                addMember(*holder, *panel, *overlay, deck, slot);
        }
        // Has to follow addPage() and addMember(), since it looks the members up through the page
        // view.
        setDeckData(deck);
    }
    pageView_->jumpToPage(shownDeck_);
    pageView_->setTurnListener([this](Widget*, gui::Event) { pageViewEvent(); });

    // refreshStatus() makes an arrow untouchable at its end of the pages, which keeps these
    // targets in range.
    onRelease(&root, "leftButton", [this] { pageView_->scrollToPage(shownDeck_ - 1); });
    onRelease(&root, "rightButton", [this] { pageView_->scrollToPage(shownDeck_ + 1); });
    onRelease(&root, "deckAutoButton", [this] { autoButtonEvent(); });
    refreshStatus();
}

void VnDeckPagesLayer::addMember(Widget& holder, const Widget& panel, const Widget& overlay, int deck, int slot)
{
    // The member is made as wide as its holder, which cuts it off below.
    Widget* member = panel.clone();
    // For a holder of 90 x 120 and a panel of 180 x 300, scale is 0.5, the holder covers 240 of
    // the panel's own units, and cutOff is 60. The member then sits at y = -30, so its lowest 60
    // units fall below the holder.
    const float scale = holder.size().width / member->size().width;
    const float cutOff = member->size().height - holder.size().height / scale;
    member->setScale(scale);
    member->setPosition({0, -cutOff * scale});
    member->setTag(deck * kMemberTagStep + slot);
    addTo(&holder, "memberWindow", member);
    onTouch(member, {}, [this](Widget* sender, gui::Event event) { multiButtonEvent(sender, event); });

    Widget* foot = overlay.clone();
    // The foot is a child of the scaled member, so cutOff is used unscaled here and puts it on the
    // holder's lower edge. The level panel moves up to stand on top of it.
    foot->setPosition({0, cutOff});
    member->addChild(foot);
    if (Widget* level = member->find("levelPanel"))
        level->setY(cutOff + foot->size().height);
}

void VnDeckPagesLayer::setDeckData(int deck)
{
    const VnDigDeckEntity::Deck members = deckAt(deck);
    for (int slot = 1; slot <= slotCount_; ++slot) {
        const Unit& unit = members.units[static_cast<std::size_t>(slot - 1)];
        // An empty unit id marks a free slot. Its member is only hidden and keeps its old icon and
        // texts until setDeckUnitIcon() replaces them for a new unit.
        Widget* member = showWidget(holderOf(pageView_->page(deck), slot), kMember, !unit.unitId.id.empty());
        if (!unit.unitId.id.empty())
            setDeckUnitIcon(member, unit);
        showUnitSkills(member, unit, entity<VnDigSkillEntity>(), balloon_);
    }
}

// Below the maximum, level 12 becomes ":;12", drawn as Lv12; at the maximum the word stands
// without a number. The cost is skipped when the overlay has no panel for it.
void VnDeckPagesLayer::setDeckUnitIcon(Widget* member, const Unit& unit)
{
    showUnitStrip(member, unit);
    VnWidgetFactory::setUnitRarityIcon(gui::find(member, "deckRarityImage"), unit.rare);
    // The cells after the strip's digits spell "LvMAX".
    setText(member, "levelValueLabel", unit.level == unit.lvMax ? ":;<=>" : formatText(":;%d", unit.level));
    if (Widget* cost = gui::findOptional(member, "costPanel"))
        setNumber(cost, "Label_10", unit.cost);
}

// Reads the deck afresh on each call, so it has to run after shownDeck_ or the deck's units have
// changed.
void VnDeckPagesLayer::refreshStatus()
{
    if (!pageView_)
        return;
    const VnDigDeckEntity::Deck deck = deckAt(shownDeck_);
    setNumber(root_, "deckValueLabel", shownDeck_ + 1);
    // This strip draws the colon as a slash.
    setText(root_, "totalCostValueLabel", formatText("%d:%d", shownDeckCost(), costLimit()));
    setNumber(root_, "totalHPValueLabel", total(deck, slotCount_, &Unit::vital));
    setNumber(root_, "totalAttackValueLabel", total(deck, slotCount_, &Unit::attack));
    setNumber(root_, "totalDeffenseValueLabel", total(deck, slotCount_, &Unit::sld));

    // With 5 pages, deck 0 turns the left arrow off, and deck 4 the right one, as 4 + 1 < 5 fails.
    setArrow(root_, "leftButton", shownDeck_ > 0);
    setArrow(root_, "rightButton", shownDeck_ + 1 < pageView_->pageCount());
    showPageDots(root_->find("PositionGuide"), pageView_->pageCount(), shownDeck_);
}

void VnDeckPagesLayer::saveShownDeck()
{
    selections().selectDeckIndex = shownDeck_;
    selections().save();
}

void VnDeckPagesLayer::pageViewEvent()
{
    // Stores the new page and compares the old one with it. Going from 1 to 2, exchange() returns
    // 1 and the update runs; a repeated event for page 2 returns 2 and ends here.
    if (std::exchange(shownDeck_, pageView_->currentPage()) == pageView_->currentPage())
        return;
    refreshStatus();
    selections().setNeedUpdate(NeedUpdateKind::ActiveDeck);
    saveShownDeck();
}

void VnDeckPagesLayer::autoButtonEvent()
{
    auto& decks = entity<VnDigDeckEntity>();
    if (!assembleAutoDeck(decks, shownDeck_ + 1, entity<VnDigUnitEntity>(), costLimit()))
        return;
    // editDeckNo counts from 1, and is set and saved before requestDeckEdit() hands over to the
    // derived screen.
    decks.editDeckNo = shownDeck_ + 1;
    decks.save();
    requestDeckEdit();
}

// Stores the slot as an index from 0, so slot 3 becomes 2. The save inside saveShownDeck() covers
// this field too.
void VnDeckPagesLayer::selectSlot(int slot)
{
    selections().selectUnitIndex = slot - 1;
    saveShownDeck();
}

void VnDeckPagesLayer::multiButtonEvent(Widget* sender, gui::Event event)
{
    const int slot = sender->tag() % kMemberTagStep;
    if (!acceptsTouch(slot))
        return;
    flick_.follow(*sender, event);
    // The count is read after follow() has taken in this event. The timer outlives a move only
    // while the count is at most 3; a release or a cancelled touch stops it, and Began clears an
    // old one before setting its own.
    if (event != gui::Event::Moved || flick_.moveCount() > kRestingMoves)
        unschedule(kHoldTimer);

    if (event == gui::Event::Began) {
        selectSlot(slot);
        // After a hold has opened the detail, the finger still lifts and sends Ended. The
        // isDifferentLayer() test below keeps that from opening the unit list while the switch is
        // under way.
        if (acceptsHold())
            scheduleOnce(kHoldTimer, kHoldSeconds, [this, slot] { longTouchEvent(slot); });
    } else if (event == gui::Event::Ended && slot != VnDigDeckEntity::kPartnerSlot && !isDifferentLayer()) {
        // Cleared before selectSlot(), whose save comes after it.
        selections().selectChangeUnitId = {};
        selectSlot(slot);
        openUnitList();
    } else if (event == gui::Event::Cancelled) {
        // From deck 0 a flick back gives page -1, which is dropped. shownDeck_ itself is left to
        // pageViewEvent().
        const int page = shownDeck_ + flickedPages(*sender);
        if (page != shownDeck_ && page >= 0 && page < pageView_->pageCount()) {
            pageView_->scrollToPage(page);
            flickedToPage();
        }
    }
}

int VnDeckPagesLayer::flickedPages(const Widget& /*member*/) const
{
    return flick_.pagesFor(flick_.speed(), kFlickReach);
}

void VnDeckPagesLayer::longTouchEvent(int slot)
{
    // Copied, because deckAt() returns a temporary deck that is gone after this statement.
    const Unit unit = deckAt(shownDeck_).units[static_cast<std::size_t>(slot - 1)];
    if (unit.unitId.id.empty())
        return;
    selections().selectDetailUnitId = unit.unitId;
    // The unit is named by its own id here, so a master id left from an earlier choice is reset.
    selections().selectDetailUnitMasterId = 0;
    selections().save();
    openUnitDetail();
}

} // namespace velorn
