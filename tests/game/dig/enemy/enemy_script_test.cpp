/*
 * Runs enemy scripts step by step and checks what they do to the grid, the party and the enemy
 * itself. Some tests write a script of their own and step one enemy that the manager doesn't know,
 * reading its attacks back as a map of hit cells. The others put real monsters into the arena and
 * let the whole game run, then look at blocks, marks and the shield. The hit value 7 ties the two
 * helpers together: the scripted enemy is set with it, and the map shows cells that answer with
 * it.
 */
#include "game/dig/enemy/arena.h"
#include "game/dig/enemy/dig_enemy_general.h"

namespace velorn {
namespace {

using enum EnemyCommand;

class DigEnemyScript : public Arena {
protected:
    /// An enemy outside the manager, which the test steps by itself.
    dig_enemy& script(std::vector<EnemyScriptEntry> entries, Cell cell)
    {
        // The table's record is copied, so the new script doesn't reach other enemies of this
        // kind.
        record_ = *enemies.getEnemyParam(monster::kMudSlime);
        record_.script = std::move(entries);
        record_.script.push_back({End});
        // This destroys the enemy of the call before, so a reference from an earlier call must not
        // be used any more.
        enemy_ = std::make_unique<dig_enemy_general>();
        enemy_->initialize(system);
        enemy_->set(cell.x, cell.y, &record_, 7);
        return *enemy_;
    }

