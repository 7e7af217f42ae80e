/*
 * Plays the way from the map into a dig against a test server, checking what the player sees,
 * which requests went out and what the server kept. The path runs from a dungeon's panel through
 * the partner's choice to the deck check, whose start button leads to the dig layer. Sent requests
 * pile up until they are taken, so a test empties the record just before the step it wants to
 * judge. Other tests leave the straight way through lost files, a dropped request, held fingers, a
 * due story and the tutorials.
 */
#include "driver/dig_game.h"
#include "driver/dig_start_game.h"
#include "driver/map_game.h"
#include "game/entity/local/vn_fllow_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/unit/auto_deck.h"
#include "game/entity/unit/vn_dig_skill_entity.h"
#include "game/framework/vn_scene_manager.h"
#include "game/scene/demo/vn_layer_demo.h"
#include "game/scene/map/vn_map_scene_controller.h"
#include "game/ui/overlay/vn_tutorial_layer.h"
#include "game/ui/scroll/vn_scroll_frame.h"
#include "server/core/context.h"
#include "server/player/units.h"
#include "server/world.h"

#include <algorithm>
#include <filesystem>

namespace velorn {
namespace {

using Game = test::DigStartGame;
using LayerId = VnDigStartLayerId;
using Paths = std::vector<std::string>;

// Decks are numbered from 1 here, while the server counts them from 0: deck(2) is the server's
// decks[1], and its activeDeck is then 1.
VnDigDeckEntity::Deck deck(int number)
{
    return Game::entity<VnDigDeckEntity>().getDeck(number);
}

/// Leaves the player at rank 1 with four of the dearest digger, who make up the first deck.
void keepOnlyDearUnits(server::Context& context)
{
    // The units are cleared together with the decks, since a deck holds unit ids and would go on
    // naming units that are gone.
    server::Player& player = context.player();
    player.level = 1;
    player.exp = 0;
    player.units.clear();
    player.decks = {};
    // The projection compares units by cost alone, and of several equally dear ones the first is
    // taken.
    const int dearest = std::ranges::max(context.world().units, {}, &common::masters::Unit::cost).id;
    // Each slot gets a unit of its own with a fresh id, so one kind of digger can fill the whole
    // deck.
    for (std::string& id : player.decks.front())
        id = server::addUnit(context, dearest, 1).id;
}

TEST(DigJourney, FromTheMapWithAPartnerAndAnAutoDeckIntoTheDig)
{
    Game game;
    game.enterMap();
    game.openDungeon(2);
    game.tapWidget("normalGameButton");
    ASSERT_TRUE(game.reachesLayer(LayerId::PartnerSelect));
    game.screenshot("dig_start/partners");
    // Read before the dig is started, as the check at the end measures the drop from this value.
    const int stamina = game.user().getStaminaNow();

    game.choosePartner();
    const VnFriendEntity::Partner partner =
        game.entity<VnFriendEntity>().getPartnerFromUid(game.selections().selectFriendId);
    // A master id of 0 marks an empty entry, so this stops the test before an unknown partner is
    // compared with the decks.
    ASSERT_NE(partner.unit.masterId, 0);
    // The partner is put in the last slot of every deck, not just of the one shown, so paging
    // cannot lose him.
    for (int number = 1; number <= VnDigDeckEntity::kDeckCount; ++number)
        EXPECT_EQ(deck(number).units.back().unitId, partner.unit.unitId);
    game.screenshot("dig_start/ready");

    // A quick drag of 160 points to the left turns to the next deck, and the wait lets the page
    // come to rest before its number is read.
    game.drag({500, 720}, {340, 720}, 0.1f);
    game.wait(0.4f);
    EXPECT_EQ(game.textOf("deckValueLabel"), "2");
    game.screenshot("dig_start/ready_second_deck");
    // Drops what was sent so far, so the list compared after the start covers just the auto deck
    // and the start.
    game.takeRequests();
    game.tapWidget("deckAutoButton");
    game.awaitAnswers();
    game.screenshot("dig_start/ready_auto");

    const VnDigDeckEntity::Deck party = deck(2);
    // The partner sits among the units but does not count towards the cost, so his share is taken
    // off in advance. With a partner of cost 5 and members of 3 and 4, the sum runs -5 + 3 + 4 + 5
    // = 7. His life does count, so that sum starts at 0.
    int cost = -partner.unit.cost;
    int life = 0;
    for (const VnDigDeckEntity::Unit& member : party.units) {
        cost += member.cost;
        life += member.vital;
    }
    // An empty party would add up to nothing and could match an empty label, so the sum must be a
    // real one.
    EXPECT_GT(cost, 0);
    EXPECT_EQ(game.textOf("totalCostValueLabel"),
              std::to_string(cost) + ":" + std::to_string(game.user().getMaxDeckCost()));
    EXPECT_EQ(game.textOf("totalHPValueLabel"), std::to_string(life));

    game.tapWidget("startButton");
    ASSERT_TRUE(game.waitUntil([] { return test::DigGame::findLayer() != nullptr; }));
    // The comparison is exact: a request that is missing, doubled or out of order fails it.
    EXPECT_EQ(game.takeRequests(), (Paths{"deck/active", "deck/edit", "dungeon/start", "scenario/check"}));
    // After a start the partner list is due to be fetched again, while the active deck is no
    // longer waiting to be sent.
    EXPECT_TRUE(game.selections().needsUpdate(NeedUpdateKind::PartnerList));
    EXPECT_FALSE(game.selections().needsUpdate(NeedUpdateKind::ActiveDeck));
    // The edit is used here to read the server's own copy, which shows that the requests were
    // carried out and not merely sent.
    game.server().edit(game.user().getUserId(), [&](server::Context& context) {
        EXPECT_EQ(context.player().activeDeck, 1);
        EXPECT_EQ(context.player().decks[1][0], party.units[0].unitId.id);
        EXPECT_EQ(context.player().stamina, stamina - 4);
    });
}

TEST(DigJourney, PartnersAreSortedAndTheirSkillsExplained)
{
    Game game;
    // Empties the record of the game's own start, so the count below belongs to entering the
    // scene.
    game.takeRequests();
    game.enterDigStart();
    EXPECT_EQ(std::ranges::count(game.takeRequests(), "partner/list"), 1);

    // Kept to recognise the end of the cycle, whichever key the list starts with.
    const std::string firstKey = game.textOf("sortValueLabel");
    game.tapWidget("sortButton");
    EXPECT_EQ(game.textOf("sortValueLabel"), message("GAME_WORD_RANK"));
    const auto& partners = game.entity<VnFriendEntity>().partners;
    const auto rankOf = [](const VnFriendEntity::Partner& partner) { return partner.user.lv; };
    // The first name in sight must belong to the highest rank, so this key sorts downwards.
    EXPECT_EQ(game.textOf("nameLabel"), std::ranges::max(partners, {}, rankOf).user.name);
    // One press above and eight here make nine, which brings the sort key round to where it began.
    for (int press = 1; press < 9; ++press)
        game.tapWidget("sortButton");
    EXPECT_EQ(game.textOf("sortValueLabel"), firstKey);

    const Widget* skill = game.widgetInSight("skillImageA");
    // The centre is turned from the widget's own coordinates into the world's, which the touch
    // needs. Press and lift are separate because the note is shown only while the finger is down.
    const engine::Point place = skill->toWorld(skill->size().centre());
    game.press(place);
    EXPECT_TRUE(game.widgetInSight("skillNoteLabel"));
    game.screenshot("dig_start/partner_skill");
    game.lift(place);
    EXPECT_FALSE(game.widgetInSight("skillNoteLabel"));

    // Nothing has changed, so the way back and forth asks for nothing.
    game.choosePartner();
    game.pressBack();
    ASSERT_TRUE(game.reachesLayer(LayerId::PartnerSelect));
    // The record was last emptied on entering, so sorting, the skill note and the choice of
    // partner are covered as well.
    EXPECT_EQ(game.takeRequests(), Paths{});
    game.tapWidget("backButton");
    ASSERT_TRUE(game.reachesMap());

    game.enterDigStart();
    EXPECT_EQ(deck(1).units.back().masterId, 0) << "a partner is lent for one visit";
    game.tapWidget("shortcutShopButton");
    EXPECT_TRUE(game.reaches(kVnBaseStatus::Shop));
}

TEST(DigJourney, ADeckOverTheLimitDoesNotStart)
{
    Game game;
    // The server's data is changed before the scene is entered, so the game loads the dear deck as
    // its own.
    game.edit(keepOnlyDearUnits);
    game.enterDigStart();
    game.choosePartner();
    game.takeRequests();
    game.tapWidget("startButton");
    game.wait(0.5f);
    EXPECT_TRUE(game.shows(message("GAME_MESS_0054")));
    game.screenshot("dig_start/cost_over");
    // The limit is checked in the game itself, so not even the deck is sent.
    EXPECT_EQ(game.takeRequests(), Paths{});

    // An auto deck that finds nobody leaves the deck alone; one that finds two empties the other slots.
    EXPECT_FALSE(assembleAutoDeck(game.entity<VnDigDeckEntity>(), 1, game.entity<VnDigUnitEntity>(), 1));
    // Slot 3 is the last of the four that were filled, so a failed call has not cleared the end of
    // the deck.
    EXPECT_NE(deck(1).units[3].masterId, 0);
    // The message about the cost has to be closed before the buttons beneath it can be used.
    game.tapWidget("yesButton");
    game.wait(0.5f);
    game.tapWidget("deckAutoButton");
    game.awaitAnswers();
    // The count takes in the pages beside the one in view: three members here and one partner in
    // each of five others make eight.
    EXPECT_EQ(game.shownWidgets("Panel_7").size(), 3u + 5) << "two and the partner, who is in five more decks";
    game.tapWidget("startButton");
    EXPECT_TRUE(game.waitUntil([] { return test::DigGame::findLayer() != nullptr; }));
}

TEST(DigJourney, WithTheDataFolderDeletedTheSavesMakeItAgainAndTheDigStarts)
{
    Game game;
    // The folder goes while the game is running, so later saves find no directory to write to.
    std::filesystem::remove_all(game.dataDirectory());
    // The downloaded pictures went with it, until a repair.
    game.allowMiss("file: ");
    // With no partners kept, the deck check comes first.
    game.enterDigStart(2, 1, LayerId::ReadyToStart);
    EXPECT_TRUE(std::filesystem::is_directory(game.dataDirectory() + "/repo"));
    EXPECT_FALSE(game.shows(message("GAME_MESS_SAVE_ERROR")));
    game.tapWidget("startButton");
    EXPECT_TRUE(game.waitUntil([] { return test::DigGame::findLayer() != nullptr; }));
}

TEST(DigJourney, APartyWhoseFilesAreMissingSaysSoAndGoesBackToTheTitle)
{
    Game game;
    game.enterDigStart();
    game.choosePartner();
    // As the deck check reads them from a file that has gone.
    Game::entity<VnDigDeckEntity>() = VnDigDeckEntity();
    // The start finds an emptied deck entity although a partner was chosen, and has to end in a
    // message instead of a dig.
    game.tapWidget("startButton");
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("GAME_MESS_PARTY_MISSING")); }));
    EXPECT_FALSE(game.shows(message("GAME_MESS_0177")));
    game.wait(0.5f);
    game.screenshot("dig_start/party_missing");
    game.tapWidget("yesButton");
    EXPECT_TRUE(game.waitUntil([] { return Game::scenes().isNowTitleController(); }));
}

