#pragma once

#include "game/ui/hub/vn_hub_layer.h"

namespace velorn {

/// Shows, as cards that turn over one after another, the units of the sixth deck that none of the player's own five
/// decks holds yet, and then leads to the world map. It asks the server for nothing: the decks are already stored.
class VnBasePubDeckGachaLayer : public VnHubLayer {
public:
    /// The deck that brings the units, counted from 0; the decks before it are the player's own.
    static constexpr int kGachaDeck = 5;
    /// The fifth slot holds a partner, who belongs to no one's deck.
    static constexpr int kOwnSlots = 4;

    /// Whether one of the first four slots of decks 0 to `deckCount` - 1 holds a unit of that kind. A deck index of 6
    /// or more is an empty deck, and 0 never matches.
    bool isOwnUnit(int unitMasterId, int deckCount) const;
    /// The units to show, in slot order.
    std::vector<int> presentedUnits() const;

    void backButtonEvent(Widget* sender, gui::Event event) override;
    void multiButtonEvent(Widget* /*sender*/, gui::Event /*event*/) override {}

    /// The second half of a card's turn, once its back has turned away.
    void flip2(engine::Node* back);
    void flip_end(engine::Node* front);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildMenu();
    void buildCards();

    VnUILayer* menu_ = nullptr;
    int lastCardTag_ = -1;
};

} // namespace velorn
