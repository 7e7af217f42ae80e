#pragma once

#include "driver/base_game.h"
#include "game/dig/dig_geometry.h"
#include "game/dig/dig_system.h"
#include "game/dig/party/dig_player_manager.h"
#include "game/dig/stage/dig_stage.h"
#include "game/scene/dig/vn_dig_scene_layer_main.h"

namespace test {

/// Which dig to go on, and with whom.
struct DigPlan {
    int dungeon = 2;
    int mission = 1;
    /// Unit master ids by slot; a fifth stands in as the partner's.
    std::vector<int> party{1, 3, 4, 7};
    /// Of every unit, as far as its kind goes.
    int level = 1;
    /// By slot, where given, in place of `level`.
    std::vector<int> levels;
    /// Makes it a rescue dig.
    int victimUid = 0;
    int victimDepth = 0;
    bool restart = false;
};

/// A finished account that can enter any dungeon and mission, against the real server.
///
///     DigGame game;
///     game.start({.dungeon = 3, .mission = 2});
///     game.tapCell(game.leader() + Cell{0, 1});
///     DigBot(game).digTo(40);
class DigGame : public BaseGame {
public:
    using Cell = velorn::Cell;
    using BaseGame::BaseGame;

    /// Opens the mission and sets the deck on the server, and makes the choices that the pre-dig screens would.
    void prepare(const DigPlan& plan);
    /// Changes to the dig scene, and waits until the play layer has faded in.
    void load();
    /// Taps through the briefing, and waits out Ready-Go.
    void passBriefing();
    /// All three.
    void start(const DigPlan& plan = {});
    /// Takes the obvious way on from whatever interrupts play: a balloon, the briefing, a check point, a goal. Steps at
    /// least one frame. A game over is left alone.
    void passInterruption();

    /// None before the dig has loaded, and once the result has taken its place.
    static velorn::VnDigSceneLayer_main* findLayer();
    static velorn::VnDigSceneLayer_main& layer() { return *findLayer(); }
    static velorn::dig_system& system();
    static velorn::dig_stage& stage() { return *system().stage; }
    static velorn::dig_playerManager& party() { return *system().party; }
    static Cell leader() { return Cell::of(system().leaderPos + engine::kCentreAnchor); }
    static int depth() { return static_cast<int>(system().getDigDepth()); }
    bool isGameOver() const;
    /// The script of the tutorial balloon that is open; 0 for none.
    int balloon() const;

    /// Where the middle of a cell is on the screen.
    static engine::Point pointOf(Cell cell);
    void tapCell(Cell cell) { tap(pointOf(cell)); }

    // For setting a scene.

    /// Lays open rows from `top` down, a character to a cell: ' ' is empty, '#' earth, and any other is looked up in
    /// `kinds`. Enemies and standing effects that were there go, and enemy kinds are placed with their enemies.
    void paint(int top, const std::vector<std::string>& rows, const std::map<char, int>& kinds = {});
    /// Puts the whole party on a cell.
    void placeParty(Cell cell) { party().setAllUnitPos(cell.point().x, cell.point().y); }
};

} // namespace test
