/*
 * Plays the dungeon map: its animations after a clear, dragging and zooming, page turns, rescue
 * requests, treasure dialogs and tutorial balloons. Most tests change the player's state on the
 * server with edit or set the selections another screen would leave behind, then come to the map
 * and read its chips and widgets. Arriving starts the map's presentations, and the tests wait for
 * the map to be reached again before they use it further. Several arrive a second time to show
 * that a presentation is not repeated.
 */
#include "driver/effect_ear.h"
#include "driver/map_game.h"
#include "driver/title_game.h"
#include "engine/gui/label.h"
#include "game/entity/social/vn_victim_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/scene/demo/vn_layer_demo.h"
#include "game/scene/digstart/vn_dig_start_dungeon_detail_layer.h"
#include "game/ui/hub/vn_base_transition_layer.h"
#include "game/ui/hub/vn_hub_scene_view.h"
#include "game/ui/overlay/vn_status_scene_layer.h"
#include "server/adventure/progress.h"
#include "server/adventure/rescues.h"
#include "server/adventure/treasures.h"
#include "server/core/context.h"
#include "server/player/player.h"
#include "server/player/rewards.h"
#include "server/player/simulated_players.h"

namespace {

using namespace velorn;
using engine::Point;
using test::MapGame;

constexpr Point kMiddle{360, 640};
// Lies on the story's skip button, and is tapped only while that button is in sight.
constexpr Point kSkipStory{100, 1230};

// Changes the server's record only. A page already on screen keeps showing the old state until the
// map is entered or arrived at again.
void clearThrough(MapGame& game, int dungeon, int mission)
{
    game.edit([=](server::Context& context) { server::clearThrough(context, {dungeon, mission}); });
}

// A tutorial counts as finished while its id is in the set. Erasing the id lets its balloon come
// once more.
void forgetTutorials(MapGame& game, std::initializer_list<int> ids)
{
    game.edit([ids](server::Context& context) {
        for (const int id : ids)
            context.player().finishedTutorials.erase(id);
    });
}

void giveItems(MapGame& game, std::initializer_list<int> ids)
{
    game.edit([ids](server::Context& context) {
        for (const int id : ids)
            server::grant(context, {server::RewardType::Item, id, 1});
    });
}

/// "1" for each cleared mission and "0" for each open one.
std::string starsOf(int dungeonId)
{
    // The text has one digit for each mission shown, so it grows as missions open: two cleared of
    // three read "110". The dungeon needs a chip on the current page.
    return MapGame::page().chipOf(dungeonId)->find<gui::TextWidget>("missionStar01")->text();
}

// Compares world positions, so it holds at any scroll offset. The distance of less than 2 leaves
// room for rounding in the scroll.
bool isCentredOn(int dungeonId)
{
    const Point middle = MapGame::page().toWorld(MapGame::page().size().centre());
    return (MapGame::page().chipOf(dungeonId)->worldPosition() - middle).length() < 2;
}

bool showsMarker(int dungeonId, std::string_view name)
{
    return MapGame::page().chipOf(dungeonId)->find(name)->isVisible();
}

// A failed ASSERT in this helper ends the helper alone. The calling test carries on, and is still
// marked as failed.
void pressAndAwaitPage(MapGame& game, std::string_view button, int mapId)
{
    game.tapWidget(button);
    ASSERT_TRUE(game.reachesMap());
    EXPECT_EQ(game.map().nowMapId, mapId);
}

/// Waits for the balloon with that caption, and taps through it.
void readBalloon(MapGame& game, std::string_view captionKey)
{
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(message(captionKey)); })) << captionKey;
    // A caption may take several pages and so several taps, hence the loop until no balloon is
    // left.
    while (game.widgetInSight("tutoBalloon"))
        game.tap(kMiddle);
}

void awaitTreasureDialog(MapGame& game, std::string_view titleKey)
{
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(message(titleKey)); })) << titleKey;
    // A short pause before the caller takes its screenshot or taps a button.
    game.wait(0.4f);
}

