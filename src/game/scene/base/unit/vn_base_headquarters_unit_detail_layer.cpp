/*
 * Shows one unit as a card with its values, for many different openers in two scenes. The status
 * or the pre-dig layer id picks a row in one of two tables, and its Setup steers the rest: where
 * loadUnit finds the unit, whether swiping is wired, and which extra button is live. Requests for
 * a favourite or a deck change leave their data in the entities, and updateObserver picks up the
 * answers. The back button looks up the same row again to find its target.
 */
#include "game/scene/base/unit/vn_base_headquarters_unit_detail_layer.h"

#include "game/app/vn_game_manager.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/user/vn_user_entity.h"
#include "game/platform/vn_audio_controller.h"
#include "game/scene/base/unit/either_scene.h"
#include "game/scene/base/unit/unit_rules.h"
#include "game/scene/base/vn_base_scene_model.h"
#include "game/scene/digstart/vn_dig_start_scene_view.h"
#include "game/tools/messages.h"
#include "game/tools/vn_snap_tool.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/touch/vn_ui_layer.h"

#include <algorithm>

namespace velorn {
namespace {

using Detail = VnBaseHeadquartersUnitDetailLayer;
using Unit = Detail::Unit;
using Status = kVnBaseStatus;
using LayerId = VnDigStartLayerId;
using From = Detail::UnitSource;
using Swipe = Detail::SwipeSource;
using Extra = Detail::Extra;

/// One way into the screen, and the way back from it.
template <class Screen>
struct Opening {
    Screen self;
    Screen back;
    // Left out, it means the player's own unit, no swipe and no extra button.
    Detail::Setup setup = {};
};

// The home base's ways in. DetailFromUnitList, for example, shows an owned unit, swipes along the
// unit list, offers the favourite buttons and goes back to UnitList. The two ways in from
// DeckMemberList differ: one offers the change button and a swipe, the other the favourite buttons
// and none.
constexpr Opening<Status> kOpeningsAtHome[] = {
    {Status::DetailFromSale, Status::UnitSale},
    {Status::DetailFromCompositionBase, Status::CompositionBaseList},
    {Status::DetailFromCompositionMaterial, Status::CompositionMaterialList},
    {Status::DetailFromClassUpList, Status::ClassUpBaseList},
    {Status::DetailOfClassUpBase, Status::ClassUpWithBase},
    {Status::DetailOfClassUpMaterial, Status::ClassUpWithBase, {From::Master}},
    {Status::DetailAfterClassUp, Status::ClassUpBaseList, {From::Own, Swipe::None, Extra::Favorite}},
    {Status::DetailFromDeckEdit, Status::DeckEdit, {From::Own, Swipe::DeckMembers, Extra::Favorite}},
    {Status::DetailFromUnitList, Status::UnitList, {From::Own, Swipe::UnitList, Extra::Favorite}},
    {Status::DetailFromMemberList, Status::DeckMemberList, {From::Own, Swipe::UnitList, Extra::Change}},
    {Status::DetailFromMemberList2, Status::DeckMemberList, {From::Own, Swipe::None, Extra::Favorite}},
    {Status::DetailFromShop, Status::Shop, {From::Master}},
    {Status::DetailFromFriendList, Status::FriendList, {From::Friend}},
    {Status::DetailFromFriendDetail, Status::FriendDetail, {From::OtherPlayer}},
    {Status::DetailFromMail, Status::Mail, {From::OtherPlayer}},
    {Status::DetailFromBook, Status::BookByType, {From::Master, Swipe::Book}},
    {Status::DetailFromRanking, Status::Ranking, {From::Master}},
    {Status::DetailFromHome, Status::Home, {From::Own, Swipe::DeckMembers, Extra::Favorite}},
};

// The same for the pre-dig scene. The target of the back button is a layer of that scene, so the
// two tables cannot be merged.
constexpr Opening<LayerId> kOpeningsBeforeDig[] = {
    {LayerId::DetailFromDeckEdit, LayerId::DeckEdit, {From::Own, Swipe::UnitList, Extra::Change}},
    {LayerId::DetailFromUnitList, LayerId::UnitList, {From::Own, Swipe::UnitList, Extra::Change}},
    {LayerId::DetailFromUnitPanel, LayerId::UnitList, {From::Own, Swipe::None, Extra::Favorite}},
    {LayerId::DetailFromPartnerSelect, LayerId::PartnerSelect, {From::Partner}},
    {LayerId::DetailFromReadyToStart, LayerId::ReadyToStart, {From::DeckSlot, Swipe::DeckWithPartner}},
};

/// For a screen that is not listed: the player's own unit, and a way back to no screen.
template <class Screen, std::size_t count>
Opening<Screen> openingOf(const Opening<Screen> (&openings)[count], Screen self)
{
    const auto* found = std::ranges::find(openings, self, &Opening<Screen>::self);
    return found != std::end(openings) ? *found : Opening<Screen>{self, Screen{}};
}

constexpr int kExchangeShopTab = 2;
constexpr float kSparkleDelay = 1;
constexpr int kSparkleTag = 80000;
/// By rarity.
constexpr std::string_view kSparkles[] = {
    "evo_kira_b_new", "evo_kira_b_new", "evo_kira_b_new", "evo_kira_g_new", "evo_kira_g_new",       "evo_kira_y_new",
    "evo_kira_y_new", "evo_kira_r_new", "evo_kira_r_new", "evo_kira_r_new", "evo_kira_rainbow_new",
};

const VnUserEntity& user()
{
    return VnGameManager::getInstance().getUserEntity();
}

// The master record is the base, and copy then lays the player's values over it. loadUnit still
// sets crit, cost and favorite itself for another player's unit.
Unit leaderOf(const VnFriendEntity::Friend& player)
{
    Unit unit = VnDigUnitEntity::getUnitMasterFromId(player.unit.masterId);
    unit.copy(player.unit);
    return unit;
}

} // namespace

void Detail::onEnter()
{
    const std::optional<LayerId> layerId = preDigLayerId(*this);
    // This comes first, since loadUnit and wireEntry read setup_. The widgets must be in root_
    // before wireEntry and setUnitParam look them up by name.
    setup_ = layerId ? openingOf(kOpeningsBeforeDig, *layerId).setup : openingOf(kOpeningsAtHome, status()).setup;
    unit_ = loadUnit();
    presetDeckUnitIndexInfo();

    root_ = VnUILayer::createIn(*this);
    Widget* values = VnWidgetFactory::createUnitDetailWidget(unit_, setup_.unit == From::Master);
    root_->addWidget(VnSnapTool::snap(values, VnSnapTool::PLACE::Bottom));
    root_->addWidget(VnWidgetFactory::createUnitDetailEntryWidget(unit_));
    wireEntry();
    setUnitParam();

    // Only the screen after a class-up gets the sparkle, and start plays a sound for the same
    // status.
    if (status() == Status::DetailAfterClassUp)
        scheduleOnce("particleKira", kSparkleDelay, [this] { particleKira(); });
}

void Detail::start()
{
    VnHubLayer::start();
    if (status() == Status::DetailAfterClassUp)
        playSound(VnSeId::ClassUpDone);
}

VnDigDeckEntity::Deck Detail::selectedDeck() const
{
    // The selection counts decks from 0 and getDeck from 1, so index 2 is deck 3.
    return entity<VnDigDeckEntity>().getDeck(selections().selectDeckIndex + 1);
}

Unit Detail::loadUnit() const
{
    switch (setup_.unit) {
    // Leaves the switch for the lookup by unit id at the end.
    case From::Own: break;
    case From::Master: return VnDigUnitEntity::getUnitMasterFromId(selections().selectDetailUnitMasterId);
    case From::Friend: return leaderOf(entity<VnFriendEntity>().getFriendFromUid(selections().selectFriendId));
    case From::Partner: return leaderOf(entity<VnFriendEntity>().getPartnerFromUid(selections().selectFriendId));
    // The index may also point at the partner, who is in the deck's units though not among its
    // members. An index outside the deck gives an empty unit.
    case From::DeckSlot: return unit_rules::unitInSlot(selectedDeck(), selections().selectUnitIndex);
    case From::OtherPlayer: {
        const VnFriendEntity::Friend& other = user().otherPlayer;
        Unit unit = leaderOf(other);
        unit.crit = other.unit.crit;
        unit.cost = other.unit.cost;
        unit.favorite = other.user.favorite;
        return unit;
    }
    }
    return entity<VnDigUnitEntity>().getUnitWithId(selections().selectDetailUnitId);
}

void Detail::wireEntry()
{
    onTouch(root_, "backButton", [this](Widget* sender, gui::Event event) { backButtonEvent(sender, event); });
    wireButtons(root_, {"favoriteButton", "favoriteDeleteButton"});
    onRelease(enableWidget(root_, "changeButton", setup_.extra == Extra::Change), {}, [this] { changeButtonEvent(); });
    onRelease(root_, "closeButton", [this] { changeParamWidget(); });
    // The panel starts open, as panelOpen_ does, so the button that opens it starts hidden and
    // without touches.
    setTouchable(showWidget(onRelease(root_, "openButton", [this] { changeParamWidget(); }), {}, false), {}, false);

    cardHolder_ =
        onTouch(root_, "unitDetailUnitIllust_1", [this](Widget*, gui::Event event) { cardTouchEvent(event); });
    // A card that cannot be swiped needs no neighbours, so the arrows are turned off and the rest
    // is left out. The card's own touch callback stays wired.
    if (!cardHolder_ || setup_.swipe == Swipe::None) {
        for (const std::string_view arrow : {"swipeButtonLeft", "swipeButtonRight"})
            setTouchable(disableWidget(root_, arrow), {}, false);
        return;
    }
    // The tags are the Side values, so the holder's single card is marked as the centre before the
    // neighbours are set.
    if (cardHolder_->children().size() == 1)
        cardHolder_->children().front()->setTag(kCentre);
    setAdjucentCard(kPrevious);
    setAdjucentCard(kNext);
    onRelease(enableWidget(root_, "swipeButtonLeft"), {}, [this] { turnCard(kPrevious); });
    onRelease(enableWidget(root_, "swipeButtonRight"), {}, [this] { turnCard(kNext); });
    refreshSwipeButton();
}

void Detail::setUnitParam()
{
    const bool masterView = setup_.unit == From::Master;
    // Set before the values are filled in, so that the experience to the next level is counted
    // towards level 2.
    if (masterView)
        unit_.level = 1;
    setUnitFavoriteButton(true);
    VnWidgetFactory::setRaretyImage(root_->find("raretyImage"), unit_.rare);
    setText(root_, "unitNoLabel", message("GAME_PARAM_NO_P_03INT", unit_.collectionId));
    setText(root_, "unitNameLabel", unit_.name);
    VnWidgetFactory::setUnitDetailValues(root_, unit_, masterView);
    setNumber(root_, "nextLevelValueLabel", unit_rules::experienceToNextLevel(unit_));
    setUnitMemberChangeButton();
}

void Detail::setUnitFavoriteButton(bool pressable)
{
    // One of the two buttons shows at a time: with favorite at 0 the first, otherwise the delete
    // button. Under a setup without the Favorite extra the right one still shows, but is disabled.
    const auto offer = [&](std::string_view name, bool offered) {
        Widget* button = enableWidget(root_, name, offered && setup_.extra == Extra::Favorite);
        setPressable(showWidget(button, {}, offered), {}, pressable);
    };
    offer("favoriteButton", unit_.favorite == 0);
    offer("favoriteDeleteButton", unit_.favorite != 0);
}

void Detail::setUnitMemberChangeButton()
{
    const VnDigDeckEntity::Deck deck = selectedDeck();
    // The unit that would be replaced gives its cost back. With a room of 17, a unit costing 17
    // can be taken and one costing 18 cannot; one that is already a member of the deck is refused
    // whatever it costs.
    const int room = unit_rules::costRoomFor(deck, selections().selectUnitIndex, user().getMaxDeckCost());
    setPressable(root_, "changeButton", !unit_rules::isMember(deck, unit_.unitId) && unit_.cost <= room);
}

void Detail::changeParamWidget()
{
    // Flipped first, as the lines below read the new state. One of the two buttons is then shown
    // and touchable and the other neither, and the change button works only while the panel is
    // open.
    panelOpen_ = !panelOpen_;
    setTouchable(showWidget(root_, "closeButton", panelOpen_), {}, panelOpen_);
    setTouchable(showWidget(root_, "openButton", !panelOpen_), {}, !panelOpen_);
    showWidget(root_, "detailLayer", panelOpen_);
    enableWidget(root_, "changeButton", panelOpen_ && setup_.extra == Extra::Change);
}

void Detail::multiButtonEvent(Widget* /*sender*/, gui::Event event)
{
    // The pre-dig scene has no such request.
    if (event != gui::Event::Ended || !baseModel())
        return;
    auto& units = entity<VnDigUnitEntity>();
    // The wanted value is the opposite of the present one. unit_ itself stays as it is until
    // updateObserver reads the unit again after the answer.
    units.favoriteUnitId = unit_.unitId;
    units.favoriteValue = unit_.favorite == 0 ? 1 : 0;
    baseModel()->requestUnitFavorite();
}

void Detail::changeButtonEvent()
{
    auto& decks = entity<VnDigDeckEntity>();
    decks.editDeckNo = selections().selectDeckIndex + 1;
    // Deck and slot both go from counting from 0 to counting from 1: deck index 0 and unit index 2
    // become deck 1, slot 3. The change is saved locally before the request is sent.
    decks.changeDeckUnit(decks.editDeckNo, selections().selectUnitIndex + 1, unit_);
    selections().selectChangeUnitId.clear();
    decks.save();
    requestDeckEditInEitherScene(*this);
}

void Detail::updateObserver(engine::Object* subject)
{
    const VnAPI api = answeredApi(subject);
    if (api == VnAPI::DeckEdit) {
        selections().setNeedUpdate(NeedUpdateKind::DeckList);
        selections().rememberNeedUpdateKindSave(NeedUpdateKind::ClassUpList);
        // At home the way leads back to the member list, before a dig straight on to the ready
        // screen.
        openInEitherScene(*this, Status::DeckMemberList, LayerId::ReadyToStart);
    } else if (api == VnAPI::UnitFavorite) {
        // Read again first, because both the message and the choice of button depend on the new
        // favourite value.
        unit_ = entity<VnDigUnitEntity>().getUnitWithId(unit_.unitId);
        getView()->openAttentionDialog(message(unit_.favorite != 0 ? "GAME_MESS_0162" : "GAME_MESS_0161"),
                                       makeCommand(), nullptr, message("GAME_WORD_OK"));
        setUnitFavoriteButton(true);
    }
}

void Detail::backButtonEvent(Widget* /*sender*/, gui::Event event)
{
    if (event != gui::Event::Ended)
        return;
    // This has to come before the status checks, which belong to the home base and its own table.
    if (const std::optional<LayerId> layerId = preDigLayerId(*this)) {
        getView<VnDigStartSceneView>()->nextLayer(openingOf(kOpeningsBeforeDig, *layerId).back);
        return;
    }
    if (status() == Status::DetailAfterClassUp) {
        // The unit has just been classed up, so the choice is cleared and saved before
        // ClassUpBaseList opens.
        selections().selectBaseUnitId.clear();
        selections().save();
    } else if (status() == Status::DetailFromShop) {
        selections().selectedTabShop = kExchangeShopTab;
    }
    openScreen(openingOf(kOpeningsAtHome, status()).back);
}

void Detail::particleKira()
{
    // A rarity of 3 picks "evo_kira_g_new", and 10 is the last with an entry. A negative value
    // becomes very large in this cast, so the check below turns it away as well.
    const auto rarity = static_cast<std::size_t>(unit_.rare);
    if (rarity >= std::size(kSparkles))
        return;
    if (VnArmature* sparkle = VnArmature::createScreenAnimation(kSparkles[rarity], "loop")) {
        sparkle->setPosition(size().centre());
        addChild(sparkle, 1, kSparkleTag);
    }
}

} // namespace velorn
