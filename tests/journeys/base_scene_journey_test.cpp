/*
 * Switches the hub from screen to screen in a running game and checks what each switch asks of the
 * server, which bars stay in sight and which shortcut is stored. Most tests go through switchTo,
 * which forgets earlier requests, starts the switch, waits for the target status and hands back
 * the paths sent meanwhile. The cases of a table share one game, so each begins on the screen that
 * the case before it left.
 */
#include "driver/base_game.h"
#include "driver/effect_ear.h"
#include "game/entity/collection/vn_collection_entity.h"
#include "game/ui/hub/vn_base_transition_layer.h"

namespace velorn {
namespace {

using Status = kVnBaseStatus;
using Stale = NeedUpdateKind;
using Paths = std::vector<std::string>;
using test::BaseGame;

/// Sends nothing of its own, so that a switch can be watched alone.
struct BlankScreen : VnHubLayer {
    void backButtonEvent(Widget* /*sender*/, gui::Event /*event*/) override {}
};

void startSwitch(Status status)
{
    // Only asks for the change. The caller has to run the frames that carry it out, through
    // reaches() or step().
    BaseGame::mainLayer().changeLayer(status, *createWithView<BlankScreen>(&BaseGame::view()));
}

Paths switchTo(BaseGame& game, Status status)
{
    // Forgets what was sent earlier, so that the answer holds the requests of this switch alone.
    game.takeRequests();
    startSwitch(status);
    // An ASSERT cannot stand here, because it returns without a value. A switch that fails is
    // recorded and its requests are still compared.
    EXPECT_TRUE(game.reaches(status));
    return game.takeRequests();
}

TEST(BaseJourney, ASwitchFetchesTheListsThatAreStale)
{
    struct Case {
        Status status;
        std::vector<Stale> stale;
        Paths requests;
        std::vector<Stale> staleAfterwards;
    };
    // The order of the rows matters. Options expects "user/data" because the row before it leaves
    // the game on ClassUpEffect. A list that is stale but not needed by the screen stays marked,
    // as UnitList does under DeckMemberList.
    const Case cases[] = {
        {Status::GachaMenu, {}, {"gacha/list", "item/list"}, {}},
        {Status::GachaMenu, {Stale::UnitList}, {"gacha/list", "item/list", "unit/list"}, {}},
        {Status::DeckMemberList, {Stale::UnitList}, {}, {Stale::UnitList}},
        {Status::DeckEdit, {Stale::DeckList, Stale::ActiveDeck}, {"deck/active", "deck/list"}, {}},
        {Status::ClassUpBaseList, {}, {"classup/list"}, {}},
        {Status::ClassUpEffect, {}, {}, {}},
        // Because of the screen that is left.
        {Status::Options, {}, {"user/data"}, {}},
        {Status::BookByType, {Stale::UnitList}, {"collection/list"}, {Stale::UnitList}},
    };

    BaseGame game;
    game.enter();
    VnFllowEntity& selections = game.selections();
    selections.selectCollectionType = static_cast<int>(VnCollectionEntity::COLLECTION_TYPE::Unit);
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.status));
        // Clears marks that the row before may have left. Without this, the UnitList still stale
        // after DeckMemberList would carry over into DeckEdit.
        selections.needUpdate = {};
        for (const Stale list : each.stale)
            selections.setNeedUpdate(list);
        EXPECT_EQ(switchTo(game, each.status), each.requests);

        std::vector<Stale> left;
        // Looks the marks up in the order of the row, so that the result can be compared with
        // staleAfterwards as it is.
        for (const Stale list : each.stale) {
            if (selections.needsUpdate(list))
                left.push_back(list);
        }
        EXPECT_EQ(left, each.staleAfterwards);
    }
}

TEST(BaseJourney, AScreenTakesThePlaceOfTheBarsThatItCovers)
{
    struct Case {
        Status status;
        bool showsShortcuts;
        bool showsStatus;
    };
    BaseGame game;
    game.enter();
    // On the home screen the button is in sight but takes no touch. On the other screens the tests
    // use it to go home.
    EXPECT_FALSE(game.widgetInSight("homeButton")->isTouchEnabled());
    // Options has to come last, since the tap after the loop needs a screen that shows the home
    // button.
    for (const Case& each : {Case{Status::DetailFromHome, false, false}, Case{Status::CompositionEffect, false, true},
                             Case{Status::Options, true, true}}) {
        switchTo(game, each.status);
        EXPECT_EQ(game.widgetInSight("shortcutShopButton") != nullptr, each.showsShortcuts);
        EXPECT_EQ(game.widgetInSight("homeButton") != nullptr, each.showsStatus);
    }
    game.tapWidget("homeButton");
    EXPECT_TRUE(game.reaches(Status::Home));
}

TEST(BaseJourney, ASwitchAtAnyMomentOfAnotherLeavesOneScreen)
{
    BaseGame game;
    game.enter();
    // Ten moments are tried, from 0 to 27 frames into the first switch.
    for (int frames = 0; frames < 30; frames += 3) {
        startSwitch(Status::Quests);
        // Nothing waits for Quests, so the second switch may find the first one half done.
        game.step(frames);
        switchTo(game, Status::Options);
        int screens = 0;
        // The main layer has other children too. The cast is null for those, and they are not
        // counted.
        for (const auto& child : game.mainLayer().children())
            screens += dynamic_cast<VnHubLayer*>(child.get()) ? 1 : 0;
        EXPECT_EQ(screens, 1) << "after " << frames << " frames";
        EXPECT_EQ(game.screen().status(), Status::Options);
    }
}