TEST(TitleJourney, TheMapPlaysAFirstClearOnce)
{
    MapGame game;
    // Replaces all progress, so dungeon 1 with two cleared missions is the only one the player
    // has, and dungeon 2 gets no chip.
    game.edit([](server::Context& context) { context.state<server::Progress>().dungeons = {{1, {.cleared = 2}}}; });
    game.enterMap();
    EXPECT_EQ(starsOf(1), "110");
    EXPECT_EQ(game.page().chipOf(2), nullptr);
    EXPECT_TRUE(game.shownWidgets("changeButton").empty());
    EXPECT_TRUE(game.shownWidgets("rightButton").empty());
    EXPECT_TRUE(game.shownWidgets("rescueSearchButton").empty());
    game.screenshot("map/01_start");

    clearThrough(game, 1, 3);
    game.selections().selectDungeon = 1;
    game.arriveOnMap();
    // The old count has to be seen first, as the third star is lit by the animation and not by the
    // page being built.
    EXPECT_EQ(starsOf(1), "110");
    EXPECT_TRUE(isCentredOn(1));
    ASSERT_TRUE(game.waitUntil([] { return starsOf(1) == "111"; }));
    game.wait(0.3f);
    game.screenshot("map/02_star");
    // Tapped while the presentation still runs. The check further down that no detail layer has
    // opened shows that this tap was ignored.
    game.tap(*game.page().chipOf(1));

    // The order matters here: the page scrolls to the new dungeon, the route reaches it, and only
    // then does the chip accept taps.
    ASSERT_TRUE(game.waitUntil([] { return isCentredOn(2); }));
    game.wait(0.6f);
    EXPECT_FALSE(game.page().chipOf(2)->isEnabled()) << "until the route has reached it";
    game.screenshot("map/03_route");
    ASSERT_TRUE(game.waitUntil([] { return MapGame::page().chipOf(2)->isEnabled(); }));
    game.wait(0.2f);
    game.screenshot("map/04_clouds_lift");
    ASSERT_TRUE(game.reachesMap());
    EXPECT_EQ(game.shown<VnDigStartDungeonDetailLayer>(), nullptr) << "the tap came too early";
    EXPECT_TRUE(showsMarker(2, "next"));
    game.screenshot("map/05_opened");

    clearThrough(game, 2, 1);
    game.enterMap();
    EXPECT_EQ(starsOf(2), "10");

    // The clear has been presented already, so this arrival has the dungeon open at once and
    // settles within half a second.
    game.arriveOnMap();
    EXPECT_TRUE(game.page().chipOf(2)->isEnabled());
    EXPECT_TRUE(game.reachesMap(0.5f)) << "only the header slides in";
}

TEST(TitleJourney, TheMapCountsClearsPastTheMissionsItShowed)
{
    MapGame game;
    // One cleared mission shows the second as open, hence "10". The third has no digit yet.
    game.edit([](server::Context& context) { context.state<server::Progress>().dungeons = {{1, {.cleared = 1}}}; });
    game.enterMap();
    EXPECT_EQ(starsOf(1), "10");

    // One dig clears a mission that the page has not shown as open yet.
    clearThrough(game, 1, 2);
    clearThrough(game, 1, 3);
    game.selections().selectDungeon = 1;
    game.arriveOnMap();
    // Going from one clear to three, the text first reads "11" and a step later "111". Jumping
    // over the middle value, or stopping at it, fails the test.
    ASSERT_TRUE(game.waitUntil([] { return starsOf(1) == "11"; }));
    EXPECT_TRUE(game.waitUntil([] { return starsOf(1) == "111"; }, 1)) << "the count's next step shows the third star";
}

