/*
 * Plays the hub's overlay through a simulated game: tabs with their lists and slider, shortcut
 * bar, ticker, back key, dialogs and status bar. Touches go in through the game driver, and the
 * results are read from the widgets or from the view, which records the shortcuts and screens that
 * a press led to. Those records pile up, so a test that checks them in stages empties them with
 * std::exchange. Player data is changed on the server and then requested, which makes the status
 * bar show what a real answer would give it.
 */
#include "driver/hub_game.h"
#include "engine/gui/label.h"
#include "engine/gui/layout_reader.h"
#include "engine/gui/list_view.h"
#include "engine/gui/loading_bar.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/user/vn_user_level_master_entity.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/overlay/vn_status_scene_layer.h"
#include "game/ui/widget/vn_slider.h"
#include "server/core/context.h"
#include "server/game_server.h"
#include "server/player/player.h"
#include "server/player/stamina.h"

#include <gmock/gmock.h>

namespace velorn {
namespace {

using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;

// GoogleTest builds a new fixture for each test, so records, selections and server edits do not
// carry over from one test to the next.
class HubOverlayJourney : public testing::Test {
protected:
    /// Changes the player on the server, and lets the game hear of it.
    void editPlayer(const std::function<void(server::Context&)>& change)
    {
        game.server().edit(game.user().getUserId(), change);
        // The edit touches the server's state alone. The request brings it to the game, and the
        // step lets the status bar take it up, so callers can read labels straight afterwards.
        game.request(VnAPI::UserData);
        game.step();
    }

    // Needed before the back key does anything but complain: the server must hold each id from 1
    // up to and including kCompulsoryTutorial.
    void finishTutorial()
    {
        game.server().edit(game.user().getUserId(), [](server::Context& context) {
            for (int id = 1; id <= VnTutorialEntity::kCompulsoryTutorial; ++id)
                context.player().finishedTutorials.insert(id);
        });
        game.request(VnAPI::TutorialList, VnEntityId::Tutorial);
    }

    // Each row's text names its tab and its number, counted from 1, so a test can tell from the
    // visible text alone which list is shown and how far it is scrolled.
    gui::ListView* addList(VnUILayer& root, int tag, int rows)
    {
        // The tag ties the list to its tab: setCurrentListView(1) and a tap on Button_1 both pick
        // the list with tag 1.
        gui::ListView* list = screen.setupListView(780, engine::ScrollDirection::Vertical, gui::Gravity::Centre, tag);
        list->setItemMargin(8);
        for (int i = 0; i < rows; ++i) {
            list->addItem(gui::loadLayout("BaseLayout/ProductCol.qvs"));
            setText(list->item(i), "Label_Name", formatText("Tab %d, row %d", tag, i + 1));
        }
        root.addWidget(list);
        return list;
    }

    /// A button of that name in the middle of the screen.
    Widget& addButton(VnUILayer& root, std::string name)
    {
        auto* button = engine::make<Widget>();
        button->setName(std::move(name));
        // The hold test depends on this size. Half of either side, 360 or 400, lies between its
        // two drags of 350 and 600, so one stays within reach and the other leaves it.
        button->setSize({720, 800});
        root.addWidget(button);
        return *button;
    }