TEST(DigJourney, AStoredDeckNumberPastTheLastPageShowsAndStartsTheLastDeck)
{
    Game game;
    // The stored index counts from 0, so the highest valid one is kDeckCount - 1 and this value
    // lies three past it.
    game.selections().selectDeckIndex = VnDigDeckEntity::kDeckCount + 2;
    game.selections().save();
    game.enterDigStart();
    game.choosePartner();
    EXPECT_EQ(game.textOf("deckValueLabel"), std::to_string(VnDigDeckEntity::kDeckCount));
    game.tapWidget("startButton");
    ASSERT_TRUE(game.waitUntil([] { return test::DigGame::findLayer() != nullptr; }));
    // The index is corrected in the selections too, not just on the label: the label shows
    // kDeckCount, the index is one less.
    EXPECT_EQ(game.selections().selectDeckIndex, VnDigDeckEntity::kDeckCount - 1);
}

TEST(DigJourney, AStartReleasedAfterTheSceneHasBeenLeftStartsNoDig)
{
    Game game;
    game.enterDigStart();
    game.choosePartner();
    const Widget* start = game.widgetInSight("startButton");
    // The point is worked out while the button's scene is still there. After the change of scene
    // only the point is used, not the widget.
    const engine::Point middle = start->toWorld(start->size().centre());
    game.press(middle);
    // The scene changes with the finger still down, so the lift arrives when the button's scene
    // has been left.
    VnSceneManager::getInstance().changeScene<VnMapSceneController>();
    game.takeRequests();
    game.lift(middle);
    ASSERT_TRUE(game.waitUntil([] { return test::MapGame::worldMap() != nullptr; }));
    game.awaitAnswers();
    // A dig started by mistake would need time to appear. The map is therefore checked again after
    // the wait, since its first appearance proves nothing about what follows.
    game.wait(3);
    EXPECT_NE(test::MapGame::worldMap(), nullptr);
    EXPECT_EQ(test::DigGame::findLayer(), nullptr);
    EXPECT_FALSE(Game::entity<VnFllowEntity>().needsUpdate(NeedUpdateKind::UnitList)) << "nothing was started";
}

