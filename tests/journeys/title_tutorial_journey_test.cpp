/*
 * Plays a short story written by the test itself, from the encoded script to the scene that
 * follows it, and checks which of its lines appear. The script has to lie in the download folder
 * before the story is started, since the number 90 leads to event_0090.
 */
#include "common/stored_file.h"
#include "driver/map_game.h"
#include "game/entity/story/vn_scenario_entity.h"
#include "game/storage/vn_file_controller.h"

#include <filesystem>
#include <fstream>

namespace velorn {
namespace {

using test::MapGame;

constexpr engine::Point kMiddle{360, 640};

TEST(TitleJourney, AStoryFollowsItsFlagsAndSkipsToItsEndingAndThenGoesToTheSceneThatItNames)
{
    MapGame game;
    game.enterMap();
    constexpr int kStory = 90;
    const std::filesystem::path script = VnFileController::downloadPath() + "demo/script/event_0090.qvc";
    std::filesystem::create_directories(script.parent_path());
    // F01 is set to 2, so the line for more than 1 is shown and the one for exactly 1 is not. #INC
    // then makes it 3, which selects the ending. The skip has to leave out Never and still reach
    // that last condition.
    const std::optional<std::string> encoded =
        common::encodeResource("BG shaft MES_BG desk NAME 0 Tamsin CHR 0 tamsin POS Tamsin LEFT #MOV F01 2 "
                               "#if F01 > 1 { >Tamsin Taken } #if F01 = 1 { >Tamsin Passed } #INC F01 "
                               "NAME 1 Odo CHR 1 odo POS Odo LEFT >Odo Crowded SKIP_ON >1 Skippable >1 Never END: "
                               "#if F01 = 3 { >Tamsin Ending } #END");
    ASSERT_TRUE(encoded);
    std::ofstream(script, std::ios::binary) << encoded.value_or("");

    game.entity<VnScenarioEntity>().scenarioMasterId = kStory;
    game.entity<VnScenarioEntity>().startScenario(&test::BareGame::view(), VnLayerDemo::NEXT_SCENE::Base, true);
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
    // Skipping works from SKIP_ON onwards, so the tap waits until a line after it is shown.
    game.tap({100, 1230});
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("Ending"); }));
    EXPECT_FALSE(game.shows("Never"));
    game.wait(1);
    game.tap(kMiddle);
    game.tap(kMiddle);
    // Base is the scene named when the story was started.
    EXPECT_TRUE(game.waitUntil([&] { return game.scenes().isNowBaseController(); }));
}

} // namespace
} // namespace velorn
