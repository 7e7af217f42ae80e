/*
 * Gives tests a stage joined to real managers, which moves when the test steps it. The constructor
 * loads the tables, fills one unit and links the managers through the system they share. A test
 * then generates a dungeon or paints a picture of one, digs or steps, and reads the grid back in
 * the same signs. Painting goes through generating, so a painted grid lies in an ordinary dungeon
 * with its enemies reset. Stepping moves the stage and its effects; the party, enemies and
 * gimmicks are not updated here.
 */
#pragma once

#include "driver/bare_game.h"
#include "game/dig/dig_block.h"
#include "game/dig/dig_item.h"
#include "game/dig/dig_skill.h"
#include "game/dig/dig_system.h"
#include "game/dig/dig_timer_effect.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/enemy/dig_enemy_manager.h"
#include "game/dig/gimmick/dig_gimmick_manager.h"
#include "game/dig/party/dig_player_manager.h"
#include "game/dig/stage/dig_stage.h"

#include <gmock/gmock.h>

namespace test {

/// A stage with the packed tables and real managers, but no play layer: nothing scrolls, walks or attacks unless the
/// test says so. Grids are written and read as rows of signs.
class BareStage : public testing::Test {
protected:
    using Cell = velorn::Cell;
    using DIG_TYPE = velorn::DIG_TYPE;
    using Rows = std::vector<std::string>;

    static constexpr int kSky = 1;
    static constexpr int kGround = 2;
    static constexpr int kStartRow = 9;
    /// Where paint() puts its first row.
    static constexpr int kTop = 12;
    static constexpr int kLife = 100;
    static constexpr int kAttack = 1000;
    static constexpr int kBomb = 6, kCopper = 23, kSlime = 101, kGolem = 120, kWyrm = 123;

    // grid() looks a kind up here and put() a sign, and the first match wins. The dot is listed
    // twice: kinds 0 and 254 both read as '.', while a painted '.' becomes 0.
    static constexpr std::pair<char, int> kSigns[] = {
        {'.', 0},   {'e', 1},   {'c', 2},   {'s', 3},   {'g', 4},   {'#', 5},     {'B', kBomb}, {'G', 8},
        {'D', 9},   {'V', 10},  {'A', 11},  {'b', 12},  {'P', 13},  {'C', 17},    {'2', 19},    {'o', 23},
        {'j', 30},  {'v', 54},  {'q', 57},  {'L', 59},  {'p', 61},  {'T', 62},    {'F', 67},    {'=', 247},
        {'+', 249}, {'-', 251}, {'.', 254}, {'m', 101}, {'M', 120}, {'W', kWyrm}, {'X', 250}};

    BareStage()
    {
        system.initialize();
        system.initShader();
        EXPECT_TRUE(system.resource.load());
        // The deck has one filled unit, set up before prepareStart() runs.
        auto& unit = system.deck.units[0];
        unit.unitId = "1";
        unit.modelId = 1;
        unit.vital = kLife;
        unit.attack = kAttack;
        unit.sld = 10;
        system.prepareStart(nullptr);

        // The system gets its pointers before the managers are initialised with it, so they can
        // reach one another from the start.
        system.effects = &effects;
        system.party = &party;
        system.enemies = &enemies;
        system.stage = &stage;
        system.gimmicks = &gimmicks;
        system.bgNo = 101;
        effects.initialize(system);
        party.initialize(system);
        enemies.initialize(system);
        stage.initialize(party, effects, enemies, system);
        gimmicks.initialize(system);
    }

    static velorn::SegmentParam ground(int templates, std::vector<velorn::SegmentParam::BlockChance> blocks = {},
                                       int environment = 0)
    {
        // The round brackets matter: ground(3) gives three entries of kGround, where braces would
        // give a list of two numbers.
        return {.environment = environment, .templateIds = std::vector(templates, kGround), .blocks = blocks};
    }
    static velorn::SegmentParam sky() { return {.templateIds = {kSky}}; }

    bool generate(std::vector<velorn::SegmentParam> segments, int goal, int start = 0)
    {
        // Enemies of a dungeon generated before are removed, so that they don't stay on in the new
        // one.
        enemies.reset_all();
        system.missionIndex = 1;
        system.missionFrom[1] = start;
        system.missionTo[1] = goal;
        system.setDungeonMaster(std::make_unique<velorn::DungeonMaster>(velorn::DungeonMaster{std::move(segments)}));
        return stage.create();
    }

