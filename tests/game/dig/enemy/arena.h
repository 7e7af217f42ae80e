/*
 * Gives fight tests a running dig in which chance and scrolling are taken out. The fixture starts
 * a game, clears a cave above a floor of earth and puts the party in it; tests then place enemies
 * with put, step the game with run, runUntil or tap, and read the results from the stage and the
 * system. The view is set back before every step, so rows keep their place on the screen.
 */
#pragma once

#include "driver/dig_game.h"
#include "game/dig/dig_block.h"
#include "game/dig/dig_system.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/enemy/dig_enemy_manager.h"
#include "game/dig/party/dig_player_manager.h"
#include "game/dig/stage/dig_stage.h"

#include <gtest/gtest.h>

namespace velorn {

namespace monster {
constexpr int kMudSlime = 101;
constexpr int kLampBat = 105;
constexpr int kPuffcap = 107;
constexpr int kSourcap = 108;
constexpr int kBlaster = 112;
constexpr int kShaftSpider = 114;
constexpr int kMoth = 119;
constexpr int kGolem = 120;
constexpr int kWyrm = 123;
constexpr int kSnuffer = 130;
} // namespace monster

/// A dig whose view stands still on an open cave with a floor of earth.
class Arena : public testing::Test {
protected:
    static constexpr int kTop = 10;
    /// The row on which the party stands.
    static constexpr int kRow = 18;

    Arena() { carve(); }

    // Can be called again in a test for a fresh cave. Rows 10 to 18 become space and 19 to 26
    // earth; row 19 is already open, so the floor can be reached.
    void carve()
    {
        enemies.reset_all();
        for (int y = kTop; y <= kRow + 8; ++y) {
            for (int x = 0; x < kGridColumns; ++x) {
                effects.deleteEffect(x, y, effect_row::kAny);
                stage.setBlock(x, y, y <= kRow ? 0 : dig_block::get(block_kind::kFiller));
                stage.setBlockState(x, y, y <= kRow + 1 ? dig_stage::kOpen : dig_stage::kClosed);
            }
        }
        system.setDepth(kTop);
        stage.checkDepth(0, kRow);
        // Without critical blows the damage of two taps can be compared.
        system.deck.criticalRate = 0;
        standAt(3, kRow);
    }

    void standAt(int x, int y)
    {
        game.placeParty({x, y});
        // Hits are only kept near this position, so it has to move together with the units.
        system.leaderPos = Cell{x, y}.point();
    }

    /// As the generator does.
    bool put(int kind, int x, int y)
    {
        // Fails when the enemy does not fit. One that does not fly also gets a block in the grid,
        // at its main column, which can differ from the column asked for.
        if (!enemies.set(kind, x, y, dig_block::getLevel(kind)))
            return false;
        const int column = enemies.mainColumn(kind, x);
        if (!enemies.getObj(column, y)->isAirborne())
            stage.setBlock(column, y, dig_block::get(kind));
        return true;
    }

    /// Makes room for a long enemy, which only lies in earth.
    void fillRow(int y)
    {
        for (int x = 0; x < kGridColumns; ++x)
            stage.setBlock(x, y, dig_block::get(block_kind::kFiller));
    }

    // Tests the condition before each step and once more at the end, so it also holds when met by
    // the last step, and no step is run if it is true at once.
    bool runUntil(const std::function<bool()>& condition, int steps = 1200)
    {
        for (; steps > 0 && !condition(); --steps) {
            system.setDepth(kTop);
            game.step();
        }
        return condition();
    }

    void run(int steps)
    {
        runUntil([] { return false; }, steps);
    }

    /// One tap, and the time for the blow to land.
    void tap(int x, int y)
    {
        game.tapCell({x, y});
        run(16);
    }

    // Hit points are part of the block value in the grid, so this reads enemies on the ground, not
    // airborne ones.
    int hitPointsAt(int x, int y) const { return dig_block::hitPointsOf(stage.getBlock(x, y)); }
    int beaten(int id) const { return system.getCountMissionKind(SubMissonKind::Monster, id); }

    // Starts in its constructor, because the references below are bound to parts of the system
    // right after it.
    struct StartedDig : test::DigGame {
        StartedDig() { start(); }
    };

    // Must stay the first of these members: they are initialized in the order of declaration, and
    // the others all come from it.
    StartedDig game;
    dig_system& system = game.system();
    dig_stage& stage = *system.stage;
    dig_enemyManager& enemies = *system.enemies;
    dig_effectManager& effects = *system.effects;
};

} // namespace velorn
