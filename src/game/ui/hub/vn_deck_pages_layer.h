#pragma once

#include "game/entity/unit/vn_dig_deck_entity.h"
#include "game/ui/hub/vn_hub_layer.h"
#include "game/ui/paging.h"

namespace engine::gui {
class PageView;
}

namespace velorn {

/// Base of the screens that show the decks, one a page, with the totals of the shown one and the auto button. A tap on
/// a member leads to the unit list, and a hold to the member's detail. Their layouts are put together from the
/// components in content/layouts/deck_pages.yaml. Decks count from 0 here, and slots from 1.
class VnDeckPagesLayer : public VnHubLayer {
public:
    static constexpr std::string_view kHeader = "BaseLayout/partyEntryPanel.qvs";

    ~VnDeckPagesLayer() override;

    int shownDeck() const { return shownDeck_; }

    /// The members' touches. A member's tag is deck x 10 + slot.
    void multiButtonEvent(Widget* sender, gui::Event event) override;

protected:
    struct Pages {
        std::string_view pageLayout;
        /// Lies over the foot of each member; it shows the skills and, when it has a "costPanel", the cost.
        std::string_view overlayLayout;
        /// With the partner's slot or without it.
        int slotCount = VnDigDeckEntity::kSlotCount;
        int deckCount = VnDigDeckEntity::kDeckCount;
    };

    VnDeckPagesLayer();

    /// Builds the pages in the root's "deckImagePage", turns to the selected deck, and wires its buttons.
    void initDeck(VnUILayer& root, const Pages& pages);
    /// After a deck has changed.
    void setDeckData(int deck);
    /// The totals, and all else that follows the shown deck.
    virtual void refreshStatus();

    gui::PageView* deckPages() const;
    /// The holder of a member of the shown deck.
    Widget* memberHolder(int slot) const;
    /// Without the partner's.
    int shownDeckCost() const;
    void saveShownDeck();

    /// The page view has begun to slide to another deck. This makes that deck the shown one.
    virtual void pageViewEvent();
    /// A flick on a member has sent the pages on to the next or the previous deck.
    virtual void flickedToPage() {}
    /// Where a touch on a member that the pages took leads: 1 to the next deck, -1 to the previous, 0 nowhere.
    virtual int flickedPages(const Widget& member) const;
    const PageFlick& flick() const { return flick_; }
    virtual bool acceptsTouch(int /*slot*/) const { return true; }
    virtual bool acceptsHold() const { return true; }
    // The selection entity names the slot, or the unit, by then.
    virtual void openUnitList() = 0;
    virtual void openUnitDetail() = 0;
    /// The auto button has changed the shown deck.
    virtual void requestDeckEdit() = 0;

private:
    using Unit = VnDigDeckEntity::Unit;

    void addMember(Widget& holder, const Widget& panel, const Widget& overlay, int deck, int slot);
    void setDeckUnitIcon(Widget* member, const Unit& unit);
    void autoButtonEvent();
    void selectSlot(int slot);
    void longTouchEvent(int slot);
    VnDigDeckEntity::Deck deckAt(int deck) const;

    engine::Ref<VnUILayer> root_;
    engine::Ref<gui::PageView> pageView_;
    engine::Ref<Widget> balloon_;
    int slotCount_ = 0;
    int shownDeck_ = 0;
    PageFlick flick_;
};

} // namespace velorn
