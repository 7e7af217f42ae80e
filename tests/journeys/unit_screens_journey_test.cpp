/*
 * Walks through the screens for units, from decks, details, sale, composition and class-up to the
 * choice before a dig, and compares what they show with the client's entities and the server's
 * data. Tests set up the player through UnitGame, usually with a small fixed set of units, and
 * then open a screen and touch it. Units are addressed by kind, and the order in which they are
 * given decides who is in the decks, so the lists at the head of the tests carry much of their
 * meaning.
 */
#include "driver/dig_start_game.h"
#include "engine/gui/label.h"
#include "engine/gui/loading_bar.h"
#include "game/entity/collection/vn_collection_entity.h"
#include "game/entity/unit/vn_dig_unit_master_entity.h"
#include "game/scene/base/unit/unit_rules.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/scroll/vn_scroll_frame.h"
#include "server/core/context.h"
#include "server/player/units.h"
#include "server/world.h"

#include <algorithm>
#include <functional>

namespace velorn {
namespace {

using Status = kVnBaseStatus;
using LayerId = VnDigStartLayerId;
using Unit = VnDigUnitEntity::Unit;

// Kinds of unit.
constexpr int kTamsin = 1;
constexpr int kOdo = 3;
constexpr int kBruna = 4;
constexpr int kSquire = 9;
constexpr int kNovice = 10;
constexpr int kBarrowBoy = 11;
constexpr int kSneak = 12;
constexpr int kSergeant = 13;
constexpr int kCorvin = 17;
constexpr int kAurelia = 27;
constexpr int kOmbry = 31;

// Adds a chosen collection of units and lookups by kind to the game driver. The lookups read the
// client's entities, while ownOnly changes the server's player.
class UnitGame : public test::DigStartGame {
public:
    using DigStartGame::DigStartGame;

    /// Leaves the player at rank 1 with one unit of each of these kinds, at level 3. The first few make up every deck.
    void ownOnly(const std::vector<int>& kinds, std::size_t memberCount = 2)
    {
        // Units and decks change in one edit. Clearing the units alone would leave the decks with
        // ids that no longer exist.
        edit([&](server::Context& context) {
            server::Player& player = context.player();
            player.level = 1;
            player.exp = 0;
            player.units.clear();
            for (const int kind : kinds)
                server::addUnit(context, kind, 3);
            server::Player::Deck deck;
            // Units are added in the order of kinds, so slot 0, the leader's, gets the first of
            // them. memberCount may exceed neither the number of kinds nor the slots of a deck;
            // slots after it stay empty.
            for (std::size_t slot = 0; slot < memberCount; ++slot)
                deck[slot] = player.units[slot].id;
            player.decks.fill(deck);
        });
    }

    // Gives a copy of the first unit of this kind, or a default Unit if the player has none. Where
    // a kind is owned several times, the other units cannot be reached this way.
    static Unit unit(int kind)
    {
        const std::vector<Unit>& units = entity<VnDigUnitEntity>().getUnitList();
        const auto found = std::ranges::find(units, kind, &Unit::masterId);
        return found != units.end() ? *found : Unit();
    }

    // The kinds in the order of the slots, with 0 for an empty one, so that a whole deck can be
    // compared with a list.
    static std::vector<int> members(int deckNo)
    {
        const VnDigDeckEntity::Deck deck = entity<VnDigDeckEntity>().getDeck(deckNo);
        std::vector<int> kinds;
        for (const Unit& member : unit_rules::membersOf(deck))
            kinds.push_back(member.masterId);
        return kinds;
    }

    // Looked up again at each call, because a change of screen brings another grid. One has to be
    // on the screen, as the pointer is not checked.
    VnScrollFrame& grid() const { return *shown<VnScrollFrame>(); }
    /// Kind 0 is the cell that empties a slot.
    VnScrollFrameItem* cell(int kind) const { return grid().getItemByID(unit(kind).unitId); }
    // The unit needs a cell in the present grid; a base that was taken out of the list, for
    // example, has none.
    bool hasMark(int kind, std::string_view mark) const { return gui::find(cell(kind), mark)->isVisible(); }
    bool canPress(std::string_view button) const { return widgetInSight(button)->isTouchEnabled(); }

