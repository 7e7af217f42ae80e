#pragma once

#include "driver/map_game.h"
#include "game/entity/story/vn_tutorial_entity.h"
#include "game/scene/digstart/vn_dig_start_scene_controller.h"
#include "game/scene/digstart/vn_dig_start_scene_layer.h"
#include "game/scene/digstart/vn_dig_start_scene_view.h"

namespace test {

/// The way from the world map to a dig.
class DigStartGame : public MapGame {
public:
    using LayerId = velorn::VnDigStartLayerId;
    using MapGame::MapGame;

    /// Changes to the pre-dig scene as a dungeon's panel would, and waits for its first screen.
    void enterDigStart(int dungeon = 2, int mission = 1, LayerId first = LayerId::PartnerSelect)
    {
        selections().selectDungeon = dungeon;
        selections().selectMissionIndex = mission;
        selections().initStartingDungeonParam(0, 0, false);
        goTo<velorn::VnDigStartSceneController>();
        ASSERT_TRUE(reachesLayer(first));
    }

    /// Steps until that screen of the pre-dig scene has started, and no answer is on its way.
    [[nodiscard]] bool reachesLayer(LayerId id)
    {
        return waitUntil([id] {
            const auto* scene = dynamic_cast<velorn::VnDigStartSceneView*>(&BareGame::view());
            return scene && !engine::Director::instance().isChangingScene() && !scenes().isStillConnecting() &&
                   !scene->digStartLayer()->isCovered() && scene->digStartLayer()->currentLayerId() == id;
        });
    }

    /// Waits for the list of partners, takes the first, and waits for the deck check.
    void choosePartner()
    {
        ASSERT_TRUE(reachesLayer(LayerId::PartnerSelect));
        tapWidget("btnDecide");
        ASSERT_TRUE(reachesLayer(LayerId::ReadyToStart));
    }

    /// Waits for a tutorial balloon, and taps through it.
    void readBalloon()
    {
        ASSERT_TRUE(waitUntil([&] { return widgetInSight("tutorialPanel"); }));
        ASSERT_TRUE(waitUntil([&] {
            if (widgetInSight("tutoBalloon"))
                tap({360, 640});
            return !widgetInSight("tutorialPanel");
        }));
        awaitAnswers();
    }

    /// Puts the game, but not the server, back to that script of the compulsory tutorial.
    static void rewindTutorial(int script)
    {
        auto& tutorials = entity<velorn::VnTutorialEntity>();
        for (velorn::VnTutorialEntity::Tutorial& tutorial : tutorials.tutorials)
            tutorial.isRead = false;
        engine::Dictionary stored = *tutorials.encodeToDictionary();
        stored.set("tutorial_script", script);
        tutorials.decodeDictionary(stored);
        tutorials.save();
    }

    /// The body of the latest request to that path; empty when there was none.
    std::string lastBodyOf(std::string_view path)
    {
        std::string body;
        for (const server::RequestRecord& record : server().requests()) {
            if (record.path == path)
                body = record.body;
        }
        return body;
    }
};

} // namespace test