TEST(BaseJourney, ADroppedRequestHoldsTheCoverUntilItIsRetried)
{
    BaseGame game;
    game.open(Status::Shop);
    // The first of the home screen's requests; the others succeed after it.
    game.server().inject({.kind = server::Fault::Kind::DropBefore, .value = 0, .text = {}, .path = "quest/list"});
    game.tapWidget("backButton");
    game.wait(3);
    // The old screen is gone and the new one is not yet in place, because one of its lists is
    // still missing.
    EXPECT_EQ(game.mainLayer().currentScreen(), nullptr);
    game.screenshot("home/dropped_request");

    // Confirms the retry. The fault is used up by then, so the request gets its answer and the
    // home screen opens.
    game.tapWidget("yesButton");
    EXPECT_TRUE(game.reaches(Status::Home));
}

TEST(BaseJourney, EveryShortcutLeadsToItsScreen)
{
    BaseGame game;
    game.enter();
    const struct {
        const char* button;
        VnShortcutId id;
        Status status;
    } shortcuts[] = {{"shortcutDeckButton", VnShortcutId::Deck, Status::DeckEdit},
                     {"shortcutTresureButton", VnShortcutId::Treasure, Status::TreasureList},
                     {"shortcutShopButton", VnShortcutId::Shop, Status::Shop},
                     {"shortcutGachaButton", VnShortcutId::Gacha, Status::GachaMenu},
                     {"shortcutFriendButton", VnShortcutId::Friend, Status::FriendList}};
    for (const auto& [button, id, status] : shortcuts) {
        game.tapWidget(button);
        EXPECT_TRUE(game.reaches(status)) << button;
        EXPECT_EQ(game.view().getTransitionLayer()->currentButton(), id) << button;
    }
    // The dungeon leads out of the hub into another scene, so it is tried last and watched through
    // the scene manager instead of a status.
    game.tapWidget("homeButton");
    ASSERT_TRUE(game.reaches(Status::Home));
    game.tapWidget("shortcutDungeonButton");
    EXPECT_TRUE(game.waitUntil([&] { return game.scenes().isNowMapController(); }));
    EXPECT_EQ(game.selections().shortcutId, VnShortcutId::Dungeon);
}

TEST(BaseJourney, TheCurrentDeckButtonLeadsBackToTheDeckWithASoundOnlyFromAnotherScreen)
{
    BaseGame game;
    game.open(Status::UnitList);
    // As when the unit list is reached from the deck.
    game.view().getTransitionLayer()->setCurrentButton(VnShortcutId::Deck);
    {
        // Listens only within this block, so the sound of the first tap cannot be taken for one of
        // the second.
        const test::EffectEar ear(VnSeId::Decide);
        game.tap(*game.widgetInSight("shortcutDeckPanel"));
        game.step();
        EXPECT_TRUE(ear.heard());
    }
    ASSERT_TRUE(game.reaches(Status::DeckEdit));

    // Created once the deck is open, so that it hears the second tap alone. That tap must neither
    // sound nor leave the screen.
    const test::EffectEar ear(VnSeId::Decide);
    game.tap(*game.widgetInSight("shortcutDeckPanel"));
    game.wait(1);
    EXPECT_FALSE(ear.heard());
    EXPECT_EQ(game.status(), Status::DeckEdit);
}

TEST(BaseJourney, AStoredShortcutChoosesTheFirstScreen)
{
    using enum VnShortcutId;
    // The stored value does not always survive. Dungeon falls back to Home, Mail and Notices
    // become None, and UnitComposition, UnitSale and Vehicles become the shortcut that their
    // screen belongs to.
    const struct {
        VnShortcutId stored;
        Status first;
        VnShortcutId storedAfterwards;
    } cases[] = {
        {Dungeon, Status::Home, Home},
        {Deck, Status::DeckEdit, Deck},
        {Treasure, Status::TreasureList, Treasure},
        {Quest, Status::Quests, Quest},
        {Gacha, Status::GachaMenu, Gacha},
        {Shop, Status::Shop, Shop},
        {Friend, Status::FriendList, Friend},
        {Mail, Status::Mail, None},
        {UnitComposition, Status::CompositionBaseList, Deck},
        {UnitSale, Status::UnitSale, Deck},
        {Vehicles, Status::TreasureList, Treasure},
        {DeckGacha, Status::DeckGacha, DeckGacha},
        {Notices, Status::Notices, None},
        {Ranking, Status::Ranking, Ranking},
    };
    BaseGame game;
    for (const auto& [stored, first, storedAfterwards] : cases) {
        SCOPED_TRACE(static_cast<int>(stored));
        game.enter(stored);
        EXPECT_EQ(game.status(), first);
        EXPECT_EQ(game.selections().shortcutId, storedAfterwards);
        // Both open TreasureList and differ only in the tab: the button is bright for Treasure and
        // dim for Vehicles.
        if (stored == Vehicles || stored == Treasure) {
            EXPECT_EQ(game.widgetInSight("Button_2")->isBright(), stored == Treasure) << "the tab of vehicles";
        }
    }
}

TEST(BaseJourney, AStoredShortcutThatMeansNothingLeadsHome)
{
    BaseGame game;
    // No shortcut has the number 99. Besides leading home, the fallback overwrites the stored
    // value, so the odd number does not come back on the next start.
    game.enter(static_cast<VnShortcutId>(99));
    EXPECT_EQ(game.status(), Status::Home);
    EXPECT_EQ(game.selections().shortcutId, VnShortcutId::Home);
}

} // namespace
} // namespace velorn