    /// A dungeon of earth, with these rows from kTop down and in view. The leader is in the first row's middle, and
    /// whatever can be seen from there is open.
    void paint(const Rows& rows)
    {
        // A failed ASSERT leaves paint() but not the test that called it, which goes on with the
        // stage as it is.
        ASSERT_TRUE(generate({sky(), ground(1)}, 100));
        system.setDepth(kTop - 5);
        system.leaderPos = {3, kTop};
        for (int y = kTop; const std::string& row : rows) {
            // A row needs kGridColumns signs, which is seven, and each of them has to be in kSigns
            // or be '+', since put() uses what it finds without a check.
            for (int x = 0; x < velorn::kGridColumns; ++x)
                put({x, y}, row[x]);
            ++y;
        }
        // Opening comes after the last row is painted, because what can be seen from the leader
        // depends on the whole picture.
        stage.openBlock(3, kTop);
        step(20);
    }

    /// The rows from kTop down.
    Rows grid(int count) const
    {
        Rows rows(count);
        // One index runs over the cells row by row: with seven columns, index 9 is column 2 of the
        // second row. A kind without a sign reads as '?'.
        for (int index = 0; index < count * velorn::kGridColumns; ++index) {
            const int kind = stage.kindAt(index % velorn::kGridColumns, kTop + index / velorn::kGridColumns);
            const auto* sign = std::ranges::find(kSigns, kind, &std::pair<char, int>::second);
            rows[index / velorn::kGridColumns] += sign == std::end(kSigns) ? '?' : sign->first;
        }
        return rows;
    }

    void step(int steps = 1)
    {
        for (int done = 0; done < steps; ++done) {
            // The stage goes first, so effects it sets are moved on within the same step.
            stage.update();
            effects.update();
        }
    }

    /// A dig by hand, `row` rows below kTop; answers its cost.
    int dig(int x, int row, int hitValue = kAttack)
    {
        return stage.attackBlock(DIG_TYPE::Hand, 1, hitValue, x, kTop + row, velorn::MoveDirection::Down);
    }
    int hitPointsAt(int x, int row) const { return velorn::dig_block::hitPointsOf(stage.getBlock(x, kTop + row)); }
    int counted(velorn::SubMissonKind kind, int id) const { return system.getCountMissionKind(kind, id); }

    // The range leaves out endRow itself: rows 0 to 40 means 0 up to 39.
    int countKind(int kind, int firstRow, int endRow) const
    {
        int count = 0;
        for (int index = firstRow * velorn::kGridColumns; index < endRow * velorn::kGridColumns; ++index)
            count += velorn::dig_block::kindOf(stage.getBlock(index)) == kind ? 1 : 0;
        return count;
    }

    void givePassive(velorn::SkillEffect effect, int target, int value)
    {
        // The same place is written again by another call, so a test has one such passive at a
        // time.
        system.skill->passiveSkills[0][0].effects[0] = {static_cast<int>(effect), target, value};
    }

    BareGame game;
    // Members are destroyed in reverse order, so the system outlives the managers that were
    // initialised with it.
    velorn::dig_system system;
    velorn::dig_effectManager effects;
    velorn::dig_playerManager party;
    velorn::dig_enemyManager enemies;
    velorn::dig_stage stage;
    velorn::dig_gimmickManager gimmicks;

private:
    void put(Cell cell, char sign)
    {
        // An enemy lays its own parts.
        if (sign == '+')
            return;
        const int kind = std::ranges::find(kSigns, sign, &std::pair<char, int>::first)->second;
        if (const int type = velorn::dig_block::getType(kind);
            type == velorn::block_type::kEnemy || type == velorn::block_type::kLooseEnemy) {
            // An enemy also needs its object in the manager; a block alone would have nothing
            // behind it.
            ASSERT_TRUE(enemies.set(kind, cell.x, cell.y, 1));
        }
        stage.setBlock(cell.x, cell.y, velorn::dig_block::get(kind));
        system.dungeon.accumulateSubMission(velorn::SubMissonKind::Block, kind, -1);
    }
};

} // namespace test