TEST(DigJourney, TheDeckCheckNamesTheMissionsConditionAndExplainsSkills)
{
    Game game;
    game.enterDigStart(11, 1);
    game.choosePartner();
    EXPECT_EQ(game.textOf("playConditionValueLabel"), message("PLAY_CONDITION_QUEST", 3, 1));

    const Widget* skill = game.widgetInSight("skillImage01");
    // The finger stays down to the end of the test, which keeps the explanation open for the check
    // and the picture.
    game.press(skill->toWorld(skill->size().centre()));
    EXPECT_EQ(game.textOf("skillNameLabel"),
              game.entity<VnDigSkillEntity>().getSkillMasterFromId(deck(1).units[0].skillIds[0]).name);
    game.screenshot("dig_start/ready_skill");
}

TEST(DigJourney, AFailedListKeepsTheCoverClosedUntilItsRetry)
{
    Game game;
    // The list's request is dropped on its way, and the tap on the message's button below sends it
    // again with success.
    game.server().inject({.kind = server::Fault::Kind::DropBefore, .path = "partner/list"});
    game.goTo<VnDigStartSceneController>();
    ASSERT_TRUE(game.waitUntil([&] { return game.widgetInSight("yesButton") != nullptr; }));
    // Gives the cover time to open wrongly before the test looks for what lies behind it.
    game.wait(1);
    EXPECT_FALSE(game.widgetInSight("sortButton"));
    game.tapWidget("yesButton");
    ASSERT_TRUE(game.reachesLayer(LayerId::PartnerSelect));
    EXPECT_TRUE(game.widgetInSight("btnDecide"));
}