    test::HubGame game;
    // Must stay below game: members are initialised in the order of their declaration, and this
    // reference is taken from the finished game.
    test::HubGame::Screen& screen = game.screen();
};

// Slider and list drive each other: dragging the list moves the slider, and dragging the slider
// moves the list. Only the current list may do so, and only if it has something to scroll.
TEST_F(HubOverlayJourney, TabsChooseTheListThatTheSliderFollows)
{
    editPlayer([](server::Context& context) { context.player().name = "Tamsin"; });
    VnUILayer& root = game.addHeader("Shop");
    EXPECT_EQ(root.find("entryPanel")->worldPosition().y, 1280 - 164 - 5 - 77);
    Widget* tabs = root.addLayout("BaseLayout/shop_tab.qvs");
    screen.deployAdjustContentPanel(tabs, VnHubLayer::Place::Top);
    screen.setupGeneralTab(tabs, 1);
    screen.setVisibleExclamationMark(2, true);
    screen.setupSlider(&root);
    EXPECT_EQ(screen.slider(), nullptr) << "a slider needs a list to follow";
    // Twenty rows are more than the view holds and two are fewer, which gives one list that
    // scrolls and one that cannot.
    gui::ListView* longList = addList(root, 1, 20);
    gui::ListView* shortList = addList(root, 2, 2);
    // A list has to be current before setupSlider runs, otherwise it makes no slider, as the first
    // call above shows.
    screen.setCurrentListView(1);
    screen.setupSlider(&root);
    game.view().setShortcutCurrentButton(VnShortcutId::Shop);
    game.view().setShortcutNewText(VnShortcutId::Gacha, true);
    game.view().setShortcutExc(VnShortcutId::Friend, true);
    game.view().setShortcutMessageText("Trade your Legacy Souls.\n New offers every week!", 0.5f);
    game.wait(2);
    game.screenshot("hub/screen");

    // The y axis points up, so this drag pushes the rows upwards and shows later ones. The check
    // below is a lower bound, as the exact percentage depends on how the list moves on after the
    // finger has left.
    game.drag({200, 300}, {200, 800});
    game.wait(2);
    EXPECT_GT(screen.slider()->percent(), 20);
    const Point thumb = screen.slider()->worldPosition();
    game.drag(thumb, {thumb.x, 160});
    game.wait(0.3f);
    EXPECT_TRUE(game.shows("Tab 1, row 20"));
    // Offset 0 is the end of the list, not its beginning: the last row is in sight here.
    EXPECT_EQ(screen.currentListView()->offset().y, 0);

    game.tapWidget("Button_2");
    EXPECT_TRUE(game.shows("Tab 2, row 1"));
    // The row number is left out so that a row of the first list would be caught whatever its
    // number.
    EXPECT_FALSE(game.shows("Tab 1, row"));
    // The chosen tab stops taking touches, so it cannot be chosen twice in a row.
    EXPECT_FALSE(tabs->find("Button_2")->isTouchEnabled());
    // A list with nothing to scroll leaves the slider where it is.
    screen.slider()->setPercent(40);
    // The handler is called directly, since a list this short gives no scrolling to trigger it.
    // The 40 is neither end of the range, so a write by the handler would show.
    screen.onSlideScrollView(shortList, gui::Event::Scrolling);
    EXPECT_EQ(screen.slider()->percent(), 40);
    // Goes by the current list: the slider is switched off for the short one here, and on again
    // for the long one below.
    screen.changeInvisibleSlider();
    EXPECT_FALSE(screen.slider()->isEnabled());

    game.tapWidget("Button_1");
    screen.changeInvisibleSlider();
    EXPECT_TRUE(screen.slider()->isEnabled());
    // The long list was left at row 20. Coming back to its tab starts it again from the top, and
    // the slider with it.
    EXPECT_EQ(screen.slider()->percent(), 0);
    EXPECT_TRUE(game.shows("Tab 1, row 1"));
    // Nor does a list that has been put aside.
    screen.slider()->setPercent(40);
    screen.onSlideScrollView(shortList, gui::Event::Scrolling);
    EXPECT_EQ(screen.slider()->percent(), 40);
    // The counterpart to the two ignored calls: this list is current and can scroll, so its
    // position at the top replaces the 40 with 0.
    screen.onSlideScrollView(longList, gui::Event::Scrolling);
    EXPECT_EQ(screen.slider()->percent(), 0);

    // A bar that is switched off takes its badges with it.
    const engine::Node* badge = game.shortcutBar().childByTag(1110000 + static_cast<int>(VnShortcutId::Gacha));
    // The badge has to be visible first, or finding it hidden afterwards would prove nothing. The
    // assertion also stops the test before a null badge is used.
    ASSERT_TRUE(badge && badge->isVisibleInTree());
    game.shortcutBar().setEnabled(false);
    EXPECT_FALSE(badge->isVisibleInTree());
}

TEST_F(HubOverlayJourney, ShortcutsLeadAwayUnlessCurrentOrSwitchedOff)
{
    using enum VnShortcutId;
    // widgetInSight gives null for a widget that is not shown, so the panel must be in sight when
    // this is called.
    const auto tapAt = [this](std::string_view panel) { game.tap(*game.widgetInSight(panel)); };
    for (const char* name : {"Dungeon", "Deck", "Tresure", "Gacha", "Shop", "Friend", "Friend", "Dungeon"})
        tapAt(formatText("shortcut%sPanel", name));
    // With this one, nine presses make eight entries: the second press on Friend finds it current
    // already and leads nowhere, while Dungeon counts again because others were current in
    // between.
    game.tapWidget("homeButton");
    EXPECT_THAT(std::exchange(game.view().shortcuts, {}),
                ElementsAre(Dungeon, Deck, Treasure, Gacha, Shop, Friend, Dungeon, Home));

    // From a unit screen, the current deck button still leads back to the deck.
    game.shortcutBar().setCurrentButton(Deck);
    tapAt("shortcutDeckPanel");
    EXPECT_THAT(std::exchange(game.view().shortcuts, {}), ElementsAre(Deck));

    // The button that was current while the bar was switched on takes presses again once another one is current.
    game.shortcutBar().enableButton(true);
    game.shortcutBar().setCurrentButton(Shop);
    tapAt("shortcutDeckPanel");
    EXPECT_THAT(std::exchange(game.view().shortcuts, {}), ElementsAre(Deck));

    screen.enableSystemButoon(false);
    // Marking the deck while the bar is off opens no way round a tutorial.
    game.shortcutBar().setCurrentButton(Deck);
    // With the bar switched off, this leaves Gacha as the one button that still answers.
    game.shortcutBar().setTutorialAnim();
    game.wait(0.2f);
    game.screenshot("hub/tutorial_shortcut");
    for (const char* name : {"homeButton", "shortcutDeckPanel", "shortcutShopPanel", "shortcutGachaPanel"})
        tapAt(name);
    // Four spots were touched and one is recorded. Deck is marked as current, which led back to
    // the deck earlier in this test, but not while the bar is off.
    EXPECT_THAT(game.view().shortcuts, ElementsAre(Gacha));
}

TEST_F(HubOverlayJourney, TheTickerRunsItsLinesInOneRowAndComesRoundAgain)
{
    // Set only to be replaced: the count of two lines below shows that nothing of it stays in the
    // row.
    game.view().setShortcutMessageText("Replaced", 0);
    game.view().setShortcutMessageText("First.\nSecond.", 1);
    const std::vector<Widget*> lines = game.widgetInSight("attentionLabel")->widgetByTag(0)->childWidgets();
    ASSERT_EQ(lines.size(), 2U);
    game.wait(3);
    EXPECT_EQ(lines[0]->worldPosition().x, 40);
    // The second line begins exactly where the first one ends, so they run as one row without
    // overlapping.
    EXPECT_EQ(lines[1]->worldPosition().x, 40 + lines[0]->size().width);
    // Waiting for the second line to pass the left edge first makes sure that the 40 seen next
    // belongs to a new round and not to the start of this one.
    EXPECT_TRUE(game.waitUntil([&] { return lines[1]->worldPosition().x < 0; }));
    EXPECT_TRUE(game.waitUntil([&] { return lines[0]->worldPosition().x == 40; }));
}

TEST_F(HubOverlayJourney, ADoubleBackPressActsOnceUntilTheDialogSaysNo)
{
    // The compulsory tutorials are still open, so the press brings up a message and never reaches
    // the screen's own back handling.
    game.pressBack();
    EXPECT_TRUE(game.shows(message("TUTO_BACKKEY_MESSAGE")));
    EXPECT_EQ(screen.backPresses, 0);
    game.wait(0.5f);
    game.tap(*game.findText(message("GAME_WORD_CLOSE")));

    finishTutorial();
    // Nothing runs between the two presses. The first one locks the back key, so the second is
    // dropped and the count stays at 1.
    game.pressBack();
    game.pressBack();
    EXPECT_EQ(screen.backPresses, 1);

    screen.registerReturnTitleCommand();
    screen.openReturnTitleDialog();
    game.wait(0.5f);
    game.screenshot("hub/return_to_title");
    // Declining releases the lock that the earlier press left behind, so the next press counts
    // again.
    game.tapWidget("noButton");
    game.pressBack();
    EXPECT_EQ(screen.backPresses, 2);
}

TEST_F(HubOverlayJourney, ButtonsOpenTheScreenOfTheirName)
{
    VnUILayer& root = game.addHeader("Units");
    screen.setStatus(kVnBaseStatus::DeckEdit);
    // Planted so that the check for an empty id below can tell whether opening a screen cleared
    // it.
    screen.selections().selectBaseUnitId = 7;
    for (const char* name : {"unitSaleButton", "strayButton", "collectionListButton", "unitLevelUpButton"}) {
        // The buttons are added at the same place, so each one is tapped before the next covers
        // it.
        addButton(root, name);
        screen.wireButtons(&root, {name});
        game.tapWidget(name);
    }
    // Four presses, two screens: a button whose name opens no screen here is pressed without any
    // effect on the record.
    EXPECT_THAT(game.view().screens, ElementsAre(kVnBaseStatus::Book, kVnBaseStatus::CompositionBaseList));
    // The view records the screens without going there, so the status to return to is still the
    // one set at the start, even after two openings.
    EXPECT_EQ(screen.selections().previousStatus, static_cast<int>(kVnBaseStatus::DeckEdit));
    EXPECT_TRUE(screen.selections().selectBaseUnitId.empty());

    game.tapWidget("backButton");
    EXPECT_EQ(screen.backPresses, 1);
}

TEST_F(HubOverlayJourney, AFullUnitBoxOffersToGrowOnlyBelowItsLimit)
{
    game.request(VnAPI::ShopList);
    screen.registerUnitOverCommand();
    screen.createUnitOverDialog();
    // The first button offers to enlarge the box: it leads to the shop with a tab chosen in
    // advance, and the shortcut bar marks the shop as current.
    game.tapWidget("blank_btn1/button");
    EXPECT_THAT(std::exchange(game.view().screens, {}), ElementsAre(kVnBaseStatus::Shop));
    EXPECT_EQ(screen.selections().selectedTabShop, 3);
    EXPECT_EQ(game.shortcutBar().currentButton(), VnShortcutId::Shop);

    const int limit = game.user().getUnitExtendedLimit();
    // At the limit there is nothing left to buy, so the dialog created next must not lead to the
    // shop.
    editPlayer([limit](server::Context& context) { context.player().maxUnits = limit; });
    screen.selections().setSellUnit(VnID(3));
    screen.createUnitOverDialog();
    game.screenshot("hub/unit_box_full");
    // The button is still in sight but does nothing now: UnitSale, from the third button, is the
    // only screen recorded below.
    game.tap(*game.widgetInSight("blank_btn1/button"));
    game.tapWidget("blank_btn3/button");
    EXPECT_THAT(game.view().screens, ElementsAre(kVnBaseStatus::UnitSale));
    EXPECT_THAT(screen.selections().sellUnits, IsEmpty());
}

// One point comes back every 180 seconds. After spending two, the clock is moved on by 65, 120 and
// 180 seconds: at 185 in total one point is back, and at 365 both are.
TEST_F(HubOverlayJourney, StaminaCountsUpUntilItIsFull)
{
    const int full = game.user().getStaminaMax();
    editPlayer([](server::Context& context) { EXPECT_TRUE(server::spendStamina(context, 2)); });
    EXPECT_EQ(game.textOf("staminaValueLabel"), std::to_string(full - 2));
    game.advanceWallClock(65);
    game.step();
    // 180 less 65 leaves 115 seconds, which is 01:55. A real second may pass while the test runs,
    // hence 01:54 as well.
    EXPECT_THAT(game.textOf("staminaTimeLabel"), testing::AnyOf("01:55", "01:54"));
    EXPECT_EQ(game.widgetInSight("staminaValueLabel")->color(), engine::kWhite);

    // The finger stays down, because the balloon is only there while the bar is being pressed.
    game.press({200, 1200});
    game.screenshot("hub/status_balloon");
    EXPECT_EQ(game.textOf("staminaValueLabel_Bl"), formatText("%d / %d", full - 2, full));
    // Once the finger has left the bar, the balloon stays away.
    game.moveTo({200, 900});
    game.moveTo({200, 1200});
    EXPECT_EQ(game.widgetInSight("staminaValueLabel_Bl"), nullptr);
    game.lift({200, 1200});

    game.advanceWallClock(120);
    game.step();
    EXPECT_EQ(game.textOf("staminaValueLabel"), std::to_string(full - 1));
    game.advanceWallClock(180);
    game.step();
    EXPECT_EQ(game.textOf("staminaValueLabel"), std::to_string(full));
    // The colour tells a full gauge from one that is filling, which was white above, and the
    // countdown goes away with nothing left to wait for.
    EXPECT_EQ(game.widgetInSight("staminaValueLabel")->color(), (engine::Color{255, 140, 0}));
    EXPECT_EQ(game.widgetInSight("staminaTimeLabel"), nullptr);
}

TEST_F(HubOverlayJourney, TheExperienceGaugeFollowsTheLevel)
{
    // A reference to the game's own table, not a copy, so the change made at the end of the test
    // reaches the gauge. Level n stands at index n - 1.
    auto& levels = game.view().entity<VnUserLevelMasterEntity>().levels;
    const auto percentAt = [this](int level, int experience) {
        editPlayer([=](server::Context& context) {
            context.player().level = level;
            context.player().exp = experience;
        });
        EXPECT_EQ(game.textOf("levelLabel"), std::to_string(level));
        // Casting to a reference throws if the widget is not a loading bar, so no null check is
        // needed after it.
        return dynamic_cast<gui::LoadingBar&>(*game.widgetInSight("expBar")).percent();
    };
    // The level comes padded, and a new level is written as it is.
    EXPECT_EQ(game.textOf("levelLabel"), formatText("%3d", game.user().getLevel()));
    // A quarter of the way from level 5 to level 6 should read 25. The division is in whole
    // numbers, so the result may be slightly off.
    EXPECT_NEAR(percentAt(5, levels[4].exp + (levels[5].exp - levels[4].exp) / 4), 25, 1);
    // The last level has no next one to measure against, so the gauge stays empty however much
    // experience is added.
    EXPECT_EQ(percentAt(levels.back().lv, levels.back().exp + 10), 0);
    // Levels 7 and 8 now begin at the same experience. The span between them is 0, and the gauge
    // must show 0 instead of dividing by it. This comes last because it alters the table.
    levels[7].exp = levels[6].exp;
    EXPECT_EQ(percentAt(7, levels[6].exp), 0);
}

TEST_F(HubOverlayJourney, CoinsAndEventPointsTakeTurns)
{
    constexpr int kFestivalItem = 50001;
    game.server().edit(game.user().getUserId(),
                       [&](server::Context& context) { context.player().items[kFestivalItem] = 42; });
    game.request(VnAPI::ItemList, VnEntityId::Item);

    // The events without an item get no panel.
    ASSERT_EQ(game.shownWidgets("eventPointPanel").size(), 1U);
    const Widget* points = game.shownWidgets("eventPointPanel").front();
    const Widget* coins = game.widgetInSight("moneyPointPanel");
    // Both opacities are checked in the same frame, so a moment halfway through the fade does not
    // count as a turn.
    ASSERT_TRUE(game.waitUntil([&] { return points->opacity() == 255 && coins->opacity() == 0; }, 4));
    EXPECT_EQ(game.textOf("eventValueLabel"), "42");
    EXPECT_TRUE(game.waitUntil([&] { return points->opacity() == 0 && coins->opacity() == 255; }, 4));
}

TEST_F(HubOverlayJourney, AWidgetTellsATapFromAHold)
{
    // Collects the callbacks in the order they come, so one comparison shows both what was heard
    // and what was not.
    std::string heard;
    Widget& button = addButton(game.addHeader("Units"), "unit");
    const auto listen = [&](HoldReach reach) {
        onTapOrHold(
            &button, {}, 0.5f, reach, [&] { heard += "tap "; }, [&] { heard += "hold "; });
    };
    listen(HoldReach::HalfTheWidget);
    game.hold({360, 500}, 1);
    game.tap({360, 500});
    game.wait(1);
    // A finger that wanders within half the widget still holds it, and one that goes further gives it up.
    game.drag({360, 500}, {360, 850}, 1);
    // Lifted after 0.4 seconds, before the hold time of 0.5, this would be a tap if the finger had
    // stayed. At 600 it is out of reach, so neither callback runs.
    game.drag({360, 500}, {360, 1100}, 0.4f);
    game.wait(1);
    EXPECT_EQ(heard, "hold tap hold ");

    heard.clear();
    // Listening again replaces the earlier callbacks. Had they stayed, the drag would pass the 0.5
    // seconds still within their reach and a second hold would be heard.
    listen(HoldReach::Unbounded);
    game.drag({360, 500}, {360, 1100}, 1);
    EXPECT_EQ(heard, "hold ");
}

} // namespace
} // namespace velorn
