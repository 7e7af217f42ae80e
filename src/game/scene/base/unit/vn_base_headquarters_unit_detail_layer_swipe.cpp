// Moving from unit to unit, by a drag of the card or by the two arrows.

#include "engine/gui/panel.h"
#include "game/entity/collection/vn_collection_entity.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/scene/base/unit/unit_rules.h"
#include "game/scene/base/unit/vn_base_headquarters_unit_detail_layer.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <algorithm>
#include <cmath>

namespace velorn {
namespace {

using Detail = VnBaseHeadquartersUnitDetailLayer;

// Neighbouring cards lie this far apart, so an offset of one whole width brings a neighbour to the
// centre.
constexpr float kCardWidth = 720;
constexpr float kNeighbourExtraWidth = 10;
constexpr float kTapReach = 8;
constexpr float kFlickStep = 15;
// A whole width of 720 takes 24 frames at this pace.
constexpr float kStepPerFrame = 30;
constexpr std::string_view kMovement = "updateCardPosition";

} // namespace

// The deck and the book append to swipeList_, so it has to be empty on entry. With no source it
// stays empty, and hasCard then finds no neighbour on either side.
void Detail::presetDeckUnitIndexInfo()
{
    switch (setup_.swipe) {
    case SwipeSource::None: return;
    case SwipeSource::DeckMembers:
    case SwipeSource::DeckWithPartner: {
        const VnDigDeckEntity::Deck deck = selectedDeck();
        const std::span<const Unit> slots =
            setup_.swipe == SwipeSource::DeckMembers ? unit_rules::membersOf(deck) : deck.units;
        // Empty slots are left out, so index_ counts units and not slots: with A, an empty slot
        // and B, unit B has index 1.
        std::ranges::copy_if(slots, std::back_inserter(swipeList_),
                             [](const Unit& unit) { return !unit.unitId.empty(); });
        break;
    }
    case SwipeSource::UnitList:
        swipeList_ = entity<VnDigUnitEntity>().getUnitListWithSortType(selections().unitSortType, true);
        break;
    case SwipeSource::Book:
        for (const auto& entry : entity<VnCollectionEntity>().units.entries) {
            if (entry.mid > 0)
                swipeList_.push_back(VnDigUnitEntity::getUnitMasterFromId(entry.mid));
        }
        break;
    }
    // Rows of the book are made from a master id and are matched by it, the others by unit id. A
    // unit that is not found falls back to row 0.
    const auto shown = setup_.swipe == SwipeSource::Book
                           ? std::ranges::find(swipeList_, unit_.masterId, &Unit::masterId)
                           : std::ranges::find(swipeList_, unit_.unitId, &Unit::unitId);
    index_ = shown != swipeList_.end() ? static_cast<int>(shown - swipeList_.begin()) : 0;
}

void Detail::setDeckUnitIndexInfo()
{
    // The row was copied on entry, and a unit may have become a favourite since.
    const Unit& listed = swipeList_[static_cast<std::size_t>(index_)];
    const Unit* own = entity<VnDigUnitEntity>().getUnitWithId2(listed.unitId);
    unit_ = own ? *own : listed;
}

// The sides are one apart, so a side gives a step of -1, 0 or 1 and also serves as its card's tag.
// At index 0 the previous card would be -1, which is refused.
bool Detail::hasCard(Side side) const
{
    const int index = index_ + side - kCentre;
    return index >= 0 && index < std::ssize(swipeList_);
}

void Detail::setAdjucentCard(Side side)
{
    if (!hasCard(side))
        return;
    const int step = side - kCentre;
    const int neighbour = index_ + step;
    cardHolder_->addChild(
        VnWidgetFactory::createUnitDetailStatusWidget(cardHolder_, swipeList_[static_cast<std::size_t>(neighbour)],
                                                      static_cast<float>(step) * kCardWidth, kNeighbourExtraWidth),
        0, side);
}

void Detail::setCardPosition()
{
    for (const Side side : {kPrevious, kCentre, kNext}) {
        if (engine::Node* card = cardHolder_->childByTag(side))
            card->setX(static_cast<float>(side - kCentre) * kCardWidth + cardOffset_);
    }
}

void Detail::cardTouchEvent(gui::Event event)
{
    if (setup_.swipe == SwipeSource::None) {
        if (event == gui::Event::Ended)
            changeParamWidget();
        return;
    }
    // A turn runs to its end untouched. A card that is springing back keeps swipeIdle_ true, so a
    // finger can catch it where it is.
    if (!swipeIdle_)
        return;
    if (event == gui::Event::Began) {
        unschedule(kMovement);
        olderX_ = newerX_ = cardHolder_->touchStart().x;
        return;
    }
    // An event that is neither a move nor an end takes olderX_, which adds nothing to the drag,
    // and then releases the card.
    const float x = event == gui::Event::Moved   ? cardHolder_->touchMove().x
                    : event == gui::Event::Ended ? cardHolder_->touchEnd().x
                                                 : olderX_;
    dragCard(x);
    if (event != gui::Event::Moved)
        releaseCard(x);
    // Shifted last, because dragCard and releaseCard both compare x with the two earlier
    // positions.
    olderX_ = std::exchange(newerX_, x);
}

void Detail::dragCard(float x)
{
    // Half of the way over two moves, which evens out a shaky finger.
    cardOffset_ += (x - olderX_) / 2;
    // Past a full width the neighbour becomes the centre card and the drag goes on from there:
    // -750 turns into -30 with index_ one higher.
    while (cardOffset_ < -kCardWidth && hasCard(kNext))
        refreshCard(kPrevious);
    while (cardOffset_ >= kCardWidth && hasCard(kPrevious))
        refreshCard(kNext);
    // With no card on that side the row does not give way. This also assures releaseCard that a
    // card exists where it turns to.
    if (!hasCard(cardOffset_ > 0 ? kPrevious : kNext))
        cardOffset_ = 0;
    setCardPosition();
}

// An offset of 100 turns the card at a speed of 20 but springs back at 10; an offset of 400 turns
// it at any speed.
void Detail::releaseCard(float x)
{
    const float distance = std::abs(cardOffset_);
    const float speed = std::max(std::abs(x - newerX_), std::abs(newerX_ - olderX_));
    // A tap leaves the card where the finger left it.
    if (distance < kTapReach)
        changeParamWidget();
    else if (speed > kFlickStep || distance > kCardWidth / 2)
        turnCard(cardOffset_ < 0 ? kNext : kPrevious);
    else
        moveCardTo(0);
}

// The flag drops first, since refreshSwipeButton reads it to lock the arrows and the back button.
void Detail::turnCard(Side towards)
{
    swipeIdle_ = false;
    refreshSwipeButton();
    setPressable(root_, "changeButton", false);
    setUnitFavoriteButton(false);
    moveCardTo(towards == kNext ? -kCardWidth : kCardWidth);
}

void Detail::moveCardTo(float target)
{
    unschedule(kMovement);
    schedule(kMovement, 0, [this, target](float) { updateCardPosition(target); });
}

void Detail::updateCardPosition(float target)
{
    if (std::abs(target - cardOffset_) > kStepPerFrame) {
        cardOffset_ += std::copysign(kStepPerFrame, target - cardOffset_);
    } else {
        unschedule(kMovement);
        // Both the flag and the exact offset must be set before refreshCard, which unlocks the
        // buttons by the one and adds a width to the other: -720 becomes 0.
        swipeIdle_ = true;
        cardOffset_ = target;
        if (target != 0)
            refreshCard(target < 0 ? kPrevious : kNext);
    }
    setCardPosition();
}

// Dropping the previous card gives a step of 1: the next card takes the centre tag, the centre
// card the previous one, and a new card fills the free side.
void Detail::refreshCard(Side dropped)
{
    const int step = kCentre - dropped;
    index_ += step;
    cardOffset_ += static_cast<float>(step) * kCardWidth;
    // Removed before the tags shift, or two cards would share the dropped tag.
    cardHolder_->removeChildByTag(dropped);
    for (engine::Node* card : cardHolder_->children())
        card->setTag(card->tag() - step);
    setAdjucentCard(dropped == kPrevious ? kNext : kPrevious);

    setDeckUnitIndexInfo();
    setUnitParam();
    refreshSwipeButton();
}

void Detail::refreshSwipeButton()
{
    const auto refresh = [this](std::string_view name, Side side) {
        Widget* arrow = setPressable(showWidget(root_, name, hasCard(side)), {}, swipeIdle_);
        setTouchable(arrow, {}, swipeIdle_ && hasCard(side));
    };
    refresh("swipeButtonLeft", kPrevious);
    refresh("swipeButtonRight", kNext);
    setPressable(root_, "backButton", swipeIdle_);
}

} // namespace velorn
