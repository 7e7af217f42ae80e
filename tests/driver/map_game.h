#pragma once

#include "driver/base_game.h"
#include "game/scene/map/vn_map_scene_layer.h"
#include "game/scene/map/vn_map_scene_model.h"
#include "game/scene/map/vn_map_scene_view.h"
#include "game/scene/map/vn_map_scroll_view.h"
#include "game/scene/map/vn_map_world_map_layer.h"

namespace test {

/// A finished, stocked account that has just logged in, and the real world map. Dungeons 1 to 4 are cleared.
///
///     MapGame game;
///     game.edit([](server::Context& context) { ... });   // if need be
///     game.enterMap();
///     game.openDungeon(2);
class MapGame : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Changes to the world map, and waits until it can be used.
    void enterMap();
    /// Changes to it, and waits only until it is in sight and begins to tell what is new.
    void arriveOnMap();
    /// Steps until the map has told all that is new, and no answer is on its way.
    [[nodiscard]] bool reachesMap(float seconds = 30);

    /// Scrolls the dungeon into sight, and taps it.
    void tapDungeon(int dungeonId);
    /// The same, and waits until its panel has slid in.
    void openDungeon(int dungeonId);

    /// None unless the map is in sight.
    static velorn::VnMapWorldMapLayer* worldMap();

    // Once on the map.

    static velorn::VnMapScrollView& page() { return *worldMap()->mapView(); }
    static velorn::VnMapEntity& map() { return entity<velorn::VnMapEntity>(); }
};

} // namespace test