TEST(TitleJourney, TheMapIsDraggedZoomedAndTapped)
{
    MapGame game;
    game.enterMap();
    // This reference is used to the end of the test, which also compares its address to prove that
    // the page was not rebuilt.
    VnMapScrollView& page = game.page();
    Widget& chip = *page.chipOf(2);
    ASSERT_TRUE(isCentredOn(2));
    // Empties the record, so that the later comparison sees only the requests made by the drag and
    // the taps.
    game.takeRequests();

    const Point before = page.contentOffset();
    game.drag(chip.worldPosition(), chip.worldPosition() + Point{-200, -150});
    game.wait(2);
    // The finger moves by 200 and 150, and the bounds of 150 and 100 leave some slack for the
    // distance lost before a drag is recognised.
    EXPECT_LT(page.contentOffset().x, before.x - 150);
    EXPECT_LT(page.contentOffset().y, before.y - 100);

    const float starsY = chip.find("missionStar01")->position().y;
    // Thirty turns are more than the range needs, so the scale ends at its limit, 0.5 outwards and
    // 2 inwards.
    const auto zoom = [&](float notches) {
        for (int turn = 0; turn < 30; ++turn)
            game.turnWheel(kMiddle, notches);
    };
    zoom(-1);
    EXPECT_FLOAT_EQ(page.zoomScale(), 0.5f);
    EXPECT_FALSE(showsMarker(2, "landName"));
    // Far out the name is hidden and the stars move up. Zoomed in again, they must return to the
    // height noted above.
    EXPECT_GT(chip.find("missionStar01")->position().y, starsY);
    game.screenshot("map/06_far");
    zoom(1);
    EXPECT_FLOAT_EQ(page.zoomScale(), 2);
    EXPECT_TRUE(showsMarker(2, "landName"));
    EXPECT_FLOAT_EQ(chip.find("missionStar01")->position().y, starsY);

    // Brings the chip to the middle at the scale of 2, by which its position on the page has to be
    // multiplied.
    page.setContentOffset(page.size().centre() - chip.position() * 2);
    // A finger lifted while the page is hidden selects nothing, and is let go of all the same.
    game.press(chip.worldPosition());
    // The page is hidden between press and lift, so the touch ends on a page that cannot be seen.
    // A touch still counted afterwards would disturb the next gesture.
    page.setVisible(false);
    game.lift(chip.worldPosition());
    page.setVisible(true);
    EXPECT_EQ(page.touchCount(), 0);
    // Distances on the page double on the screen at this scale. A tap 82 page units from the chip,
    // or 164 on the screen, misses it, and one at 78, or 156, hits it.
    game.tap(chip.worldPosition() + Point{2 * 82, 0});
    EXPECT_EQ(game.takeRequests(), std::vector<std::string>()) << "neither a drag nor a near miss chooses a dungeon";
    game.tap(chip.worldPosition() + Point{2 * 78, 0});
    ASSERT_TRUE(game.waitUntil([&] { return game.shown<VnDigStartDungeonDetailLayer>() != nullptr; }));
    EXPECT_EQ(game.selections().selectDungeon, 2);

    // Fresh account data brings a fresh map with it, which is no reason to turn the page.
    game.request(VnAPI::UserData);
    game.wait(2);
    EXPECT_EQ(&game.page(), &page);

    game.pressBack();
    ASSERT_TRUE(game.waitUntil([&] { return !game.shown<VnDigStartDungeonDetailLayer>(); }));
    ASSERT_TRUE(game.scenes().isNowMapController());
    game.tapWidget("backButton");
    EXPECT_TRUE(game.reaches(kVnBaseStatus::Home));
}

TEST(TitleJourney, TheMapTurnsItsPagesAndVisitsTheEventMap)
{
    MapGame game;
    // Progress as far as dungeon 7 opens the second page, without which there is no button to the
    // right.
    clearThrough(game, 7, 3);
    game.enterMap();
    EXPECT_TRUE(game.shownWidgets("leftButton").empty());
    game.screenshot("map/07_vale");

    // The request is lost before the server handles it. The page may turn only once the retry has
    // brought the rescue data.
    game.server().inject({.kind = server::Fault::Kind::DropBefore, .path = "map/rescue"});
    game.tapWidget("rightButton");
    EXPECT_FALSE(game.reachesMap(3)) << "the page waits for the retry";
    game.tapWidget("yesButton");
    ASSERT_TRUE(game.reachesMap());
    EXPECT_EQ(game.textOf("contentLabel"), "The Cinder Reach");
    EXPECT_TRUE(game.shownWidgets("rightButton").empty());
    game.screenshot("map/08_reach");

    pressAndAwaitPage(game, "changeButton", 3);
    EXPECT_TRUE(game.shownWidgets("leftButton").empty());
    EXPECT_TRUE(showsMarker(9, "topBalloon"));
    game.screenshot("map/09_isle");
    // Leaving the event map leads back to page 2, from which it was opened, and not to the first
    // page.
    pressAndAwaitPage(game, "changeButton", 2);

    // The page is remembered across a new entry to the map too.
    game.enterMap();
    EXPECT_EQ(game.map().nowMapId, 2);
    pressAndAwaitPage(game, "leftButton", 1);
}

