/*
 * Shows the units of the gift deck that the player's earlier decks lack, as a row of cards that
 * turn over one after another. onEnter() loads the data, builds a hidden menu and then starts the
 * cards. Each card is a back and a front with neighbouring tags: the back's action ends in
 * flip2(), which turns the front, and that ends in flip_end(). The last front reveals the menu,
 * whose button leads to the dungeon.
 */
#include "game/scene/base/gacha/vn_base_pub_deck_gacha_layer.h"

#include "engine/action/actions.h"
#include "engine/render/nine_slice_sprite.h"
#include "engine/scene/director.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/unit/vn_dig_deck_entity.h"
#include "game/scene/base/vn_base_scene_view.h"
#include "game/tools/messages.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/hub/vn_shortcut_id.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {
namespace {

using namespace engine::action;

constexpr std::string_view kMenuLayout = "BaseLayout/deckGachaMenu.qvs";
constexpr std::string_view kCardPicture = "BaseLayout/GUI/blueButton.qvp";
constexpr engine::Rect kCardCentre{6, 6, 91, 28};
constexpr engine::Size kCardSize{140, 220};

// Backs take 100, 102, 104 and fronts 101, 103, 105, so a front is always its back's tag plus 1.
constexpr int kBackTag = 100;
constexpr int kBackZ = 1;
constexpr int kFrontZ = 2;
constexpr float kCardDelay = 0.5f;
constexpr float kTurnSeconds = 0.25f;
constexpr float kQuarterTurn = 90;

// The cards stand in one row, 180 apart, about x 360.
constexpr float kRowRight = 450;
constexpr float kCardPitch = 180;
constexpr float kRise = 110;

engine::NineSliceSprite* makeCard()
{
    // May be null, which buildCards() checks before it places either side.
    engine::NineSliceSprite* card = engine::NineSliceSprite::create(kCardPicture, kCardCentre);
    if (card)
        card->setSize(kCardSize);
    return card;
}

} // namespace

bool VnBasePubDeckGachaLayer::isOwnUnit(int unitMasterId, int deckCount) const
{
    // A master id of 0 marks an empty slot, which would otherwise match any other empty slot.
    if (unitMasterId == 0)
        return false;
    const auto& decks = entity<VnDigDeckEntity>();
    for (int deck = 0; deck < deckCount && deck < VnDigDeckEntity::kDeckCount; ++deck) {
        // getDeck() counts from 1, the loop from 0.
        const VnDigDeckEntity::Deck own = decks.getDeck(deck + 1);
        for (int slot = 0; slot < kOwnSlots; ++slot) {
            if (own.units[slot].masterId == unitMasterId)
                return true;
        }
    }
    return false;
}

std::vector<int> VnBasePubDeckGachaLayer::presentedUnits() const
{
    std::vector<int> shown;
    const VnDigDeckEntity::Deck gift = entity<VnDigDeckEntity>().getDeck(kGachaDeck + 1);
    for (int slot = 0; slot < kOwnSlots; ++slot) {
        const int masterId = gift.units[slot].masterId;
        // Passing kGachaDeck as the count searches only the decks before the gift; including the
        // gift itself would make every unit count as owned. A unit that the gift holds twice is
        // listed twice.
        if (masterId != 0 && !isOwnUnit(masterId, kGachaDeck))
            shown.push_back(masterId);
    }
    return shown;
}

void VnBasePubDeckGachaLayer::onEnter()
{
    VnHubLayer::onEnter();
    // The loads come before buildCards(), which reads the decks through presentedUnits().
    selections().load();
    entity<VnDigDeckEntity>().load();
    entity<VnDigUnitEntity>().load();
    buildMenu();
    buildCards();
}

void VnBasePubDeckGachaLayer::onExit()
{
    if (menu_)
        menu_->removeAllChildren();
    VnHubLayer::onExit();
}

void VnBasePubDeckGachaLayer::buildMenu()
{
    menu_ = VnUILayer::createIn(*this);
    menu_->addLayout(kMenuLayout);
    // Raised by the height of the shortcut bar so that the two do not overlap.
    menu_->setPosition({0, kShortcutBarHeight});
    setText(menu_, "messageLabel", message("GAME_MESS_0083"));
    Widget* back = onTouch(menu_, "attentionDialogBackButton",
                           [this](Widget* sender, gui::Event event) { backButtonEvent(sender, event); });
    // The button is off as well as hidden until flip_end() turns both around.
    setTouchable(back, {}, false);
    menu_->setVisible(false);
}

void VnBasePubDeckGachaLayer::buildCards()
{
    const std::vector<int> units = presentedUnits();
    const auto n = static_cast<float>(units.size());
    const float y = engine::Director::instance().visibleSize().height / 2 + kRise;
    for (std::size_t k = 0; k < units.size(); ++k) {
        engine::NineSliceSprite* front = makeCard();
        engine::NineSliceSprite* back = makeCard();
        if (!front || !back)
            continue;
        // Centres the row on 360: one card stands at 360, two at 270 and 450, three at 180, 360
        // and 540. A card that could not be made still takes up its place.
        const engine::Point place{kRowRight - kCardPitch / 2 * n + kCardPitch * static_cast<float>(k), y};
        if (engine::Sprite* picture = engine::Sprite::create(VnWidgetFactory::createUnitImagename(units[k]))) {
            picture->setPosition(kCardSize.centre());
            // Each axis is scaled by itself, so the picture fills the card exactly, whatever its
            // own proportions.
            picture->setScale(kCardSize.width / picture->size().width, kCardSize.height / picture->size().height);
            front->addChild(picture);
        }
        const int backTag = kBackTag + 2 * static_cast<int>(k);
        back->setPosition(place);
        front->setPosition(place);
        // Hidden until its back has turned edge-on; otherwise the higher z order would show the
        // unit from the start.
        front->setVisible(false);
        addChild(back, kBackZ, backTag);
        addChild(front, kFrontZ, backTag + 1);
        // Follows the last card really made, so a failed one at the end of the row does not keep
        // the menu from appearing.
        lastCardTag_ = backTag + 1;
        // Card k starts after 0.5 k seconds, and its two quarter turns take 0.25 each. Card 1 thus
        // starts at 0.5, just as card 0 has finished.
        back->runAction(sequence({delay(kCardDelay * static_cast<float>(k)), orbit(kTurnSeconds, 0, -kQuarterTurn),
                                  hide(), call([this, back] { flip2(back); })}));
    }
}

void VnBasePubDeckGachaLayer::flip2(engine::Node* back)
{
    // Found by tag, so the numbering in buildCards() and this step must change together. The front
    // begins edge-on at 90 degrees and turns to 0, carrying on the back's movement.
    engine::Node* front = back ? childByTag(back->tag() + 1) : nullptr;
    if (front) {
        front->runAction(sequence(
            {show(), orbit(kTurnSeconds, kQuarterTurn, -kQuarterTurn), call([this, front] { flip_end(front); })}));
    }
}

void VnBasePubDeckGachaLayer::flip_end(engine::Node* front)
{
    // Every front ends here, but only the last one goes on. It starts latest and all turns last
    // equally long, so by then the others lie open.
    if (!front || front->tag() != lastCardTag_ || !menu_)
        return;
    menu_->setVisible(true);
    setTouchable(menu_, "attentionDialogBackButton", true);
}

void VnBasePubDeckGachaLayer::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    // Other touch events are ignored, so the screen is left when the finger lifts, not when it
    // lands.
    if (event != gui::Event::Ended)
        return;
    if (auto* view = getView<VnBaseSceneView>())
        view->message_shortcut(VnShortcutId::Dungeon);
}

} // namespace velorn