    void tapUnit(int kind)
    {
        wait(0.2f);
        tap(*cell(kind));
    }
    // Held for 0.8 seconds so that it counts as a long press, which opens the detail, and not as a
    // tap, which chooses the unit.
    void holdUnit(int kind) { hold(cell(kind)->toWorld(cell(kind)->size().centre()), 0.8f); }
    void holdWidget(std::string_view name, int index = 0)
    {
        const Widget* widget = widgetInSight(name, index);
        hold(widget->toWorld(widget->localBounds().centre()), 1.1f);
    }
    void tapMenu(std::string_view button) { tap(*widgetInSight(button)); }
};

TEST(UnitBaseJourney, AnEditedDeckIsTheSameAfterARestart)
{
    const test::TemporaryDirectory data;
    // These three use up the limit of 30, and are stronger than any four that fit.
    const std::vector<int> picked = {kOmbry, kAurelia, kNovice, 0};
    test::inFreshProcess([&] {
        UnitGame game({.dataDirectory = data.path()});
        // The first three fill every deck, which leaves Tamsin and Ombry to be chosen from.
        game.ownOnly({kAurelia, kNovice, kCorvin, kTamsin, kOmbry}, 3);
        game.open(Status::DeckEdit);
        // All the changes are made to the second deck. The first stays as it was and serves as the
        // comparison after the restart.
        game.tapWidget("rightButton");
        game.wait(0.6f);
        EXPECT_EQ(game.textOf("deckValueLabel"), "2");
        game.screenshot("units/deck");
        // Index 1 is the second slot, where Novice stands; the choices that follow are about her
        // place.
        game.tapWidget("Panel_7", 1);
        ASSERT_TRUE(game.reaches(Status::DeckMemberList));

        EXPECT_TRUE(game.hasMark(kOmbry, "unitCostover"));
        // The two are refused for different reasons: Ombry would cost too much, and Aurelia is in
        // the deck already.
        for (const int refused : {kOmbry, kAurelia}) {
            game.tapUnit(refused);
            EXPECT_FALSE(game.canPress("changeButton")) << refused;
        }
        game.tapUnit(kTamsin);
        // Tamsin would take Novice's place and the other members stay, so the change of the total
        // is the difference between these two.
        const int gain = game.unit(kTamsin).vital - game.unit(kNovice).vital;
        EXPECT_EQ(game.textOf("totalHPGapLabel_b"), "=" + std::to_string(gain));
        EXPECT_EQ(game.textOf("unitRemoveLabel"), message("UNIT_LIST_REMOVE"))
            << "the cell that empties the slot says so";
        game.screenshot("units/member_choice");
        game.tapWidget("changeButton");
        game.wait(1.2f);
        EXPECT_EQ(game.members(2), (std::vector{kAurelia, kTamsin, kCorvin, 0}));
        game.tapUnit(0);
        game.wait(1.2f);
        EXPECT_EQ(game.members(2), (std::vector{kAurelia, 0, kCorvin, 0}));
        // The slot is empty now, so the cell that empties it is gone as well.
        EXPECT_FALSE(game.cell(0));
        // A missing picture and a disabled one both count as an empty panel.
        const Widget* leaver = game.widgetInSight("baseUnitImagePanel")->widgetByTag(999990);
        EXPECT_FALSE(leaver && leaver->isEnabled()) << "the panel no longer shows the unit that left the slot";
        EXPECT_TRUE(game.shows(message("UNIT_LIST_EMPTY_SLOT")));
        game.screenshot("units/member_choice_empty");

        game.tapWidget("backButton");
        ASSERT_TRUE(game.reaches(Status::DeckEdit));
        game.tapWidget("deckAutoButton");
        game.awaitAnswers();
        EXPECT_EQ(game.members(2), picked);
        game.screenshot("units/deck_auto");
        game.tapWidget("backButton");
        ASSERT_TRUE(game.reaches(Status::Home));
    });
    test::inFreshProcess([&] {
        UnitGame game({.dataDirectory = data.path()});
        game.open(Status::DeckEdit);
        // The first deck must have kept its members although the second was edited.
        EXPECT_EQ(game.members(1), (std::vector{kAurelia, kNovice, kCorvin, 0}));
        EXPECT_EQ(game.members(2), picked);
        // Looking at and editing the second deck must not have made it the active one; this reads
        // the server's own record.
        game.edit([](server::Context& context) { EXPECT_EQ(context.player().activeDeck, 1); });
    });
}

TEST(UnitBaseJourney, TheDetailSwipesAlongTheListAndMarksAFavourite)
{
    UnitGame game;
    game.ownOnly({kSquire, kNovice, kCorvin, kOmbry});
    // Index 2 is Corvin, the third kind given above. The experience gives him a bar that is not
    // empty, so it can be told apart from Ombry's, which stands at 0.
    game.edit([](server::Context& context) { server::addUnitExp(context.world(), context.player().units[2], 1000); });
    game.open(Status::DeckEdit);
    game.tapMenu("btn_unit_list");
    ASSERT_TRUE(game.reaches(Status::UnitList));
    game.holdUnit(kOmbry);
    ASSERT_TRUE(game.reaches(Status::DetailFromUnitList));
    // The bar is looked up at each call, since a swipe puts another unit's detail in place.
    const auto experience = [&] { return dynamic_cast<gui::LoadingBar*>(game.widgetInSight("expBar"))->percent(); };
    // Returns the name shown after the slide has settled, so that one expectation covers the whole
    // gesture.
    const auto swipe = [&](float from, float to, float seconds) {
        game.drag({from, 760}, {to, 760}, seconds);
        game.wait(0.6f);
        return game.textOf("unitNameLabel");
    };
    // Ombry is the first in the list, so there is nothing to swipe back to.
    EXPECT_FALSE(game.widgetInSight("swipeButtonLeft"));
    EXPECT_EQ(experience(), 0);

    // In one second, 300 across springs back and 400 turns the page. The flick further down covers
    // just 100, but within 0.05 seconds, and turns it as well.
    EXPECT_EQ(swipe(600, 300, 1), game.unit(kOmbry).name) << "a slow, short drag springs back";
    EXPECT_EQ(swipe(600, 200, 1), game.unit(kCorvin).name);
    EXPECT_GT(experience(), 0);
    game.screenshot("units/detail");

    game.tapWidget("favoriteButton");
    game.awaitAnswers();
    EXPECT_TRUE(game.shows(message("GAME_MESS_0162")));
    game.tapWidget("yesButton");
    EXPECT_EQ(swipe(300, 400, 0.05f), game.unit(kOmbry).name) << "a flick is enough";
    // The favourite is Corvin, so the button must not carry over to Ombry, and it has to be there
    // again after the return.
    EXPECT_FALSE(game.widgetInSight("favoriteDeleteButton"));
    game.tapWidget("swipeButtonRight");
    // A single step leaves the slide still running, and the back button stays locked until it has
    // ended.
    game.step();
    EXPECT_FALSE(game.canPress("backButton"));
    game.wait(0.6f);
    EXPECT_TRUE(game.widgetInSight("favoriteDeleteButton"));

    game.tap({360, 760});
    EXPECT_FALSE(game.widgetInSight("detailLayer"));
    game.tapWidget("backButton");
    ASSERT_TRUE(game.reaches(Status::UnitList));
    // The list has to know of the favourite that was set in the detail.
    EXPECT_TRUE(game.hasMark(kCorvin, "unitFavorite"));
}

TEST(UnitBaseJourney, TheDetailPutsAUnitIntoTheDeckOnlyWhenItFits)
{
    UnitGame game;
    // Squire, Aurelia and Tamsin are the members, and Squire leads. That leaves Corvin, who fits,
    // and Ombry, who does not.
    game.ownOnly({kSquire, kAurelia, kTamsin, kCorvin, kOmbry}, 3);
    game.open(Status::DeckEdit);
    game.tapWidget("Panel_7", 0);
    ASSERT_TRUE(game.reaches(Status::DeckMemberList));
    EXPECT_FALSE(game.cell(0)) << "the leader's slot cannot be emptied";
    game.holdUnit(kOmbry);
    ASSERT_TRUE(game.reaches(Status::DetailFromMemberList));
    EXPECT_FALSE(game.canPress("changeButton"));
    // The swipes go along the list, first to a member and then to Corvin, so one visit to the
    // detail meets both refusals and the unit that may join.
    game.tapWidget("swipeButtonRight");
    game.wait(0.6f);
    EXPECT_FALSE(game.canPress("changeButton")) << "she is a member already";
    game.tapWidget("swipeButtonRight");
    game.wait(0.6f);
    game.tapWidget("changeButton");
    ASSERT_TRUE(game.reaches(Status::DeckMemberList));
    // Corvin takes the slot that was tapped, the leader's, and the others keep their places.
    EXPECT_EQ(game.members(1), (std::vector{kCorvin, kAurelia, kTamsin, 0}));
    EXPECT_TRUE(game.canPress("sortButton"));
}

TEST(UnitBaseJourney, TheDetailShowsUnitsThatThePlayerDoesNotOwn)
{
    UnitGame game;
    game.open(Status::Home);
    const Unit corvin = VnDigUnitEntity::getUnitMasterFromId(kCorvin);
    VnFriendEntity::Friend other;
    // Level 12 and 345 hit points belong to this friend's unit alone, so the figures on the screen
    // tell whether they come from him or from the master data.
    other.user.uid = 77;
    other.unit.masterId = kCorvin;
    other.unit.level = 12;
    other.unit.vital = 345;
    game.entity<VnFriendEntity>().friends = {other};
    game.user().otherPlayer = other;
    // The middle entry holds no unit and stands for one that has not been found.
    game.entity<VnCollectionEntity>().units.entries = {{1, kTamsin, 1}, {2, 0, 0}, {3, kCorvin, 1}};
    game.selections().selectFriendId = other.user.uid;
    game.selections().selectDetailUnitMasterId = kCorvin;

    // A friend and a mail show the unit as the other player has it. The shop and the book know
    // just the kind, and so show level 1 with its lowest hit points.
    const struct {
        Status status;
        int level;
        int vital;
    } cases[] = {{Status::DetailFromFriendList, 12, 345},
                 {Status::DetailFromMail, 12, 345},
                 {Status::DetailFromShop, 1, corvin.vitMin},
                 {Status::DetailFromBook, 1, corvin.vitMin}};
    for (const auto& [status, level, vital] : cases) {
        SCOPED_TRACE(static_cast<int>(status));
        game.open(status);
        EXPECT_EQ(game.textOf("unitNameLabel"), corvin.name);
        EXPECT_EQ(game.textOf("levelValueLabel"), formatText("%d/%d", level, corvin.lvMax));
        EXPECT_EQ(game.textOf("hpValueLabel"), std::to_string(vital));
        // None of these units belongs to the player, so none can be marked as a favourite.
        EXPECT_FALSE(game.widgetInSight("favoriteButton"));
    }
    // In the book, a swipe passes over what has not been found.
    game.tapWidget("swipeButtonLeft");
    game.wait(0.6f);
    EXPECT_EQ(game.textOf("unitNameLabel"), VnDigUnitEntity::getUnitMasterFromId(kTamsin).name);
    EXPECT_FALSE(game.widgetInSight("swipeButtonLeft"));
}

/// Where a label's text is drawn, in the screen's space.
engine::Rect textPlace(const gui::Label& label)
{
    const engine::Rect box = label.localBounds();
    const float width = label.textSize().width;
    const float left = box.x + (label.look().horizontal == gui::Align::Start ? 0
                                : label.look().horizontal == gui::Align::End ? box.width - width
                                                                             : (box.width - width) / 2);
    const engine::Point low = label.toWorld(engine::Point{left, box.y});
    const engine::Point high = label.toWorld(engine::Point{left + width, box.y + box.height});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

TEST(UnitBaseJourney, TheDetailKeepsEveryJobAndLevelClearOfItsNeighbours)
{
    UnitGame game;
    // A unit of each job; the last one level short of the highest level, where the most experience is still needed.
    game.ownOnly({kTamsin, kOdo, kBruna});
    // Added after ownOnly, which removes all units and gives the new ones level 3.
    game.edit([](server::Context& context) { server::addUnit(context, kOmbry, 59); });
    game.open(Status::Home);
    constexpr float kMargin = 24;
    for (const int kind : {kTamsin, kOdo, kBruna, kOmbry}) {
        SCOPED_TRACE(kind);
        game.selections().selectDetailUnitId = game.unit(kind).unitId;
        game.open(Status::DetailFromUnitList);
        std::vector<const gui::Label*> labels;
        // A std::function, because the lambda has to call itself for the children. Empty labels
        // are left out, as they have no text that could touch another.
        const std::function<void(const engine::Node&)> gather = [&](const engine::Node& node) {
            for (const auto& child : node.children()) {
                if (const auto* label = dynamic_cast<const gui::Label*>(child.get()); label && !label->text().empty())
                    labels.push_back(label);
                gather(*child);
            }
        };
        gather(*game.widgetInSight("statusPanel"));
        // Without enough labels the loops below would pass while comparing next to nothing.
        ASSERT_GE(labels.size(), 16u);
        EXPECT_EQ(game.textOf("typevalueLabel"), VnDigUnitMasterEntity::getAttrString(game.unit(kind).attr));

        for (const gui::Label* label : labels) {
            // A new label with the same text and size but no box shows the width that the text
            // would like to have; the one on the screen may have been shrunk to fit.
            const float natural = engine::make<gui::Label>(label->text(), label->fontSize())->textSize().width;
            EXPECT_LE(natural, label->size().width) << label->text() << " has to shrink";
            for (const gui::Label* other : labels) {
                const engine::Rect one = textPlace(*label);
                const engine::Rect two = textPlace(*other);
                // Two boxes share a row when their heights overlap; boxes that merely touch do
                // not.
                const bool sameRow = one.y < two.y + two.height && two.y < one.y + one.height;
                // Pairs are measured from the left one, so the turn in which the other lies
                // further left is passed over.
                if (label == other || !sameRow || one.x > two.x)
                    continue;
                // A caption may sit close to its own figure; the next column's words keep two margins away.
                const float room = label->parent() == other->parent() ? kMargin : 2 * kMargin;
                EXPECT_GE(two.x - (one.x + one.width), room) << label->text() << " crowds " << other->text();
            }
        }
    }
    game.screenshot("units/detail_longest");
    game.tap({360, 760});
    EXPECT_FALSE(game.widgetInSight("detailLayer"));
    game.screenshot("units/detail_closed");
}

TEST(UnitBaseJourney, BeforeADigTheDetailSwipesOnToThePartner)
{
    UnitGame game;
    game.ownOnly({kSquire, kNovice});
    game.enterDigStart();
    game.choosePartner();
    // Index 1 is the second member, Novice, so one swipe from there goes past the last of the
    // player's own units.
    game.holdWidget("Panel_7", 1);
    ASSERT_TRUE(game.reachesLayer(LayerId::DetailFromReadyToStart));
    EXPECT_EQ(game.textOf("unitNameLabel"), game.unit(kNovice).name);
    game.tapWidget("swipeButtonRight");
    game.wait(0.6f);
    // The partner is the last entry of the deck's units, which is also why there is no button to
    // go further.
    EXPECT_EQ(game.textOf("hpValueLabel"),
              std::to_string(game.entity<VnDigDeckEntity>().getDeck(1).units.back().vital));
    EXPECT_FALSE(game.widgetInSight("swipeButtonRight"));
    game.pressBack();
    EXPECT_TRUE(game.reachesLayer(LayerId::ReadyToStart));
}

TEST(UnitBaseJourney, TheDetailAfterAClassUpGlittersAndForgetsTheBase)
{
    UnitGame game;
    game.open(Status::Home);
    // The same unit is both the base and the one shown, as after a class-up. Leaving the detail
    // has to clear the base, or the list would open with it still chosen.
    game.selections().selectBaseUnitId = game.selections().selectDetailUnitId = game.unit(kOmbry).unitId;
    game.open(Status::DetailAfterClassUp);
    game.wait(2);
    EXPECT_TRUE(game.screen().childByTag<VnArmature>(80000));
    game.screenshot("units/detail_after_class_up");
    game.tapWidget("backButton");
    ASSERT_TRUE(game.reaches(Status::ClassUpBaseList));
    EXPECT_TRUE(game.selections().selectBaseUnitId.empty());
}

TEST(UnitBaseJourney, ARareUnitIsSoldAfterTwoQuestionsForThePriceShown)
{
    UnitGame game;
    game.ownOnly({kSquire, kNovice, kCorvin, kSneak, kBarrowBoy});
    game.open(Status::DeckEdit);
    game.tapMenu("btn_unit_sale");
    ASSERT_TRUE(game.reaches(Status::UnitSale));
    EXPECT_FALSE(game.canPress("okButton"));
    // Squire is a deck's member and is refused, and Barrow Boy is tapped twice and so taken back.
    // Sneak and Corvin remain, which makes the 2 expected below.
    for (const int kind : {kSquire, kBarrowBoy, kSneak, kCorvin, kBarrowBoy})
        game.tapUnit(kind);
    EXPECT_EQ(game.textOf("selectUnitValueLabel"), "2");
    // Price and coins are read before the sale, because the totals go back to 0 with it.
    const int price = std::stoi(game.textOf("totalCoinValueLabel"));
    const int coins = game.user().getCoin();
    game.screenshot("units/sale");

    game.tapWidget("okButton");
    EXPECT_EQ(game.textOf("unitMessageLabel"), message("GAME_MESS_0051"));
    // The first question shows one of the two chosen units; the second names the price of both.
    EXPECT_EQ(game.grid().getItemCount(), 1);
    game.tapWidget("yesButton");
    game.wait(0.2f);
    EXPECT_EQ(game.textOf("unitMessageLabel"), message("GAME_MESS_0052", price));
    game.screenshot("units/sale_question");
    game.tapWidget("yesButton");
    game.awaitAnswers();

    EXPECT_EQ(game.user().getCoin(), coins + price);
    // Five units less the two that were sold.
    EXPECT_EQ(game.grid().getItemCount(), 3);
    EXPECT_FALSE(game.canPress("okButton"));
    EXPECT_EQ(game.textOf("selectUnitValueLabel"), "0") << "the totals go with the sold units";
    EXPECT_EQ(game.textOf("totalCoinValueLabel"), "0");
    game.wait(1.1f);
    EXPECT_TRUE(game.canPress("homeButton"));
}

TEST(UnitBaseJourney, MaterialsArePreviewedAndComposedFromTheList)
{
    UnitGame game;
    // Squire and Novice form the decks. Squire may be the base all the same, while Novice may not
    // be used up as a material.
    game.ownOnly({kSquire, kNovice, kTamsin, kOdo, kBruna, kSneak, kBarrowBoy, kSergeant});
    game.open(Status::DeckEdit);
    game.tapMenu("btn_unit_composition");
    ASSERT_TRUE(game.reaches(Status::CompositionBaseList));
    EXPECT_FALSE(game.canPress("baseButton"));
    game.tapUnit(kSquire);
    game.screenshot("units/composition_base");
    game.tapWidget("baseButton");
    // The base leaves the list, so that it cannot be chosen as its own material.
    EXPECT_FALSE(game.cell(kSquire));
    EXPECT_FALSE(game.canPress("LvUpButton"));

    // Neither a deck's member nor a sixth material is taken.
    const auto chooseAll = [&game] {
        // Novice is refused as a member, the next five fill the places, and Bruna comes last as
        // the one too many.
        for (const int kind : {kNovice, kTamsin, kOdo, kSneak, kBarrowBoy, kSergeant, kBruna})
            game.tapUnit(kind);
    };
    // Chosen, cleared and chosen again, so that the second round also shows that the clearing
    // freed all five places.
    chooseAll();
    game.tapWidget("clearButton");
    EXPECT_FALSE(game.canPress("okButton"));
    chooseAll();
    EXPECT_TRUE(game.canPress("okButton")) << "materials chosen after a clear can be looked over";
    EXPECT_EQ(game.selections().materialUnitMasterIds, (std::array{kTamsin, kOdo, kSneak, kBarrowBoy, kSergeant}));
    EXPECT_TRUE(game.hasMark(kBruna, "unitHold"));
    game.screenshot("units/materials");
    // Taking Odo back frees a place, so Bruna can be chosen again and loses her mark.
    game.tapUnit(kOdo);
    EXPECT_FALSE(game.hasMark(kBruna, "unitHold"));
    // Read with the four materials that are left, for these are the ones that are composed.
    const int cost = std::stoi(game.textOf("needCoinValueLabel"));
    const int experience = std::stoi(game.textOf("getExpValueLabel"));
    const int coins = game.user().getCoin();

    game.tapWidget("LvUpButton");
    EXPECT_EQ(game.textOf("unitMessageLabel"), message("GAME_MESS_0053"));
    game.screenshot("units/materials_question");
    game.tapWidget("yesButton");
    ASSERT_TRUE(game.reaches(Status::CompositionEffect));
    const VnDigUnitEntity::UnitSynth& result = game.entity<VnDigUnitEntity>().synth;
    // The conversion to int cuts off the fraction: 333 points with a bonus of 1.5 would give 499.
    EXPECT_EQ(result.addExp, static_cast<int>(static_cast<float>(experience) * result.bonus));
    EXPECT_EQ(game.user().getCoin(), coins - cost);
}

TEST(UnitBaseJourney, AModePanelShowsAnEmptyUnitUntilAUnitIsChosen)
{
    UnitGame game;
    game.ownOnly({kSquire, kNovice, kTamsin});
    const std::pair<Status, std::string_view> modes[] = {{Status::UnitList, "list"},
                                                         {Status::CompositionBaseList, "composition_base"},
                                                         {Status::UnitSale, "sale"},
                                                         {Status::ClassUpBaseList, "class_up"}};
    for (const auto& [status, name] : modes) {
        SCOPED_TRACE(name);
        game.open(status);
        game.screenshot(std::string("units/unchosen_") + std::string(name));
        // Tamsin was tapped in the mode before, so a panel that kept her would fail here.
        EXPECT_EQ(game.textOf("statusPanel/nameLabel"), "");
        EXPECT_EQ(game.textOf("statusPanel/LvValueLabel"), "0");
        game.tapUnit(kTamsin);
        EXPECT_EQ(game.textOf("statusPanel/nameLabel"), game.unit(kTamsin).name);
    }
}

TEST(UnitBaseJourney, MaterialsWithoutABaseStartAtTheChoiceOfTheBase)
{
    UnitGame game;
    game.ownOnly({kSquire, kNovice, kTamsin});
    // Cleared and saved, so that neither the selection in memory nor the stored one names a base.
    game.selections().selectBaseUnitId.clear();
    game.selections().save();
    game.open(Status::CompositionMaterialList);
    game.tapUnit(kSquire);
    EXPECT_TRUE(game.canPress("baseButton")) << "a base can be chosen";
}

TEST(UnitBaseJourney, MaterialsChosenAnewForTheSameBaseShowItsValues)
{
    UnitGame game;
    game.ownOnly({kSquire, kNovice, kTamsin});
    game.open(Status::Home);
    const Unit base = game.unit(kTamsin);
    game.selections().selectBaseUnitId = base.unitId;
    game.selections().save();
    // As the composition's effect leaves it: the list opens at the choice of materials.
    game.open(Status::CompositionMaterialList);
    EXPECT_EQ(game.textOf("levelUpMaterialPanel/LvValueLabel"), std::to_string(base.level));
    EXPECT_EQ(game.textOf("levelUpMaterialPanel/HPValueLabel"), std::to_string(base.vital));
    EXPECT_EQ(game.textOf("levelUpMaterialPanel/attackValueLabel"), std::to_string(base.attack));
}

TEST(UnitBaseJourney, ChoicesThatAreNoLongerSpareAreDropped)
{
    UnitGame game;
    game.ownOnly({kSquire, kNovice, kTamsin, kSneak, kBarrowBoy});
    // Index 2 is Tamsin. Being a favourite keeps her from being sold or used up, and without coins
    // no composition can be paid.
    game.edit([](server::Context& context) {
        context.player().units[2].favorite = true;
        context.player().coins = 0;
    });
    game.open(Status::Home);
    // A deck's member, a favourite, an id that no unit has, and two spare units. Just the last two
    // may remain.
    for (const VnID& id : {game.unit(kSquire).unitId, game.unit(kTamsin).unitId, VnID("gone"), game.unit(kSneak).unitId,
                           game.unit(kBarrowBoy).unitId}) {
        game.selections().setSellUnit(id);
        game.selections().setMaterialUnit(id, 0);
    }
    game.selections().save();
    game.open(Status::UnitSale);
    EXPECT_EQ(game.selections().sellUnits, (std::vector{game.unit(kSneak).unitId, game.unit(kBarrowBoy).unitId}));

    game.open(Status::CompositionBaseList);
    game.tapUnit(kSneak);
    game.tapWidget("baseButton");
    // Sneak has become the base and so leaves the materials; Barrow Boy moves up into the first
    // place.
    EXPECT_EQ(game.selections().getMaterialUnitValue(), 1);
    EXPECT_EQ(game.selections().materialUnits[0], game.unit(kBarrowBoy).unitId);
    EXPECT_FALSE(game.canPress("LvUpButton")) << "there are no coins";

    // The back key steps to the choice of the base, and then leaves.
    game.pressBack();
    EXPECT_TRUE(game.widgetInSight("baseButton"));
    game.pressBack();
    EXPECT_TRUE(game.reaches(Status::DeckEdit));
}

TEST(UnitBaseJourney, ARebuiltGridNumbersEveryChoiceAndHoldsOnlyTheMaterials)
{
    UnitGame game;
    // These are 25 units, so that there are cells beyond the first 20 for the later part of the
    // test. The lookup by kind finds the first unit of each.
    game.ownOnly({kSquire,   kNovice, kTamsin, kSneak,  kBarrowBoy, kSergeant, kOdo,       kBruna,     kCorvin,
                  kSquire,   kSquire, kNovice, kNovice, kSneak,     kSneak,    kBarrowBoy, kBarrowBoy, kSergeant,
                  kSergeant, kOdo,    kOdo,    kBruna,  kBruna,     kTamsin,   kTamsin});
    // The first value tells whether the cell is held, the second whether it shows the number of
    // the choice.
    const auto marks = [&](const VnID& id) {
        const VnScrollFrameItem* cell = game.grid().getItemByID(id);
        return std::pair(gui::find(cell, "unitHold")->isVisible(), gui::find(cell, "unitHoldValueLabel")->isVisible());
    };
    const auto rebuild = [&] {
        // The sort button is locked while the grid fills, so the wait comes before the tap as well
        // as after it.
        game.wait(0.4f);
        game.tapWidget("sortButton");
        game.wait(0.4f);
    };

    // A unit chosen for sale is held at the tap; the rebuilt grid shows only the number of the choice.
    game.open(Status::UnitSale);
    game.tapUnit(kTamsin);
    EXPECT_EQ(marks(game.unit(kTamsin).unitId), std::pair(true, true));
    rebuild();
    EXPECT_EQ(marks(game.unit(kTamsin).unitId), std::pair(false, true));

    // A material is held and numbered however late its cell arrives.
    game.open(Status::CompositionBaseList);
    game.wait(0.4f);
    // A copy of the id, since sorting replaces the cells.
    const VnID late = game.grid().getItems().back()->id;
    game.tapUnit(kTamsin);
    game.tapWidget("baseButton");
    // Set in the selection directly and not by a tap, so the marks can come from nothing but the
    // rebuilt cell.
    game.selections().setMaterialUnit(late, 0);
    rebuild();
    const auto& cells = game.grid().getItems();
    // Sorting may move the unit, and the check is worth something just as long as its cell is not
    // among the first 20.
    ASSERT_GE(std::ranges::find(cells, late, &VnScrollFrameItem::id) - cells.begin(), 20);
    EXPECT_EQ(marks(late), std::pair(true, true));
}

TEST(UnitBaseJourney, TheGridFillsInBatchesAndStartsOverWhenSorted)
{
    UnitGame game;
    game.open(Status::UnitList);
    const auto count = std::ssize(game.entity<VnDigUnitEntity>().getUnitList());
    // On opening, the grid has all its cells at once; the batches are seen after the sort below.
    ASSERT_EQ(game.grid().getItemCount(), count);
    game.tapUnit(kOmbry);
    game.screenshot("units/list");

    // The drag starts and ends on the grid's cells, and the panel must still show Ombry
    // afterwards.
    game.drag({360, 300}, {360, 600});
    game.wait(2);
    EXPECT_EQ(game.textOf("nameLabel"), game.unit(kOmbry).name) << "a scroll is no tap";

    game.tapWidget("sortButton");
    EXPECT_EQ(game.textOf("sortValueLabel"), message("GAME_WORD_UNIT_LV"));
    // Checked right after the tap, with no wait between, while the cells are still arriving; the
    // button must not start another rebuild until they are all there.
    EXPECT_LT(game.grid().getItemCount(), count);
    EXPECT_FALSE(game.canPress("sortButton"));
    game.wait(0.4f);
    EXPECT_EQ(game.grid().getItemCount(), count);
    EXPECT_TRUE(game.canPress("sortButton"));
}

TEST(UnitBaseJourney, TheMenuStripLeadsToTheClassUpListWhichWarnsOfADearDeck)
{
    UnitGame game;
    // Ombry and Aurelia with Novice use up the limit exactly, so with the dearer Corvin in her
    // place the deck goes over it.
    game.ownOnly({kOmbry, kAurelia, kCorvin}, 3);
    game.open(Status::DeckEdit);
    // A drag of 80 springs back, and the next one of 120 moves the strip on by a button.
    game.drag({500, 235}, {420, 235}, 1);
    game.wait(0.6f);
    EXPECT_FALSE(game.widgetInSight("menuRightButton")) << "less than half a button springs back";
    game.drag({500, 235}, {380, 235}, 1);
    game.wait(0.6f);
    game.tapWidget("menuLeftButton");
    game.wait(0.6f);
    EXPECT_FALSE(game.widgetInSight("menuLeftButton"));
    game.tapMenu("btn_unit_class_up");
    ASSERT_TRUE(game.reaches(Status::ClassUpBaseList));
    EXPECT_TRUE(game.shows(message("GAME_MESS_0055")));
    game.tapWidget("yesButton");
    ASSERT_TRUE(game.reaches(Status::DeckEdit));
    // The total tells the cost against the limit, and is not coloured for it.
    game.screenshot("units/deck_over_cost");
    const Widget* cost = game.widgetInSight("totalCostValueLabel");
    EXPECT_EQ(cost->color(), engine::kWhite) << game.textOf("totalCostValueLabel");
}

TEST(UnitBaseJourney, OnlyAUnitWhoseRecipeIsMetCanBeChosenForAClassUp)
{
    UnitGame game;
    game.ownOnly({kSquire, kNovice, kTamsin, kOmbry});
    // Index 2 is Tamsin, who gets experience enough to meet the recipe, while Ombry stays at level
    // 3 and is refused.
    game.edit(
        [](server::Context& context) { server::addUnitExp(context.world(), context.player().units[2], 9999999); });
    game.open(Status::ClassUpBaseList);
    game.tapUnit(kOmbry);
    EXPECT_FALSE(game.canPress("baseButton"));
    game.tapUnit(kTamsin);
    game.screenshot("units/class_up");
    // The unit's picture is held however far the finger wanders on it.
    const Widget* held = game.widgetInSight("baseUnitImagePanel");
    const engine::Point picture = held->toWorld(held->localBounds().centre());
    // The finger ends 100 away from where it began, 60 across and 80 down, and this still has to
    // count as a hold.
    game.drag(picture, picture + engine::Point{60, 80}, 1.1f);
    ASSERT_TRUE(game.reaches(Status::DetailFromClassUpList));
    game.tapWidget("backButton");
    ASSERT_TRUE(game.reaches(Status::ClassUpBaseList));
    // Tamsin is still the chosen base after the visit to her detail, so the button can be pressed
    // without another tap.
    game.tapWidget("baseButton");
    EXPECT_TRUE(game.reaches(Status::ClassUpWithBase));
}

TEST(UnitBaseJourney, TheCompulsoryTutorialLeadsThroughAChangeOfMember)
{
    UnitGame game;
    // Tamsin and Squire are the members, so the tutorial's change puts Bruna in Squire's place.
    game.ownOnly({kTamsin, kSquire, kOdo, kBruna, kSneak});
    // The tutorial is set back before the dig is entered, so that the screens find this step still
    // open.
    game.rewindTutorial(14);
    game.enterDigStart(1, 3, LayerId::ReadyToStart);
    game.tapWidget("Panel_7", 1);
    ASSERT_TRUE(game.reachesLayer(LayerId::UnitList));
    game.readBalloon();
    game.wait(0.3f);
    game.screenshot("units/tutorial");
    // Neither the cell that empties the slot nor Sneak brings up the next balloon; Bruna is the
    // unit that does.
    for (const int kind : {0, kSneak})
        game.tapUnit(kind);
    EXPECT_FALSE(game.widgetInSight("tutorialPanel"));

    game.tapUnit(kBruna);
    // Choosing Bruna is not enough: the change stays locked until the balloon has been read.
    EXPECT_FALSE(game.canPress("changeButton"));
    game.readBalloon();
    // Odo does not take over the choice, since it is Bruna who joins the deck below.
    game.tapUnit(kOdo);
    game.tapWidget("changeButton");
    // The way back is locked until the balloon after the change is read.
    EXPECT_FALSE(game.canPress("backButton"));
    game.readBalloon();
    EXPECT_EQ(game.members(1), (std::vector{kTamsin, kBruna, 0, 0}));
    // Another recruit still draws the eye to the totals, and does not make the change possible.
    game.tapUnit(kOdo);
    EXPECT_TRUE(game.widgetInSight("totalPanel/tutoFlame"));
    EXPECT_FALSE(game.canPress("changeButton"));
    game.tapWidget("backButton");
    ASSERT_TRUE(game.reachesLayer(LayerId::ReadyToStart));
    game.readBalloon();
    EXPECT_TRUE(game.canPress("startButton"));
}

TEST(UnitBaseJourney, ThePartyScreenExplainsCompositionOnce)
{
    UnitGame game;
    game.edit([](server::Context& context) {
        // Makes the player one who has not been told yet; the screen would otherwise open without
        // its balloon.
        context.player().finishedTutorials.erase(VnTutorialEntity::getTutorialIndex(24));
    });
    game.open(Status::DeckEdit);
    EXPECT_FALSE(game.canPress("backButton"));
    game.readBalloon();
    EXPECT_TRUE(game.canPress("backButton"));

    game.holdWidget("Panel_7");
    ASSERT_TRUE(game.reaches(Status::DetailFromDeckEdit));
    game.pressBack();
    ASSERT_TRUE(game.reaches(Status::DeckEdit));
    // Coming back from the detail builds the party screen anew, and the explanation must not be
    // given a second time.
    EXPECT_FALSE(game.widgetInSight("tutorialPanel"));
}

} // namespace
} // namespace velorn