TEST(TitleJourney, TheMapPointsOutWhatAnotherScreenHasAskedFor)
{
    MapGame game;
    // The lists of all maps are loaded before any screen asks the map to point something out.
    game.request(VnAPI::MapListAll, VnEntityId::Map);
    game.enterMap();

    // The item id and the flag belong together: the flag tells the map to look for the item, and
    // the id says which one. Dungeons 2 and 3 get an arrow, and the page centres on the later of
    // them.
    game.selections().selectedItemId = 30104;
    game.selections().setNeedUpdate(NeedUpdateKind::MapForItem);
    game.enterMap();
    EXPECT_TRUE(isCentredOn(3));
    EXPECT_TRUE(showsMarker(2, "rightArrow"));
    EXPECT_TRUE(showsMarker(3, "rightArrow"));
    EXPECT_FALSE(showsMarker(4, "rightArrow"));
    game.tapWidget("homeButton");
    ASSERT_TRUE(game.reaches(kVnBaseStatus::Home));
    // The request is used up by the visit, so the next entry does not point at the item again.
    EXPECT_FALSE(game.selections().needsUpdate(NeedUpdateKind::MapForItem));

    game.selections().setDungeonEvent(1);
    game.enterMap();
    ASSERT_EQ(game.map().nowMapId, 3);
    EXPECT_TRUE(isCentredOn(10));
    EXPECT_TRUE(showsMarker(10, "rightArrow"));
    game.screenshot("map/10_event");
}