TEST(DigJourney, AHeldPartnerOrMemberOpensItsDetailOverBothBars)
{
    Game game;
    game.enterDigStart();
    const engine::Point firstRow{300, 950};
    // The drag lasts 0.8 seconds, longer than the 0.6 that make a hold further down, so only the
    // movement tells the two apart.
    game.drag(firstRow, firstRow + engine::Point{0, -400}, 0.8f);
    game.wait(1);
    ASSERT_TRUE(game.reachesLayer(LayerId::PartnerSelect)) << "a drag is no hold";

    // Off the picture, but by less than half the cell: still a hold.
    const Widget* picture = game.widgetInSight("imagePanel");
    ASSERT_TRUE(picture);
    const engine::Point start = picture->toWorld(picture->size().centre());
    // Half the width leads to the picture's edge and 12 more lead past it: on a picture 100 wide
    // the finger ends 62 from the centre.
    const engine::Point slid = start + engine::Point{picture->size().width / 2 + 12, 0};
    game.press(start);
    game.moveTo(slid);
    game.wait(0.6f);
    game.lift(slid);
    ASSERT_TRUE(game.reachesLayer(LayerId::DetailFromPartnerSelect));
    const int masterId =
        game.entity<VnFriendEntity>().getPartnerFromUid(game.selections().selectFriendId).unit.masterId;
    const std::string name = VnDigUnitEntity::getUnitMasterFromId(masterId).name;
    EXPECT_TRUE(game.shows(name));
    EXPECT_FALSE(game.widgetInSight("homeButton"));
    EXPECT_FALSE(game.widgetInSight("shortcutShopButton"));
    game.screenshot("dig_start/partner_detail");
    game.tapWidget("backButton");
    game.choosePartner();

    // This point lies on the partner's slot, as the name expected below is that of the partner
    // held before.
    game.hold({640, 720}, 1.1f);
    ASSERT_TRUE(game.reachesLayer(LayerId::DetailFromReadyToStart));
    EXPECT_TRUE(game.shows(name));
    game.pressBack();
    ASSERT_TRUE(game.reachesLayer(LayerId::ReadyToStart));
    EXPECT_TRUE(game.widgetInSight("homeButton"));
    EXPECT_TRUE(game.widgetInSight("shortcutShopButton")->isTouchEnabled());

    // The finger that held a member is lifted once the detail is on its way, which leaves it on its way.
    const Widget* member = game.widgetInSight("Panel_7");
    game.hold(member->toWorld(member->size().centre()), 1.1f);
    ASSERT_TRUE(game.reachesLayer(LayerId::DetailFromReadyToStart));
}

