#pragma once

#include "game/entity/unit/vn_dig_deck_entity.h"
#include "game/ui/hub/vn_hub_layer.h"

namespace velorn {

/// One unit as a large card, with its values and skills. The opener stores the unit's id, or the master id of one that
/// the player does not own, in the selection entity. The status (before a dig, the layer id) says where the unit comes
/// from, which extras are live, and where the back button leads.
class VnBaseHeadquartersUnitDetailLayer : public VnHubLayer, public VnObserver {
public:
    using Unit = VnDigUnitEntity::Unit;

    enum class UnitSource { Own, Master, Friend, Partner, OtherPlayer, DeckSlot };
    /// The row of units that a swipe moves along. Without one, the card only takes taps.
    enum class SwipeSource { None, DeckMembers, DeckWithPartner, UnitList, Book };
    enum class Extra { None, Favorite, Change };

    struct Setup {
        UnitSource unit = UnitSource::Own;
        SwipeSource swipe = SwipeSource::None;
        Extra extra = Extra::None;
    };

    void start() override;
    void backButtonEvent(Widget* sender, gui::Event event) override;
    /// The two favourite buttons.
    void multiButtonEvent(Widget* sender, gui::Event event) override;
    void updateObserver(engine::Object* subject) override;

protected:
    void onEnter() override;

private:
    /// Also the tags of the cards.
    enum Side { kPrevious, kCentre, kNext };

    Unit loadUnit() const;
    VnDigDeckEntity::Deck selectedDeck() const;
    void wireEntry();
    void setUnitParam();
    void setUnitFavoriteButton(bool pressable);
    void setUnitMemberChangeButton();
    void changeParamWidget();
    void changeButtonEvent();
    void particleKira();

    // The swipe.
    void presetDeckUnitIndexInfo();
    void setDeckUnitIndexInfo();
    void setAdjucentCard(Side side);
    void setCardPosition();
    void cardTouchEvent(gui::Event event);
    void dragCard(float x);
    void releaseCard(float x);
    void turnCard(Side towards);
    void moveCardTo(float target);
    void updateCardPosition(float target);
    void refreshCard(Side dropped);
    void refreshSwipeButton();
    bool hasCard(Side side) const;

    Setup setup_;
    Unit unit_;
    VnUILayer* root_ = nullptr;
    Widget* cardHolder_ = nullptr;
    bool panelOpen_ = true;

    std::vector<Unit> swipeList_;
    int index_ = 0;
    /// False while the card moves on to a neighbour by itself.
    bool swipeIdle_ = true;
    float cardOffset_ = 0;
    // The finger's last two places.
    float olderX_ = 0;
    float newerX_ = 0;
};

} // namespace velorn