TEST(TitleJourney, TheMapFindsThoseWhoNeedRescueAndTellsOfThePlayersOwnRequest)
{
    MapGame game;
    clearThrough(game, 6, 1);
    game.edit([](server::Context& context) {
        auto& requests = context.shared<server::RescueBoard>().requests;
        // Requests are keyed by the player's id, so each player has one at most and a second post
        // would replace the first.
        const auto post = [&](int uid, int dungeon) {
            requests[uid] = {uid, server::RescueStatus::Waiting, dungeon, 2, 400, 1, "Help!", context.now()};
        };
        post(context.uid(), 5);
        std::vector<int> dungeons{3, 6};
        for (const server::Player* player : server::simulatedPlayers(context)) {
            if (player->simulated && !dungeons.empty()) {
                // Taken from the back, so the first simulated player waits in dungeon 6 and the
                // second in dungeon 3.
                post(player->uid, dungeons.back());
                dungeons.pop_back();
            }
        }
    });
    game.enterMap();
    EXPECT_TRUE(showsMarker(5, "leftBalloon"));
    // The balloon marks the dungeon of the player's own request and no other.
    EXPECT_FALSE(showsMarker(4, "leftBalloon"));

    // Each press goes on to the next dungeon with a request: 3 on this page, then 6 on page 2,
    // then back to page 1.
    game.tapWidget("rescueSearchButton");
    ASSERT_TRUE(game.waitUntil([] { return isCentredOn(3); }));
    game.wait(0.2f);
    game.screenshot("map/11_help");
    pressAndAwaitPage(game, "rescueSearchButton", 2);
    EXPECT_TRUE(isCentredOn(6));
    pressAndAwaitPage(game, "rescueSearchButton", 1);

    game.tapWidget("rescueButton");
    game.wait(0.5f);
    const std::string countdown = game.textOf("messageLabel");
    const VnVictimEntity::VictimStatus& request = game.entity<VnVictimEntity>().status;
    // Only the part before the time is compared, since the time runs on between reading the label
    // and building the expected text.
    EXPECT_EQ(countdown.substr(0, countdown.find("\nTime")),
              formatText(message("GAME_MESS_0112").substr(0, message("GAME_MESS_0112").find("\nTime")),
                         request.username, request.count))
        << "it counts the checks, not the metres";
    game.screenshot("map/12_own_request");
    game.wait(1);
    EXPECT_NE(game.textOf("messageLabel"), countdown);
    game.tapWidget("noButton");

    // A reference into the entity, so the values written here are the ones the message is made
    // from.
    int& timeLeft = game.entity<VnVictimEntity>().status.timeLeft;
    // This is 261000 seconds, or 72:30:00. The time that has passed since the request is taken
    // off, which gives 72:29, and the hours are not wrapped at 24.
    timeLeft = 72 * 3600 + 1800;
    EXPECT_NE(game.worldMap()->getVictimRequestMessage(false).find(" 72:29:"), std::string::npos);
    // More than one second has passed by now, so the difference would be negative, and the message
    // has to stop at zero.
    timeLeft = 1;
    EXPECT_TRUE(game.worldMap()->getVictimRequestMessage(false).ends_with(" 0:00:00"));

    game.edit([](server::Context& context) {
        auto& requests = context.shared<server::RescueBoard>().requests;
        // The request in dungeon 3 disappears on the server while the page still shows it, so the
        // tap below acts on outdated data.
        std::erase_if(requests, [&](const auto& entry) { return entry.second.dungeon == 3; });
        requests[context.uid()].status = server::RescueStatus::Rescued;
    });
    game.tapDungeon(3);
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("GAME_MESS_0180")); }));
    game.tapWidget("yesButton");
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("GAME_MESS_0001")); }));
    game.tapWidget("yesButton");
    ASSERT_TRUE(game.reachesMap());
    game.enterMap();
}

TEST(TitleJourney, TheMapPresentsEachNewTreasureOnce)
{
    MapGame game;
    game.enterMap();
    giveItems(game, {32001, 31001, 31002, 31003, 31004, 30101, 30102, 30103, 30104, 30201, 30202, 30203, 30204});
    game.edit([](server::Context& context) {
        server::grant(context, server::makeTrade(context, *context.world().series.find(11)));
    });
    // The vehicle's balloon is made due again, and has to wait until all the dialogs have been
    // closed.
    forgetTutorials(game, {7});
    // The finds are handed over as the screen before the map would leave them. The dialogs come in
    // another order than the fields: vehicles, then lithographs, then artifacts.
    game.selections().treasureSeries = {.artifacts = {1, 2},
                                        .lithographs = {{.id = 11, .complete = true}},
                                        .vehicles = {{.id = 21, .parts = {{32001, true, true}}}}};
    game.arriveOnMap();

    awaitTreasureDialog(game, "MAP_TITLE_VEHICLE_PART");
    EXPECT_TRUE(game.shows("Brass Diving Bell"));
    game.screenshot("map/13_vehicle");
    // This button is missing for a single part. The completed lithograph has it, and there it
    // opens the story.
    EXPECT_TRUE(game.shownWidgets("blank_btn1/button").empty());
    game.tapWidget("blank_btn3/button");

    awaitTreasureDialog(game, "MAP_TITLE_LITHOGRAPH");
    EXPECT_TRUE(game.shows(message("GAME_WORD_CONFIRM_STORY")));
    game.screenshot("map/14_lithograph");
    // Noted before the story is played, so that its reward can be told from the gold owned
    // already.
    const int premium = game.user().getFreeGold();
    game.tapWidget("blank_btn1/button");
    ASSERT_TRUE(game.waitUntil([&] { return game.shown<VnLayerDemo>() != nullptr; }));
    game.wait(2);
    // Limited to 20 taps, so a story that never ends fails at the next dialog instead of hanging
    // the test.
    for (int taps = 0; taps < 20 && game.shown<VnLayerDemo>(); ++taps) {
        // The epilogue after the ending cannot be skipped, and the button's corner then takes no tap.
        game.tap(game.widgetInSight("skipButton") ? kSkipStory : kMiddle);
        game.wait(0.5f);
    }

    awaitTreasureDialog(game, "MAP_TITLE_ARTIFACT");
    EXPECT_EQ(game.user().getFreeGold(), premium + 3) << "the story's reward";
    game.tapWidget("blank_btn3/button");
    // The first of the two artifacts is passed with one button and the last closed with another,
    // so waiting for the second button shows that the dialog has moved on.
    ASSERT_TRUE(game.waitUntil([&] { return game.widgetInSight("blank_btn2/button") != nullptr; }));
    game.wait(0.4f);
    EXPECT_TRUE(game.shows("Bones of the Old Wyrm"));
    game.screenshot("map/15_artifact");
    game.tapWidget("blank_btn2/button");

    readBalloon(game, "TUTO_MAP_VEHICLE_CAPTION");
    ASSERT_TRUE(game.reachesMap());
    // All finds have been presented, so this arrival has nothing to show and settles at once.
    game.arriveOnMap();
    EXPECT_TRUE(game.reachesMap(0.5f));

    game.selections().treasureSeries = {.artifacts = {1}};
    game.arriveOnMap();
    awaitTreasureDialog(game, "MAP_TITLE_ARTIFACT");
    game.tapWidget("blank_btn1/button");
    EXPECT_TRUE(game.reaches(kVnBaseStatus::TreasureList));
    const auto& series = game.selections().treasureSeries;
    // The list of finds still exists after the dialog has led away, but the artifact has been
    // taken out and cannot be presented again.
    EXPECT_TRUE(series && series->artifacts.empty());
}

