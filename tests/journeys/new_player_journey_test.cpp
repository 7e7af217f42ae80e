#include "driver/dig_journey_game.h"
#include "driver/title_game.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/entity/unit/vn_dig_unit_entity.h"
#include "game/scene/demo/demo_message.h"
#include "game/scene/demo/vn_layer_demo.h"
#include "game/scene/title/vn_title_attension_scene_layer.h"
#include "game/scene/title/vn_title_company_scene_layer.h"
#include "game/scene/title/vn_title_login_scene_layer.h"
#include "game/ui/overlay/vn_tutorial_layer.h"
#include "server/game_server.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace velorn {
namespace {

using test::MapGame;

constexpr engine::Point kMiddle{360, 640};

/// The whole game from its logo, on the data directory of one install, played by taps alone.
class NewPlayer : public test::DigJourneyGame {
public:
    explicit NewPlayer(const std::string& data) : DigJourneyGame({.dataDirectory = data, .fromLogo = true}) {}

    void shoot(std::string_view what) { screenshot("newplayer/" + std::string(what)); }
    /// Waits until the balloon of that script has come in beside its speaker, and takes its picture.
    void shootBalloon(int script, std::string_view what)
    {
        ASSERT_TRUE(waitUntil([&] { return balloon() == script && widgetInSight("tutoBalloon"); })) << what;
        wait(0.5f);
        shoot(what);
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

    /// Drags the map until the dungeon's chip is well in sight, and taps it.
    void tapDungeon(int dungeonId)
    {
        const engine::Point middle{360, 700};
        for (int drags = 0; drags < 12; ++drags) {
            const engine::gui::Widget* chip = MapGame::page().chipOf(dungeonId);
            ASSERT_TRUE(chip) << "dungeon " << dungeonId;
            const engine::Point at = chip->worldPosition();
            if (std::abs(at.x - middle.x) < 250 && std::abs(at.y - middle.y) < 300)
                break;
            const engine::Point step{std::clamp(middle.x - at.x, -300.f, 300.f),
                                     std::clamp(middle.y - at.y, -300.f, 300.f)};
            drag(middle, {middle.x + step.x, middle.y + step.y});
            wait(0.5f);
        }
        tap(*MapGame::page().chipOf(dungeonId));
    }

    /// From the map through the dungeon's panel (and the partner choice) to the ready-to-start screen.
    void openMission(std::string_view shot, int dungeonId = 1)
    {
        wait(0.5f);
        ASSERT_NO_FATAL_FAILURE(tapDungeon(dungeonId));
        ASSERT_TRUE(waitUntil([&] { return offers("normalGameButton"); }));
        wait(0.5f);
        shoot(std::string(shot) + "_panel");
        tapWidget("normalGameButton");
        bool chosePartner = false;
        ASSERT_TRUE(waitUntil([&] {
            if (balloon() > 0 && !widgetInSight("startButton")) {
                tap(kMiddle);
            } else if (!chosePartner && offers("btnDecide") && !scenes().isStillConnecting()) {
                // Until the balloon has slid away.
                wait(1.5f);
                shoot(std::string(shot) + "_partner");
                tapWidget("btnDecide");
                chosePartner = true;
            }
            return widgetInSight("startButton") && !scenes().isStillConnecting();
        }));
    }

    /// From ready-to-start, through the dig and its result, back to the map or into a story.
    void digMission(int mission, std::string_view shot)
    {
        // A balloon may yet open over the screen, and hold the button until it is read.
        ASSERT_TRUE(waitUntil([&] {
            if (balloon() > 0)
                tap(kMiddle);
            if (!offers("startButton") || scenes().isStillConnecting())
                return false;
            wait(1);
            return balloon() == 0 && offers("startButton");
        }));
        shoot(std::string(shot) + "_ready");
        tapWidget("startButton");
        ASSERT_TRUE(waitUntil([] { return findLayer() != nullptr; }));
        EXPECT_EQ(selections().selectMissionIndex, mission);
        ASSERT_TRUE(test::DigBot(*this).finish());
        bool shotResult = false;
        const bool back = (waitUntil(
            [&] {
                // After the first artifact, "Next" waits under the picture of the treasure screen until it goes.
                const bool isBehindShowcase = widgetInSight("article") != nullptr;
                for (const std::string_view button : {"BTN_NEXT", "BTN_DO_FRIEND", "yesButton", "BTN_GO_MAP"}) {
                    if (!isBehindShowcase && offers(button)) {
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
        if (!back)
            shoot("stuck_after_dig");
        ASSERT_TRUE(back);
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
        ASSERT_TRUE(game.waitUntil([&] { return game.shown<VnTitleCompanySceneLayer>() != nullptr; }));
        game.wait(0.5f);
        game.screenshot("newplayer/00_logo");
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
        // The spark of the last tap dies away first.
        game.wait(1);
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
        ASSERT_NO_FATAL_FAILURE(game.shootBalloon(14, "15_party_balloon"));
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
        game.wait(1);
        game.shoot("18_unit_list");
        // The diggers who may join flash; the first of them.
        ASSERT_TRUE(game.widgetInSight("unitSelect"));
        game.tap(*game.widgetInSight("unitSelect"));
        ASSERT_NO_FATAL_FAILURE(game.shootBalloon(16, "19_compare"));
        const VnDigUnitEntity::Unit recruit =
            game.entity<VnDigUnitEntity>().getUnitWithId(game.selections().selectChangeUnitId);
        EXPECT_THAT(recruit.masterId, testing::AnyOf(3, 4));
        game.readBalloon(16);
        game.tapWidget("changeButton");
        ASSERT_NO_FATAL_FAILURE(game.shootBalloon(17, "20_jobs"));
        game.readBalloon(17);
        game.tapWidget("backButton");
        ASSERT_NO_FATAL_FAILURE(game.shootBalloon(18, "21_party_ready"));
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
                        // The bonus itself, once its presentation has been skipped.
                        if (!shotBonus && button != "skipButton") {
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
        EXPECT_TRUE(shotBonus);
        game.wait(1);
        game.shoot("29_notices");
        EXPECT_TRUE(game.entity<VnTutorialEntity>().isFinishedCompulsionTutorial());
    });

    // Ordinary play, from the home base, until the fourth dungeon's fourth mission opens rescues.
    test::inFreshProcess([&] {
        NewPlayer game(data.path());
        game.logIn();
        ASSERT_TRUE(game.waitUntil([&] {
            for (const std::string_view button : {"skipButton", "Button_Next_Frame", "Button_Next", "backButton"}) {
                if (game.offers(button))
                    game.tapWidget(button);
            }
            return game.scenes().isNowBaseController() && game.offers("shortcutDungeonButton");
        }));
        game.tapWidget("shortcutDungeonButton");
        constexpr std::pair<int, int> kRoad[] = {{2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2},
                                                 {3, 3}, {4, 1}, {4, 2}, {4, 3}, {4, 4}};
        std::set<int> balloonsRead;
        // Back on the map, through whatever it has to tell.
        const auto reachMap = [&](const std::string& shot) {
            const bool onMap = game.waitUntil(
                [&] {
                    if (game.balloon() > 0 || game.widgetInSight("tutoBalloon")) {
                        if (game.widgetInSight("tutoBalloon") && balloonsRead.insert(game.balloon()).second)
                            game.shoot(shot + "_balloon" + std::to_string(game.balloon()));
                        game.tap(kMiddle);
                    } else if (game.offers("blank_btn3/button") || game.offers("blank_btn2/button")) {
                        // Treasure found on the way: seen, and put by.
                        game.wait(0.5f);
                        game.shoot(shot + "_treasure");
                        game.tapWidget(game.offers("blank_btn3/button") ? "blank_btn3/button" : "blank_btn2/button");
                    } else if (game.scenes().isNowBaseController() && game.offers("shortcutDungeonButton")) {
                        // The ranking has opened: a look, and back to the map.
                        game.wait(1);
                        game.shoot(shot + "_ranking");
                        game.tapWidget("shortcutDungeonButton");
                    }
                    return NewPlayer::mapIsIdle();
                },
                60);
            if (!onMap)
                game.shoot("stuck_before_map");
            ASSERT_TRUE(onMap) << shot;
        };
        for (const auto& [dungeon, mission] : kRoad) {
            const std::string name = std::to_string(dungeon) + "_" + std::to_string(mission);
            ASSERT_NO_FATAL_FAILURE(reachMap("30_dungeon" + name));
            ASSERT_NO_FATAL_FAILURE(game.openMission("30_dungeon" + name, dungeon));
            EXPECT_EQ(game.selections().selectDungeon, dungeon);
            ASSERT_NO_FATAL_FAILURE(game.digMission(mission, "30_dungeon" + name));
        }
        ASSERT_NO_FATAL_FAILURE(reachMap("31_rescues"));
        EXPECT_TRUE(game.selections().firstHelpFlag);
        // The balloon that tells of rescues, and the search that it points at.
        constexpr int kRescueScript = 28;
        EXPECT_TRUE(balloonsRead.contains(kRescueScript));
        EXPECT_TRUE(game.offers("rescueSearchButton"));
        game.shoot("31_rescues_open");
    });
}

} // namespace
} // namespace velorn
