/*
 * Opens a dungeon's detail panel on the map and checks what it tells of each mission and where its
 * buttons lead. A test first shapes the player on the server, with spent stamina, missing items or
 * a rescue request, and then enters the map, so that the panel is built from that state. From
 * there it pages through the missions, answers dialogs or goes on through the choice of partner
 * into the dig. The rescue tests share one request for the second mission of dungeon 2 at a depth
 * of 90, and their expected texts and depths depend on it.
 */
#include "driver/dig_game.h"
#include "driver/dig_start_game.h"
#include "game/entity/item/vn_item_entity.h"
#include "game/scene/digstart/vn_dig_start_dungeon_detail_layer.h"
#include "server/adventure/progress.h"
#include "server/adventure/rescues.h"
#include "server/core/context.h"
#include "server/player/player.h"
#include "server/player/rewards.h"
#include "server/player/simulated_players.h"

#include <algorithm>

namespace velorn {
namespace {

using Game = test::DigStartGame;

// The map that holds the dungeon is chosen before the map scene is entered. The dungeon must be in
// the catalogue, since the result of the search is used without a check.
void openPanel(Game& game, int dungeon)
{
    game.map().setNowMapNo(server::world().dungeons.find(dungeon)->map);
    game.enterMap();
    game.openDungeon(dungeon);
}

/// Taps through whatever the map tells of rescues, until it is idle.
void enterMapPastNotices(Game& game)
{
    game.arriveOnMap();
    // The condition does the tapping itself and returns false after each tap, so the next round
    // looks afresh for another notice. The no button is tried first: a question is declined, and a
    // notice with only a yes button is confirmed. The wait ends when neither button is left, the
    // map is idle and no connection is open.
    ASSERT_TRUE(game.waitUntil([&] {
        for (const std::string_view button : {"noButton", "yesButton"}) {
            if (Widget* shown = game.widgetInSight(button)) {
                game.wait(0.5f);
                game.tap(*shown);
                game.wait(0.5f);
                return false;
            }
        }
        return Game::worldMap() && Game::worldMap()->isIdle() && !Game::scenes().isStillConnecting();
    }));
}

// The waits before and after let one dialog settle and the next one appear, so calls can follow
// each other directly.
void answer(Game& game, std::string_view button)
{
    game.wait(0.5f);
    game.tapWidget(button);
    game.awaitAnswers();
    game.wait(0.5f);
}

// A failed ASSERT leaves only this function, not the test that called it, so callers wrap the call
// in ASSERT_NO_FATAL_FAILURE. The same is done here for the choice of partner.
void startDig(Game& game)
{
    ASSERT_NO_FATAL_FAILURE(game.choosePartner());
    game.tapWidget("startButton");
    ASSERT_TRUE(game.waitUntil([] { return test::DigGame::findLayer() != nullptr; }));
}

// The time is set along with the amount, so that recovery counted from it begins now and does not
// refill the stamina at once.
void spendStamina(server::Context& context)
{
    context.player().stamina = 0;
    context.player().staminaTime = context.now();
}

// The uid and the status are the caller's: another player's uid makes a request to answer, the
// player's own makes one to wait for. Missions count from 1, so mission 2 of this dungeon is
// "Slime Time".
server::RescueRequest requestOf(server::Context& context, int uid, server::RescueStatus status)
{
    return {.uid = uid,
            .status = status,
            .dungeon = 2,
            .mission = 2,
            .depth = 90,
            .unitMasterId = 3,
            .message = "My lamp went out!",
            .posted = context.now()};
}

/// How far the facts' box of the page in sight reaches above its first row, and below the row named.
std::pair<float, float> factsMargins(const Game& game, std::string_view lastRow)
{
    // Heights count upwards from the box's lower edge. In a box 200 high with a first row reaching
    // to 190 and a last row starting at 10, both margins are 10. The first child is taken for the
    // top row, and the named row must be in the box.
    const Widget* box = game.widgetInSight("missionInfoPanel/Panel");
    return {box->size().height - box->childWidgets().front()->bounds().top(), gui::find(box, lastRow)->bounds().y};
}

TEST(DigJourney, ThePanelPagesThroughTheMissionsAndCloses)
{
    Game game;
    openPanel(game, 2);
    EXPECT_TRUE(game.shows("Mossy Shaft 2"));
    EXPECT_EQ(game.textOf("missionNameLabel"), "Mind Your Head");
    EXPECT_EQ(game.textOf("meterLabel"), message("GAME_PARAM_INT_METER_TO_INT_METER", 130, 210, 80));
    // The panel opens on the dungeon's last mission, so there is nothing further to the right.
    EXPECT_FALSE(game.widgetInSight("mainPanel/rightButton"));
    const auto [above, below] = factsMargins(game, "actionLabel");
    EXPECT_FLOAT_EQ(above, below) << "a mission with no entry condition leaves no empty row";
    game.screenshot("dig_start/detail");

    // Positive distances drag to the right and lead to the mission before, negative ones to the
    // one after. The name is read once the page has settled.
    const auto swipe = [&](float by) {
        game.drag({360, 640}, {360 + by, 640});
        game.wait(0.4f);
        return game.textOf("missionNameLabel");
    };
    // Three cases in a row: the last page has no successor, 14 points are too few to turn a page,
    // and 40 are enough.
    EXPECT_EQ(swipe(-80), "Mind Your Head");
    EXPECT_EQ(swipe(14), "Mind Your Head");
    EXPECT_EQ(swipe(40), "Slime Time");
    game.tapWidget("mainPanel/leftButton");
    game.wait(0.4f);
    EXPECT_EQ(game.textOf("missionNameLabel"), "Tea Break");
    EXPECT_EQ(game.textOf("actionValueLabel"), "3");
    // From "Tea Break" two pages would lead back to "Mind Your Head", so the name tells one turn
    // from two.
    EXPECT_EQ(swipe(-330), "Slime Time") << "a long drag turns one page, not two";

    game.pressBack();
    game.wait(0.5f);
    EXPECT_FALSE(game.shown<VnDigStartDungeonDetailLayer>());
    EXPECT_TRUE(Game::scenes().isNowMapController());
}

TEST(DigJourney, ThePanelOpensOnTheMissionOfAQuest)
{
    Game game;
    game.enterMap();
    // The request for a quest's mission is made after the map is entered and before the panel
    // opens. Without it the panel would open on the last mission, as the test above shows.
    game.selections().setNeedUpdate(NeedUpdateKind::MapForQuest);
    game.selections().selectedMapDungeonId = 2;
    game.selections().selectedMapMissionIndex = 1;
    game.openDungeon(2);
    EXPECT_EQ(game.textOf("missionNameLabel"), "Tea Break");
}

TEST(DigJourney, InTheCompulsoryTutorialAMissionIsFreeAndThereIsNoWayBack)
{
    Game game;
    // With no stamina at all, reaching the next scene proves that the mission costs nothing.
    game.edit(spendStamina);
    game.enterMap();
    game.rewindTutorial(13);
    game.openDungeon(1);
    EXPECT_EQ(game.textOf("actionValueLabel"), "0");
    EXPECT_FALSE(game.widgetInSight("backButton")->isTouchEnabled());
    game.tapWidget("normalGameButton");
    EXPECT_TRUE(Game::scenes().isNowDigStartController());
}

TEST(DigJourney, TwoConfirmationsRecoverTheStaminaOnce)
{
    Game game;
    game.edit(spendStamina);
    openPanel(game, 2);
    // Both kinds of gold are added up, so the check holds whichever of them pays the price.
    const int gold = game.user().getPayGold() + game.user().getFreeGold();
    // Red marks a cost the player cannot pay. After the recovery the same label must be white
    // again.
    EXPECT_EQ(game.widgetInSight("actionValueLabel")->color(), (engine::Color{255, 0, 0}));

    game.tapWidget("normalGameButton");
    // Yes to the first question and no to the second must leave everything as it was, which the
    // empty request body further down confirms.
    answer(game, "yesButton");
    answer(game, "noButton");
    game.tapWidget("normalGameButton");
    game.wait(0.5f);
    game.screenshot("dig_start/stamina_short");
    answer(game, "yesButton");
    EXPECT_TRUE(game.shows(message("GAME_MESS_0036")));
    // An empty body means that the request has not been sent: one yes is not enough to spend gold.
    EXPECT_EQ(game.lastBodyOf("shop/stamina_full_charge"), "");

    answer(game, "yesButton");
    EXPECT_TRUE(game.shows(message("GAME_MESS_0039")));
    // This yes only closes the report of success, and the count that follows shows that it does
    // not pay again.
    answer(game, "yesButton");
    EXPECT_EQ(std::ranges::count(game.takeRequests(), "shop/stamina_full_charge"), 1);
    EXPECT_EQ(game.user().getStaminaNow(), game.user().getStaminaMax());
    EXPECT_EQ(game.user().getPayGold() + game.user().getFreeGold(), gold - game.user().getFullChargePrice());
    EXPECT_EQ(game.widgetInSight("actionValueLabel")->color(), engine::kWhite);

    game.tapWidget("normalGameButton");
    EXPECT_TRUE(game.reachesLayer(Game::LayerId::PartnerSelect));
}

TEST(DigJourney, ARecoveryWithoutCoinsOpensTheShop)
{
    Game game;
    game.edit([](server::Context& context) {
        spendStamina(context);
        // Both purses are emptied, since either one could otherwise pay for the recovery.
        context.player().paidGold = context.player().freeGold = 0;
    });
    openPanel(game, 2);
    game.tapWidget("normalGameButton");
    answer(game, "yesButton");
    // The second yes, which would pay if there were gold, leads to the shop instead, and no charge
    // is asked of the server.
    answer(game, "yesButton");
    game.screenshot("dig_start/shop");
    EXPECT_EQ(game.lastBodyOf("shop/stamina_full_charge"), "");

    answer(game, "returnButton");
    game.tapWidget("homeButton");
    EXPECT_TRUE(game.reaches(kVnBaseStatus::Home));
}

TEST(DigJourney, AMissingVehicleIsNamed)
{
    constexpr int kDungeon = 8;
    constexpr int kVehicle = 32000;
    Game game;
    game.edit([&](server::Context& context) {
        // Clears everything up to the mission that the dungeon's first one follows, so the dungeon
        // is open and the vehicle is the only thing in the way.
        server::clearThrough(context, context.world().dungeons.find(kDungeon)->missions.front().after);
        context.player().items.erase(kVehicle);
    });
    openPanel(game, kDungeon);
    game.tapWidget("normalGameButton");
    game.wait(0.5f);
    EXPECT_TRUE(game.shows(game.entity<VnItemEntity>().getItemMasterFromId(kVehicle).name));
    game.screenshot("dig_start/vehicle");
    game.tapWidget("yesButton");
    ASSERT_TRUE(game.waitUntil([] { return Game::scenes().isNowBaseController(); }));
}

TEST(DigJourney, AMissionWhoseConditionIsNotMetCannotBeStarted)
{
    Game game;
    openPanel(game, 11);
    EXPECT_TRUE(game.shows(message("PLAY_CONDITION_QUEST", 3, 1)));
    // The condition closes the button itself, so no message is needed when it is tapped.
    EXPECT_FALSE(game.widgetInSight("normalGameButton")->isTouchEnabled());
    // The word on the button is darkened along with it.
    for (const std::string_view part : {"normalGameButton", "normalGameButton/btn_label_white"})
        EXPECT_EQ(game.widgetInSight(part)->color(), (engine::Color{52, 52, 52})) << part;
    // The condition's row is now the lowest, and the box must have grown with it to keep its
    // margins equal.
    const auto [above, below] = factsMargins(game, "playConditionLabel");
    EXPECT_FLOAT_EQ(above, below);
    game.screenshot("dig_start/detail_closed");
}

TEST(DigJourney, AnEndlessDungeonShowsItsRecordsAndItsFinds)
{
    constexpr int kDungeon = 9;
    // Taken from the server's catalogue, so the test follows the dungeon's finds if their list
    // changes.
    const int known = server::world().dungeons.find(kDungeon)->jewels.front().id;
    Game game;
    game.edit([&](server::Context& context) {
        server::clearThrough(context, context.world().dungeons.find(kDungeon)->missions.front().after);
        context.state<server::Progress>().dungeons[kDungeon].bestDepth = 123;
        // The item is given to the player first, so that the finds can show it by name.
        server::grant(context, {server::RewardType::Item, known, 2});
    });
    openPanel(game, kDungeon);
    EXPECT_EQ(game.textOf("infinityMyRecordLabel/recordLabel"), "123 m");
    game.screenshot("dig_start/detail_endless");

    game.tapWidget("itemButton");
    game.wait(0.5f);
    // Icons are known by the item id in their tag. The loop keeps the last node that carries it,
    // or null if there is none, which the assertion below catches.
    engine::Node* icon = nullptr;
    for (engine::Node* node : game.shownNodes())
        icon = node->tag() == known ? node : icon;
    ASSERT_TRUE(icon);
    const engine::Point place = icon->toWorld(icon->size().centre());
    game.press(place);
    EXPECT_EQ(game.textOf("skillNameLabel"), game.entity<VnItemEntity>().getItemFromId(known).name);
    game.screenshot("dig_start/finds");
    game.lift(place);
    EXPECT_FALSE(game.widgetInSight("skillNameLabel"));

    game.tapWidget("closeButton");
    // Closing the finds leaves the panel open, as its item button can be tapped again straight
    // away.
    EXPECT_FALSE(game.widgetInSight("closeButton"));
    game.tapWidget("itemButton");
    game.wait(0.5f);
    // The back key leaves the panel, finds and all.
    game.pressBack();
    ASSERT_TRUE(game.waitUntil([&] { return !game.shown<VnDigStartDungeonDetailLayer>(); }));

    // The panel is opened anew to show that leaving it with the finds open has not spoilt the way
    // to the dig.
    game.openDungeon(kDungeon);
    game.tapWidget("normalGameButton");
    EXPECT_TRUE(game.reachesLayer(Game::LayerId::PartnerSelect));
}

TEST(DigJourney, ARescueStartsWithoutStamina)
{
    Game game;
    int victim = 0;
    game.edit([&](server::Context& context) {
        spendStamina(context);
        // The uid is carried out of the edit, because the simulated players can only be asked for
        // with the server's context and the result is compared after the start.
        victim = server::simulatedPlayers(context).at(0)->uid;
        server::currentRescueBoard(context).requests[victim] =
            requestOf(context, victim, server::RescueStatus::Waiting);
    });
    // The request makes the map show notices, which have to be answered before a dungeon can be
    // opened.
    enterMapPastNotices(game);
    game.openDungeon(2);
    // One page to the left of the last mission lies the one that the request names.
    game.tapWidget("mainPanel/leftButton");
    game.wait(2);
    EXPECT_TRUE(game.shows(message("GAME_PARAM_1M_IN_DEPTH_OF_THE_RESCUER", 90)));
    game.screenshot("dig_start/detail_rescue");

    game.tapWidget("rescueGameButton");
    ASSERT_NO_FATAL_FAILURE(startDig(game));
    EXPECT_EQ(test::DigGame::system().rescue.victims[0].uid, victim);
    // The index counts from 1 here, in step with mission 2 of the request.
    EXPECT_EQ(game.selections().selectMissionIndex, 2);
}

TEST(DigJourney, AWaitingRequestCountsDown)
{
    Game game;
    game.edit([](server::Context& context) {
        server::ownRescueRequest(context) = requestOf(context, context.player().uid, server::RescueStatus::Waiting);
    });
    enterMapPastNotices(game);
    game.openDungeon(2);
    game.tapWidget("mainPanel/leftButton");
    game.wait(0.5f);
    // The text is compared only with itself two seconds later, so the test does not depend on how
    // long a request lasts.
    const std::string before = game.textOf("rescueDemandLabel/meterLabel");
    game.screenshot("dig_start/detail_waiting");
    game.wait(2);
    EXPECT_NE(game.textOf("rescueDemandLabel/meterLabel"), before);
}

TEST(DigJourney, ARescuedPartyRestartsFromItsDepthWithoutStamina)
{
    Game game;
    game.edit([](server::Context& context) {
        spendStamina(context);
        server::ownRescueRequest(context) = requestOf(context, context.player().uid, server::RescueStatus::Rescued);
    });
    enterMapPastNotices(game);
    game.openDungeon(2);
    // No paging is needed: the panel opens by itself on the mission in which the party was
    // rescued.
    EXPECT_EQ(game.textOf("missionNameLabel"), "Slime Time");
    EXPECT_TRUE(game.shows(message("GAME_PARAM_PLAY_FROM_INT_METER", 90)));
    EXPECT_EQ(game.textOf("actionValueLabel"), "0") << "the restart is free";
    game.screenshot("dig_start/detail_rescued");

    game.tapWidget("normalGameButton");
    ASSERT_NO_FATAL_FAILURE(startDig(game));
    game.wait(1);
    // The party may have moved a little in the second since the start, so a difference of up to
    // one is allowed.
    EXPECT_NEAR(test::DigGame::depth(), 90, 1);
}

} // namespace
} // namespace velorn