TEST(TitleJourney, AFindsBalloonPassedOverForAnotherIsNotToldOnTheNextPage)
{
    MapGame game;
    clearThrough(game, 7, 3);
    game.enterMap();
    giveItems(game, {32001});
    // Two balloons are due, for the lithograph and for the vehicle, but one arrival tells only the
    // first of them.
    forgetTutorials(game, {6, 7});
    game.selections().treasureSeries = {.lithographs = {{.id = 11, .parts = {{31001, true, true}}}},
                                        .vehicles = {{.id = 21, .parts = {{32001, true, true}}}}};
    game.arriveOnMap();

    awaitTreasureDialog(game, "MAP_TITLE_VEHICLE_PART");
    game.tapWidget("blank_btn3/button");
    readBalloon(game, "TUTO_MAP_LITHOGRAPH_CAPTION");
    ASSERT_TRUE(game.reachesMap());
    // Turning the page must not bring up the vehicle's balloon, which was passed over on the page
    // before.
    pressAndAwaitPage(game, "rightButton", 2);
    EXPECT_FALSE(game.shows(message("TUTO_MAP_VEHICLE_CAPTION")));
}

TEST(TitleJourney, TheMapSendsAPlayerWithAnOverfullBoxToMakeRoom)
{
    MapGame game;
    // Lowers the limit below the number of units the account already holds, which makes the box
    // overfull without adding any.
    game.edit([](server::Context& context) { context.player().maxUnits = 5; });
    game.arriveOnMap();
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("GAME_MESS_0075")); }));
    game.tapWidget("blank_btn1/button");
    ASSERT_TRUE(game.scenes().isNowBaseController());
    EXPECT_EQ(game.selections().shortcutId, VnShortcutId::Shop);
}

TEST(TitleJourney, TheDeckAreaOfTheBarLeadsFromTheMapToTheDeckWithoutASound)
{
    MapGame game;
    game.enterMap();
    VnBaseTransitionLayer& bar = *dynamic_cast<VnHubSceneView&>(test::BareGame::view()).getTransitionLayer();
    // The bar already has the deck as its current button while the map is still shown, and the tap
    // must lead there nonetheless.
    bar.setCurrentButton(VnShortcutId::Deck);
    // Has to exist before the tap, as it can only hear what is played during its lifetime.
    const test::EffectEar ear(VnSeId::Decide);
    game.tap(*game.widgetInSight("shortcutDeckPanel"));
    ASSERT_TRUE(game.reaches(kVnBaseStatus::DeckEdit));
    EXPECT_FALSE(ear.heard());
}