TEST(DigJourney, AnEmptySlotIsFilledFromTheUnitListAndThePartnerStays)
{
    Game game;
    game.enterDigStart();
    game.choosePartner();
    // Taken from the second deck while the first is still shown, which works because the partner
    // is in all of them.
    const VnID partner = deck(2).units.back().unitId;
    game.tapWidget("rightButton");
    game.wait(0.4f);
    game.takeRequests();
    game.tap({220, 720});
    ASSERT_TRUE(game.reachesLayer(LayerId::UnitList));
    // Leaving for the unit list first tells the server which deck is now active.
    EXPECT_EQ(game.takeRequests(), Paths{"deck/active"});

    game.wait(1);
    VnScrollFrameItem& recruit = *game.shown<VnScrollFrame>()->getItems().at(1);
    // The id is copied because the list and its items belong to a layer that is left before the
    // comparison.
    const VnID recruitId = recruit.id;
    game.tap(recruit);
    game.screenshot("dig_start/member_choice");
    game.tapWidget("changeButton");
    game.wait(1.5f);
    game.tapWidget("backButton");
    ASSERT_TRUE(game.reachesLayer(LayerId::ReadyToStart));
    EXPECT_EQ(game.textOf("deckValueLabel"), "2");
    EXPECT_EQ(deck(2).units[1].unitId, recruitId);
    EXPECT_EQ(deck(2).units.back().unitId, partner);
}

TEST(DigJourney, ADueStoryIsToldBeforeTheDig)
{
    Game game;
    game.enterDigStart(12, 1);
    game.choosePartner();
    // The prepared answers must be in place before the start button is tapped, since the check for
    // a due story follows from it.
    game.answerWith("scenario/check", R"({"scenariomaster_ids": [2]})");
    game.answerWith("scenario/read", "{}");
    game.tapWidget("startButton");
    ASSERT_TRUE(game.waitUntil([&] { return game.shown<VnLayerDemo>() != nullptr; }));
    game.wait(3);
    game.screenshot("dig_start/story");
    // A body that is not empty shows that the story was reported as read.
    EXPECT_NE(game.lastBodyOf("scenario/read"), "");

    game.tap({100, 1230});
    EXPECT_TRUE(game.waitUntil([] { return test::DigGame::findLayer() != nullptr; }));
}

TEST(DigJourney, TheSoloTutorialsOfPartnerAndDeckAreShownOnce)
{
    Game game;
    game.edit([](server::Context& context) {
        // The finished tutorials are kept by index, so each script number is translated before its
        // mark is erased.
        for (const int script : {30, 31})
            context.player().finishedTutorials.erase(VnTutorialEntity::getTutorialIndex(script));
    });
    game.enterDigStart();
    game.readBalloon();
    game.choosePartner();
    // The balloon blocks the start until it has been read, which the same check shows the other
    // way round below.
    EXPECT_FALSE(game.widgetInSight("startButton")->isTouchEnabled());
    game.readBalloon();
    EXPECT_TRUE(game.widgetInSight("startButton")->isTouchEnabled());

    game.tapWidget("backButton");
    game.choosePartner();
    EXPECT_FALSE(game.widgetInSight("tutorialPanel"));
}

TEST(DigJourney, TheCompulsoryTutorialSkipsThePartnerAndInsistsOnAChangeOfMember)
{
    Game game;
    game.rewindTutorial(13);
    // The layer to wait for is named because the tutorial goes straight to the deck check without
    // a choice of partner.
    game.enterDigStart(1, 3, LayerId::ReadyToStart);
    game.readBalloon();
    game.wait(0.2f);
    game.screenshot("dig_start/tutorial_member");
    EXPECT_EQ(game.entity<VnTutorialEntity>().tutorialScript(), 14);
    for (const std::string_view button : {"startButton", "backButton", "deckAutoButton", "rightButton"})
        EXPECT_FALSE(game.widgetInSight(button)->isTouchEnabled()) << button;
    game.tapWidget("Panel_7", 0);
    // The layer is already the expected one, so the wait gives a wrong change time to happen
    // before the check.
    game.wait(0.5f);
    EXPECT_TRUE(game.reachesLayer(LayerId::ReadyToStart));
}

} // namespace
} // namespace velorn