    /// The rows from `first` on, with a cross for each cell that is hit in the next step of the effects.
    std::string hitMap(int first, int rows)
    {
        // Old hits are cleared first, so the map shows what this one step of the effects adds.
        system.clearHitPos();
        effects.update();
        std::string map;
        for (int y = first; y < first + rows; ++y) {
            map += y > first ? " " : "";
            for (int x = 0; x < kGridColumns; ++x)
                map += system.checkHit(Cell{x, y}.point()) == 7 ? 'x' : '.';
        }
        return map;
    }

private:
    // The enemy is given a pointer to this record. Being declared first, the record is destroyed
    // after the enemy.
    tagEnemyParam record_;
    std::unique_ptr<dig_enemy> enemy_;
};

TEST_F(DigEnemyScript, EachPatternHitsItsCellsOnceTheEnemyIsUncovered)
{
    // Seven rows, with the enemy in the middle and the leader below it.
    const std::pair<EnemyAttack, std::string> cases[] = {
        {EnemyAttack::Left, "....... ....... ....... ..x.... ....... ....... ......."},
        {EnemyAttack::Cross, "....... ....... ...x... ..x.x.. ...x... ....... ......."},
        {EnemyAttack::LargeRight, "....... ....... .....x. .....x. ....... ....... ......."},
        {EnemyAttack::SmashAbove, "...xx.. ...xx.. ....... ....... ....... ....... ......."},
        {EnemyAttack::SmashFacing, "....... ....... ....... ....... ...xx.. ...xx.. ......."},
        {EnemyAttack::FirstRing, "....... ....... ..xxx.. ..x.x.. ..xxx.. ....... ......."},
        {EnemyAttack{101}, "....... .xxxxx. .x...x. .x...x. .x...x. .xxxxx. ......."},
        {EnemyAttack::Breath, "....... ....... .....xx .....xx ....... ....... ......."},
        {EnemyAttack::Blast, "....... .xxxx.. .xxxx.. .xxxx.. .xxxx.. ....... ......."},
        {EnemyAttack{77}, "....... ....... ....... ....... ....... ....... ......."},
    };
    // The map starts at row 11, so the enemy at {3, 14} is in the fourth group, fourth sign. For
    // Left, the cross in "..x...." is therefore the cell {2, 14}. FaceLeader runs before the
    // attack because SmashFacing depends on it: the leader is below, and rows 15 and 16 are hit.
    for (const auto& [pattern, cells] : cases) {
        dig_enemy& enemy = script({{Pause, 0, 999},
                                   {HurtLabel},
                                   {Animate, common::enemy_animation::kFaceLeader},
                                   {Attack, static_cast<int>(pattern)},
                                   {Pause, 0, 999}},
                                  {3, 14});
        // The same damage is dealt twice. In a closed cell it must not start the hurt part of the
        // script; once the cell is open it must.
        stage.setBlockState(3, 14, dig_stage::kClosed);
        enemy.damage();
        EXPECT_EQ(hitMap(11, 7).find('x'), std::string::npos);

        stage.setBlockState(3, 14, dig_stage::kOpen);
        enemy.damage();
        EXPECT_EQ(hitMap(11, 7), cells) << static_cast<int>(pattern);
        // Sixty steps let the effects of this pattern run out before the next one is mapped.
        for (int step = 0; step < 60; ++step)
            effects.update();
    }
}

TEST_F(DigEnemyScript, ALoopKeepsItsPeriodAndAFaultyScriptDoesNoHarm)
{
    dig_enemy& enemy = script({{Attack, static_cast<int>(EnemyAttack::Above)}, {Pause, 0, 30}, {Restart}}, {3, 14});
    std::vector<int> hitSteps;
    for (int step = 0; step < 100; ++step) {
        enemy.update();
        if (hitMap(13, 1) == "...x...")
            hitSteps.push_back(step);
    }
    ASSERT_GE(hitSteps.size(), 3u);
    // The gap is taken between the second and third hit, so the start of the script doesn't count.
    EXPECT_EQ(hitSteps[2] - hitSteps[1], 30);

    // No Pause stands between the start and Restart, so update() has to return from a script that
    // never asks to wait.
    dig_enemy& faulty = script({{Animate, 12}, {Animate, -1}, {EnemyCommand{55}}, {Restart}}, {3, 14});
    EXPECT_TRUE(faulty.update());
    faulty.kill(KillKind::Plain);
    EXPECT_TRUE(faulty.update()) << "without a death label it lives on";
}

TEST_F(DigEnemyScript, AKilledEnemyIsNotHurtBackToLife)
{
    // The two labels are told apart by time. After the death label the script ends in 5 steps; had
    // damage() moved it to the hurt label, it would pause for 999 and outlast the limit of 200.
    dig_enemy& enemy =
        script({{Pause, 0, 999}, {HurtLabel}, {Pause, 0, 999}, {DeathLabel}, {Pause, 0, 5}, {End}}, {3, 14});
    enemy.kill(KillKind::Plain);
    enemy.damage();
    int steps = 0;
    while (steps < 200 && enemy.update())
        ++steps;
    EXPECT_LT(steps, 200) << "it falls off the screen";
    EXPECT_TRUE(enemy.isDead());
}

TEST_F(DigEnemyScript, AWalkerTakesItsBlockAlongAndStopsAtAWall)
{
    stage.setBlock(5, 14, dig_block::get(block_kind::kFiller));
    put(monster::kLampBat, 2, 14);
    // The value 123 marks this block, so the loop below can tell that the very same block was
    // moved and not replaced by a new one.
    stage.setBlock(2, 14, dig_block::get(monster::kLampBat, 123));

    // The filler in column 5 is the wall, so the walk goes right to 4, left to 0 and back. The 20
    // further steps leave time to clear the cells behind it.
    for (const int column : {4, 0, 4}) {
        ASSERT_TRUE(runUntil([&] { return enemies.getEnemyPos(column, 14) == Cell{column, 14}.point(); }));
        run(20);
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(stage.getBlock(x, 14), x == column ? dig_block::get(monster::kLampBat, 123) : 0) << x;
    }
}

TEST_F(DigEnemyScript, ASpiderWebsItsWayAndNeverLosesItsBlock)
{
    put(monster::kShaftSpider, 1, 14);
    put(monster::kShaftSpider, 2, 14);
    const auto count = [&](const auto& holds) {
        int cells = 0;
        for (int y = 0; y <= kRow; ++y) {
            for (int x = 0; x < kGridColumns; ++x)
                cells += holds(x, y);
        }
        return cells;
    };
    for (int turn = 0; turn < 60; ++turn) {
        run(10);
        // A spider counts if its block and its object share a cell, so a block left behind or
        // overwritten by the neighbour changes the count of 2.
        ASSERT_EQ(
            count([&](int x, int y) { return stage.kindAt(x, y) == monster::kShaftSpider && enemies.getObj(x, y); }),
            2);
    }
    EXPECT_GE(count([&](int x, int y) { return stage.checkGimmickState(x, y, gimmick_mark::kWeb); }), 4);
}

TEST_F(DigEnemyScript, ASourcapPlantsItsMistInThePartysWay)
{
    put(monster::kSourcap, 0, 14);
    EXPECT_TRUE(runUntil([&] {
        for (int x = 0; x < kGridColumns; ++x) {
            // The mist is recognised by its block parameter, whatever its kind, in the row below
            // kRow.
            if (dig_block::getParam(stage.kindAt(x, kRow + 1)) == block_param::kWeaken)
                return true;
        }
        return false;
    }));
}

TEST_F(DigEnemyScript, NoMonsterHurtsWithinASecondOfBeingUncovered)
{
    for (int kind = monster::kMudSlime; kind <= monster::kWyrm; ++kind) {
        if (dig_block::getType(kind) != block_type::kEnemy)
            continue;
        carve();
        fillRow(kRow - 1);
        // A kind that can't be put into the filled row is tried one row higher.
        ASSERT_TRUE(put(kind, 3, kRow - 1) || put(kind, 3, kRow - 2)) << kind;
        const int shield = system.getShield();
        run(60);
        EXPECT_EQ(system.getShield(), shield) << kind;
    }
}

} // namespace
} // namespace velorn