TEST(TitleJourney, TheMapLetsANewPlayerOnlyTapTheFirstDungeon)
{
    // Uses a newly signed-up account and not the map's prepared one, since the compulsory tutorial
    // has to be still running.
    test::TitleGame game;
    game.launch();
    game.signUp();
    game.skipStory();
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("TUTO1_MAP_SELECT_DUNGEON_CAPTION")); }));
    game.screenshot("map/18_first_balloon");
    // The page is read before a tap turns it.
    game.readBalloon();
    game.tap(kMiddle);
    ASSERT_TRUE(game.waitUntil([] { return MapGame::worldMap()->isIdle(); }));
    game.wait(0.4f);
    EXPECT_TRUE(showsMarker(1, "tutoFlame"));
    game.screenshot("map/19_first_dungeon");

    // A drag this long would move the page at any other time. During the tutorial the first
    // dungeon has to stay in the middle.
    game.drag({150, 900}, {500, 950});
    EXPECT_TRUE(isCentredOn(1));
    for (const auto* button : {"backButton", "rescueButton", "homeButton", "shortcutGachaButton"})
        EXPECT_FALSE(game.widgetInSight(button)->isTouchEnabled()) << button;
    game.tap(*MapGame::page().chipOf(1));
    EXPECT_TRUE(game.waitUntil([&] { return game.shown<VnDigStartDungeonDetailLayer>() != nullptr; }));
}

TEST(TitleJourney, TheLastBalloonComesAgainUntilTheTutorialsEndIsReportedAndLeadsToTheBonuses)
{
    MapGame game;
    forgetTutorials(game, {14});
    game.arriveOnMap();
    // The report of the tutorial's end is lost before it reaches the server.
    game.server().inject({.kind = server::Fault::Kind::DropBefore, .path = "tutorial/complete"});
    readBalloon(game, "TUTO4_MAP_GACHA_END_CAPTION");
    game.wait(2);
    // Without that report the script stays at its last step, which is why the same balloon is due
    // on the next arrival.
    ASSERT_EQ(game.entity<VnTutorialEntity>().tutorialScript(), 23);

    game.arriveOnMap();
    readBalloon(game, "TUTO4_MAP_GACHA_END_CAPTION");
    ASSERT_TRUE(game.waitUntil([&] { return game.widgetInSight("skipButton") != nullptr; }));
    // Drops the requests made so far, so that the comparison further down holds only what the
    // cards send.
    game.takeRequests();
    game.wait(1);
    game.screenshot("map/16_bonus_battle");
    // The battle hides the status bar, and leaves its plate rather than a black band.
    EXPECT_FALSE(test::BareGame::view().getStatusLayer()->isVisible());
    // Samples a point near the edge of the screen, in the strip that the hidden status bar would
    // otherwise cover.
    EXPECT_FALSE(test::isClose(test::pixelAt(game.capture(), {360, 1270}), engine::kBlack));
    game.tapWidget("skipButton");
    game.wait(1);
    game.tapWidget("Button_Next_Frame");
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("DAILY_BONUS_TITLE")); }));
    game.wait(1);
    game.screenshot("map/17_daily_bonus");
    game.tapWidget("Button_Next_Frame");
    // Exactly one request is expected from the battle to this point, so a card reported twice, or
    // any other request in between, fails the test.
    EXPECT_EQ(game.takeRequests(), std::vector<std::string>{"bonus/read"});
    game.tapWidget("Button_Next");
    EXPECT_TRUE(game.waitUntil([&] { return game.scenes().isNowBaseController(); }));
    EXPECT_TRUE(game.entity<VnTutorialEntity>().isFinishedCompulsionTutorial());
}

} // namespace
