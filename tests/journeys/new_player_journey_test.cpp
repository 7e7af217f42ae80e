#include "driver/dig_journey_game.h"
#include "driver/title_game.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/unit/vn_dig_unit_entity.h"
#include "game/scene/demo/demo_message.h"
#include "game/scene/demo/vn_layer_demo.h"
#include "game/scene/digstart/vn_dig_start_dungeon_detail_layer.h"
#include "game/scene/title/vn_title_attension_scene_layer.h"
#include "game/scene/title/vn_title_login_scene_layer.h"
#include "game/ui/scroll/vn_scroll_frame.h"
#include "server/game_server.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace velorn {
namespace {

using test::MapGame;

constexpr engine::Point kMiddle{360, 640};

/// The whole game from its logo, on the data directory of one install, played by taps alone.
class NewPlayer : public test::DigJourneyGame {
public:
    explicit NewPlayer(const std::string& data) : DigJourneyGame({.dataDirectory = data, .fromLogo = true}) {}

    void shoot(std::string_view what) { screenshot("newplayer/" + std::string(what)); }
    long requestCount(std::string_view path) const
    {
        return std::ranges::count(server().requests(), path, &server::RequestRecord::path);
    }

    template <class Screen>
    void awaitTitle()
    {
        ASSERT_TRUE(waitUntil([this] { return shown<Screen>() && shown<Screen>()->isArmed(); }));
    }

    /// From the logo of an install that has an account.
    void logIn()
    {
        awaitTitle<VnTitleAttensionSceneLayer>();
        tap(kMiddle);
        awaitTitle<VnTitleLoginSceneLayer>();
        tap(kMiddle);
    }

    static bool mapIsIdle() { return MapGame::worldMap() && MapGame::worldMap()->isIdle(); }
    [[nodiscard]] bool awaitsMap() { return waitUntil(mapIsIdle); }

    /// Waits for the map's balloon with that caption.
    void awaitMapBalloon(std::string_view captionKey)
    {
        ASSERT_TRUE(waitUntil([&] { return shows(message(captionKey)); })) << captionKey;
        wait(0.5f);
    }
    /// Taps through it, and waits until the map can be used.
    void readMapBalloon(std::string_view captionKey)
    {
        awaitMapBalloon(captionKey);
        while (widgetInSight("tutoBalloon"))
            tap(kMiddle);
        ASSERT_TRUE(awaitsMap());
    }

    /// From the map through the first dungeon's panel to the ready-to-start screen.
    void openMission(std::string_view shot)
    {
        wait(0.5f);
        tap(*MapGame::page().chipOf(1));
        ASSERT_TRUE(waitUntil([&] { return offers("normalGameButton"); }));
        wait(0.5f);
        shoot(std::string(shot) + "_panel");
        tapWidget("normalGameButton");
        ASSERT_TRUE(waitUntil([&] { return widgetInSight("startButton") && !scenes().isStillConnecting(); }));
    }

    /// From ready-to-start, through the dig and its result, back to the map or into a story.
    void digMission(int mission, std::string_view shot)
    {
        ASSERT_TRUE(waitUntil([&] {
            if (balloon() > 0)
                tap(kMiddle);
            return offers("startButton");
        }));
        wait(1);
        shoot(std::string(shot) + "_ready");
        tapWidget("startButton");
        ASSERT_TRUE(waitUntil([] { return findLayer() != nullptr; }));
        EXPECT_EQ(selections().selectMissionIndex, mission);
        ASSERT_TRUE(test::DigBot(*this).finish());
        bool shotResult = false;
        ASSERT_TRUE(waitUntil(
            [&] {
                for (const std::string_view button : {"BTN_NEXT", "BTN_GO_MAP"}) {
                    if (offers(button)) {
                        if (!shotResult) {
                            wait(0.5f);
                            shoot(std::string(shot) + "_result");
                            shotResult = true;
                        }
                        tapWidget(button);
                    }
                }
                if (balloon() > 0)
                    tap(kMiddle);
                return MapGame::worldMap() != nullptr || shown<VnLayerDemo>() != nullptr;
            },
            120));
    }

