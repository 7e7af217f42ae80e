#include "common/stored_file.h"
#include "driver/dig_journey_game.h"
#include "driver/title_game.h"
#include "game/entity/story/vn_scenario_entity.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/scene/demo/demo_message.h"
#include "game/scene/demo/vn_layer_demo.h"
#include "game/scene/digstart/vn_dig_start_dungeon_detail_layer.h"
#include "game/scene/map/vn_map_scene_controller.h"
#include "game/storage/vn_file_controller.h"

#include <filesystem>
#include <fstream>

namespace velorn {
namespace {

using test::DigJourneyGame;
using test::MapGame;

constexpr engine::Point kMiddle{360, 640};

/// Taps through the map's balloon with that caption, and waits until the map can be used.
void readMapBalloon(test::Driver& game, std::string_view captionKey)
{
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(message(captionKey)); })) << captionKey;
    while (game.widgetInSight("tutoBalloon"))
        game.tap(kMiddle);
    ASSERT_TRUE(game.waitUntil([] { return MapGame::worldMap() && MapGame::worldMap()->isIdle(); }));
}

/// From the map, through the first dungeon's panel and the pre-dig scene, to the end of the dig and back to the map.
void digMission(DigJourneyGame& game, int mission)
{
    game.wait(0.5f);
    game.tap(*MapGame::page().chipOf(1));
    ASSERT_TRUE(game.waitUntil([&] { return game.offers("normalGameButton"); }));
    game.wait(0.5f);
    game.screenshot("tutorial/mission" + std::to_string(mission) + "_panel");
    game.tapWidget("normalGameButton");
    ASSERT_TRUE(game.waitUntil([&] {
        if (game.balloon() > 0)
            game.tap(kMiddle);
        return game.offers("startButton");
    }));
    game.wait(1);
    game.screenshot("tutorial/mission" + std::to_string(mission) + "_ready");
    game.tapWidget("startButton");
    ASSERT_TRUE(game.waitUntil([] { return DigJourneyGame::findLayer() != nullptr; }));
    EXPECT_EQ(game.selections().selectMissionIndex, mission);
    ASSERT_TRUE(test::DigBot(game).finish());
    ASSERT_TRUE(game.waitUntil([&] {
        for (const std::string_view button : {"BTN_NEXT", "BTN_GO_MAP"}) {
            if (game.offers(button))
                game.tapWidget(button);
        }
        if (game.balloon() > 0)
            game.tap(kMiddle);
        return MapGame::worldMap() != nullptr || game.shown<VnLayerDemo>() != nullptr;
    }));
}

TEST(TitleJourney, ANewPlayerDigsTheFirstTwoMissionsAndHearsWhatComesNext)
{
    const test::TemporaryDirectory data;
    test::inFreshProcess([&] {
        test::TitleGame game({.dataDirectory = data.path()});
        game.launch();
        game.signUp();
        for (int page = 0; page < 3; ++page) {
            game.wait(1.5f);
            game.tap(kMiddle);
        }
        game.screenshot("tutorial/1_opening_story");
        game.skipStory();
        readMapBalloon(game, "TUTO1_MAP_SELECT_DUNGEON_CAPTION");
    });
    test::inFreshProcess([&] {
        DigJourneyGame game({.dataDirectory = data.path()});
        game.goTo<VnMapSceneController>();
        ASSERT_TRUE(game.waitUntil([] { return MapGame::worldMap() && MapGame::worldMap()->isIdle(); }));
        ASSERT_NO_FATAL_FAILURE(digMission(game, 1));
        ASSERT_NO_FATAL_FAILURE(readMapBalloon(game, "TUTO2_MAP_NEXT_MISSION_CAPTION"));
        game.screenshot("tutorial/2_second_mission");
        ASSERT_NO_FATAL_FAILURE(digMission(game, 2));

        ASSERT_TRUE(game.waitUntil([&] { return game.shown<DemoMessage>() != nullptr; }));
        game.wait(1.5f);
        game.screenshot("tutorial/3_second_story");
        EXPECT_EQ(std::ranges::count(game.server().requests(), "scenario/read", &server::RequestRecord::path), 1);
        ASSERT_TRUE(game.waitUntil([&] {
            game.tap(kMiddle);
            game.wait(0.5f);
            return game.shown<VnLayerDemo>() == nullptr;
        }));
        readMapBalloon(game, "TUTO3_MAP_NEXT_MISSION_CAPTION");
        EXPECT_EQ(game.entity<VnTutorialEntity>().tutorialScript(), 13);
    });
}

TEST(TitleJourney, AStoryFollowsItsFlagsAndSkipsToItsEndingAndThenGoesToTheSceneThatItNames)
{
    MapGame game;
    game.enterMap();
    constexpr int kStory = 90;
    const std::filesystem::path script = VnFileController::downloadPath() + "demo/script/event_0090.qvc";
    std::filesystem::create_directories(script.parent_path());
    std::ofstream(script, std::ios::binary)
        << *common::encodeResource("BG shaft MES_BG desk NAME 0 Tamsin CHR 0 tamsin POS Tamsin LEFT #MOV F01 2 "
                                   "#if F01 > 1 { >Tamsin Taken } #if F01 = 1 { >Tamsin Passed } #INC F01 "
                                   "NAME 1 Odo CHR 1 odo POS Odo LEFT >Odo Crowded SKIP_ON >1 Skippable >1 Never END: "
                                   "#if F01 = 3 { >Tamsin Ending } #END");

    game.entity<VnScenarioEntity>().scenarioMasterId = kStory;
    game.entity<VnScenarioEntity>().startScenario(&test::BareGame::view(), NextScene::Base, true);
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("Taken"); }));
    game.tap(kMiddle);
    game.tap(kMiddle);
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("Crowded"); }));
    EXPECT_FALSE(game.shows("Passed"));
    game.wait(1);
    game.screenshot("story/journey_two_at_one_place");
    // Tamsin has made room for Odo.
    game.drag({360, 700}, {360, 400});
    game.wait(0.5f);
    EXPECT_TRUE(game.shows("Taken")) << "the backlog";
    game.screenshot("story/journey_backlog");
    game.tap(kMiddle);
    game.tap(kMiddle);
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("Skippable"); }));
    game.tap({100, 1230});
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("Ending"); }));
    EXPECT_FALSE(game.shows("Never"));
    game.wait(1);
    game.tap(kMiddle);
    game.tap(kMiddle);
    EXPECT_TRUE(game.waitUntil([&] { return game.scenes().isNowBaseController(); }));
}

} // namespace
} // namespace velorn
