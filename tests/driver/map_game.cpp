/*
 * Takes a test to the world map and opens dungeons there. The waits poll worldMap() frame by
 * frame, first for the map to exist and then for it to fall idle with no connection pending.
 */
#include "driver/map_game.h"

#include "game/scene/digstart/vn_dig_start_dungeon_detail_layer.h"
#include "game/scene/map/vn_map_scene_controller.h"

namespace test {

using namespace velorn;

VnMapWorldMapLayer* MapGame::worldMap()
{
    // Null in any other scene and also during a scene change, so the waits simply keep polling.
    const auto* scene = dynamic_cast<VnMapSceneView*>(&BareGame::view());
    return scene && !engine::Director::instance().isChangingScene() ? scene->mapLayer()->content() : nullptr;
}

void MapGame::arriveOnMap()
{
    selections().saveShortcutId(VnShortcutId::Dungeon);
    goTo<VnMapSceneController>();
    ASSERT_TRUE(waitUntil([] { return worldMap() != nullptr; }));
}

void MapGame::enterMap()
{
    arriveOnMap();
    ASSERT_TRUE(reachesMap());
}

bool MapGame::reachesMap(float seconds)
{
    return waitUntil([] { return worldMap() && worldMap()->isIdle() && !scenes().isStillConnecting(); }, seconds);
}

void MapGame::tapDungeon(int dungeonId)
{
    const Widget* chip = page().chipOf(dungeonId);
    ASSERT_TRUE(chip) << "dungeon " << dungeonId;
    // Brings the chip to the middle of the page: with a centre of (300, 200), a chip at (500, 100)
    // and a zoom of 2, the offset is (-700, 0).
    page().setContentOffset(page().size().centre() - chip->position() * page().zoomScale());
    tap(chip->worldPosition());
}

void MapGame::openDungeon(int dungeonId)
{
    tapDungeon(dungeonId);
    ASSERT_TRUE(waitUntil([this] { return shown<VnDigStartDungeonDetailLayer>() != nullptr; }));
    wait(0.5f);
}

} // namespace test