    static int position() { return entity<VnTutorialEntity>().tutorialScript(); }
};

/// Ends the process as a player's swipe does: nothing more is sent, saved or answered.
[[noreturn]] void quit()
{
    std::fflush(nullptr);
    std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

TEST(NewPlayerJourney, AFreshInstallIsTaughtByTapsAndResumesWhereverItIsLeft)
{
    const test::TemporaryDirectory data;
    test::inFreshProcess([&] {
        test::TitleGame game({.dataDirectory = data.path()});
        game.launch();
        game.passNotice();
        game.awaitScreen<VnTitleTouchStartSceneLayer>();
        game.screenshot("newplayer/01_touch_start");
        game.tap(kMiddle);
        game.awaitScreen<VnTitleAcceptPolicySceneLayer>();
        game.screenshot("newplayer/02_terms");
        game.tapWidget("yesButton");
        game.awaitScreen<VnTitleAccountSceneLayer>();
        game.fillIn("Label_Name", "Marlow");
        game.screenshot("newplayer/03_account");
        game.tapWidget("Button_Start");
        game.answerDialog("GAME_MESS_0132");
        game.answerDialog("GAME_MESS_0130");
        game.awaitStory();
        for (int page = 0; page < 3; ++page) {
            game.wait(1.5f);
            game.tap(kMiddle);
        }
        game.screenshot("newplayer/04_opening_story");
        game.skipStory();
        ASSERT_TRUE(game.waitUntil([&] { return game.shows(message("TUTO1_MAP_SELECT_DUNGEON_CAPTION")); }));
        game.wait(0.5f);
        game.screenshot("newplayer/05_first_balloon");
        while (game.widgetInSight("tutoBalloon"))
            game.tap(kMiddle);
        ASSERT_TRUE(game.waitUntil(NewPlayer::mapIsIdle));
        EXPECT_EQ(NewPlayer::position(), 1);
    });

    // Dungeon 1, mission 1, and a quit at position 8, before its news has been read.
    test::inFreshProcess([&] {
        NewPlayer game(data.path());
        game.logIn();
        ASSERT_TRUE(game.awaitsMap());
        game.shoot("06_map_framed");
        ASSERT_NO_FATAL_FAILURE(game.openMission("07_mission1"));
        ASSERT_NO_FATAL_FAILURE(game.digMission(1, "08_mission1"));
        ASSERT_NO_FATAL_FAILURE(game.awaitMapBalloon("TUTO2_MAP_NEXT_MISSION_CAPTION"));
        EXPECT_EQ(NewPlayer::position(), 8);
        quit();
    });

    // Mission 2, its story, and a quit at position 14, with the party to change.
    test::inFreshProcess([&] {
        NewPlayer game(data.path());
        game.logIn();
        ASSERT_NO_FATAL_FAILURE(game.awaitMapBalloon("TUTO2_MAP_NEXT_MISSION_CAPTION"));
        game.shoot("09_second_mission_balloon");
        ASSERT_NO_FATAL_FAILURE(game.readMapBalloon("TUTO2_MAP_NEXT_MISSION_CAPTION"));
        ASSERT_NO_FATAL_FAILURE(game.openMission("10_mission2"));
        ASSERT_NO_FATAL_FAILURE(game.digMission(2, "11_mission2"));
        ASSERT_TRUE(game.waitUntil([&] { return game.shown<DemoMessage>() != nullptr; }));
        game.wait(1.5f);
        game.shoot("12_second_story");
        ASSERT_TRUE(game.waitUntil([&] {
            game.tap(kMiddle);
            game.wait(0.5f);
            return game.shown<VnLayerDemo>() == nullptr;
        }));
        ASSERT_NO_FATAL_FAILURE(game.awaitMapBalloon("TUTO3_MAP_NEXT_MISSION_CAPTION"));
        game.shoot("13_third_mission_balloon");
        ASSERT_NO_FATAL_FAILURE(game.readMapBalloon("TUTO3_MAP_NEXT_MISSION_CAPTION"));
        ASSERT_NO_FATAL_FAILURE(game.openMission("14_mission3"));
        ASSERT_TRUE(game.waitUntil([&] { return game.balloon() == 14; }));
        game.wait(0.5f);
        game.shoot("15_party_balloon");
        game.readBalloon(14);
        EXPECT_EQ(NewPlayer::position(), 14);
        quit();
    });

    // The change of member, mission 3, and a quit at position 21, before the first draw.
    test::inFreshProcess([&] {
        NewPlayer game(data.path());
        game.logIn();
        ASSERT_TRUE(game.awaitsMap());
        ASSERT_NO_FATAL_FAILURE(game.openMission("16_mission3_again"));
        game.wait(0.5f);
        game.shoot("17_member_flashing");
        game.tapWidget("Panel_7", 1);
        game.readBalloon(15);
        game.shoot("18_unit_list");
        const auto& units = game.entity<VnDigUnitEntity>().getUnitList();
        const auto recruit = std::ranges::find(units, 3, &VnDigUnitEntity::Unit::masterId);
        ASSERT_NE(recruit, units.end());
        game.wait(0.2f);
        game.tap(*game.shown<VnScrollFrame>()->getItemByID(recruit->unitId));
        ASSERT_TRUE(game.waitUntil([&] { return game.balloon() == 16; }));
        game.wait(0.5f);
        game.shoot("19_compare");
        game.readBalloon(16);
        game.tapWidget("changeButton");
        ASSERT_TRUE(game.waitUntil([&] { return game.balloon() == 17; }));
        game.shoot("20_jobs");
        game.readBalloon(17);
        game.tapWidget("backButton");
        ASSERT_TRUE(game.waitUntil([&] { return game.balloon() == 18; }));
        game.wait(0.5f);
        game.shoot("21_party_ready");
        game.readBalloon(18);
        ASSERT_NO_FATAL_FAILURE(game.digMission(3, "22_mission3"));
        ASSERT_NO_FATAL_FAILURE(game.awaitMapBalloon("TUTO4_MAP_GACHA_START_CAPTION"));
        EXPECT_EQ(NewPlayer::position(), 21);
        quit();
    });

    // The first draw, and a quit while the tutorial's end is on its way.
    test::inFreshProcess([&] {
        NewPlayer game(data.path());
        game.logIn();
        ASSERT_NO_FATAL_FAILURE(game.awaitMapBalloon("TUTO4_MAP_GACHA_START_CAPTION"));
        game.shoot("23_draw_balloon");
        ASSERT_NO_FATAL_FAILURE(game.readMapBalloon("TUTO4_MAP_GACHA_START_CAPTION"));
        game.wait(1);
        game.tapWidget("shortcutGachaButton");
        ASSERT_TRUE(game.reaches(kVnBaseStatus::GachaMenu));
        game.wait(1);
        game.shoot("24_gacha_menu");
        game.tapWidget("GachaButton");
        game.wait(0.5f);
        game.shoot("25_draw_dialog");
        const std::size_t owned = game.entity<VnDigUnitEntity>().getUnitList().size();
        game.tapWidget("ButtonGacha1");
        ASSERT_TRUE(game.reaches(kVnBaseStatus::PremiumDraw));
        EXPECT_EQ(game.entity<VnDigUnitEntity>().getUnitList().size(), owned + 1);
        game.wait(1);
        game.shoot("26_draw");
        ASSERT_TRUE(game.waitUntil(
            [&] {
                if (game.offers("backButton"))
                    game.tapWidget("backButton");
                else if (game.offers("skipButton"))
                    game.tapWidget("skipButton");
                else
                    game.drag({360, 220}, {360, 560});
                game.wait(0.5f);
                return MapGame::worldMap() != nullptr;
            },
            60));
        ASSERT_NO_FATAL_FAILURE(game.awaitMapBalloon("TUTO4_MAP_GACHA_END_CAPTION"));
        game.shoot("27_last_balloon");
        game.setHoldsTime(false);
        game.server().inject({.kind = server::Fault::Kind::Delay, .value = 600000, .path = "tutorial/complete"});
        while (game.widgetInSight("tutoBalloon"))
            game.tap(kMiddle);
        // The server holds the request unanswered.
        ASSERT_TRUE(game.waitUntil([&] { return game.scenes().isStillConnecting(); }, 10));
        game.wait(1);
        EXPECT_TRUE(game.scenes().isStillConnecting());
        EXPECT_EQ(NewPlayer::position(), 23);
        quit();
    });

    // The last balloon comes again, and its end leads through the login bonus to the notices.
    test::inFreshProcess([&] {
        NewPlayer game(data.path());
        game.logIn();
        ASSERT_NO_FATAL_FAILURE(game.awaitMapBalloon("TUTO4_MAP_GACHA_END_CAPTION"));
        while (game.widgetInSight("tutoBalloon"))
            game.tap(kMiddle);
        bool shotBonus = false;
        ASSERT_TRUE(game.waitUntil(
            [&] {
                for (const std::string_view button : {"skipButton", "Button_Next_Frame", "Button_Next"}) {
                    if (game.offers(button)) {
                        if (!shotBonus) {
                            game.wait(1);
                            game.shoot("28_login_bonus");
                            shotBonus = true;
                        }
                        game.tapWidget(button);
                        game.wait(0.5f);
                    }
                }
                return game.reaches(kVnBaseStatus::Notices, 0.5f);
            },
            60));
        game.wait(1);
        game.shoot("29_notices");
        EXPECT_TRUE(game.entity<VnTutorialEntity>().isFinishedCompulsionTutorial());
    });
}

} // namespace
} // namespace velorn
