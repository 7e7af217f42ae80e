/*
 * Plays fights in the arena from the first blow to the removal of the enemy. Tests place an enemy,
 * let the game run until something changes, such as the shield, a captured slot or an effect, and
 * compare it with the numbers in the block table. There the level is the strength of an enemy's
 * blow. Waits are bounded, so an enemy that never acts fails a test instead of hanging it.
 */
#include "game/dig/dig_skill.h"
#include "game/dig/enemy/arena.h"
#include "game/dig/enemy/dig_enemy_death.h"

namespace velorn {
namespace {

class DigEnemyFight : public Arena {
protected:
    // Gives up after 100 taps. An enemy's cell turns to space when it is beaten, while its object
    // stays for a while, so tests wait for that separately.
    bool tapToDeath(int x, int y)
    {
        for (int taps = 0; taps < 100 && !stage.isSpaceAll(x, y); ++taps)
            tap(x, y);
        return stage.isSpaceAll(x, y);
    }

    // Returns once a member is captured. The reference is good only while the enemy exists, so it
    // must not be used after a reset.
    dig_enemy_death& reaperWithMember()
    {
        put(monster::kSnuffer, 0, 12);
        auto& reaper = static_cast<dig_enemy_death&>(*enemies.getObj(0, 12));
        EXPECT_TRUE(runUntil([&] { return system.capturedSlot != dig_system::kNone; }));
        return reaper;
    }

    // A captured member still counts; its slot becomes empty only when it is carried off.
    int partySize() const
    {
        int size = 0;
        for (int slot = 0; slot < kPartySize; ++slot)
            size += system.party->getUnit(slot) != nullptr;
        return size;
    }
};

TEST_F(DigEnemyFight, TheShieldTakesABlowFirstAndAKillGivesEnergy)
{
    const int attack = dig_block::getLevel(monster::kPuffcap);
    const int life = system.getLife();
    // The first blow leaves 5 of the shield, the second takes these and the rest from life. With
    // an attack of 20, the shield goes 25, 5, 0 and life loses 15.
    system.setShield(attack + 5);
    put(monster::kPuffcap, 4, kRow);

    ASSERT_TRUE(runUntil([&] { return system.getShield() == 5; }));
    EXPECT_EQ(system.getLife(), life);
    run(6);
    game.screenshot("dig/enemy_puffcap");
    ASSERT_TRUE(runUntil([&] { return system.getShield() == 0; }));
    EXPECT_EQ(system.getLife(), life - (attack - 5));

    // Starting from 0, the energy at the end is what the kill brought: the color number of the
    // kind.
    system.skill->setEnergy(0);
    ASSERT_TRUE(tapToDeath(4, kRow));
    EXPECT_EQ(beaten(monster::kPuffcap), 1);
    EXPECT_TRUE(runUntil([&] { return !enemies.getObj(4, kRow); }, 200)) << "it falls off the screen";
    run(100);
    EXPECT_EQ(system.skill->getEnergy(), dig_block::getColor(monster::kPuffcap));
}

TEST_F(DigEnemyFight, ASkillStrikesOnlyAfterItsCutIn)
{
    // The first member's skill cuts down the party's column.
    put(monster::kMudSlime, 3, kRow - 3);
    const int hitPoints = hitPointsAt(3, kRow - 3);
    system.skill->setEnergy(100);
    run(30);
    game.tapWidget("SKILL_ICON_01");
    run(20);
    // During the cut-in nothing is paid yet; the cost is taken when the skill strikes.
    EXPECT_EQ(system.skill->getEnergy(), 100);
    EXPECT_EQ(hitPointsAt(3, kRow - 3), hitPoints);

    EXPECT_TRUE(runUntil([&] { return hitPointsAt(3, kRow - 3) < hitPoints; }, 300));
    EXPECT_EQ(system.skill->getEnergy(), 100 - system.skill->getActiveSkillCost(0));
}

TEST_F(DigEnemyFight, ALargeEnemyTakesFourCellsAndIsHurtThroughAny)
{
    // It takes the column asked for, the next one, and the row above both: column 7 does not
    // exist, and row 9 lies above the cave.
    EXPECT_FALSE(put(monster::kGolem, 6, kRow));
    EXPECT_FALSE(put(monster::kGolem, 0, 10));
    // Moves the party out of column 3, which the enemy is about to cover.
    standAt(4, kRow);
    ASSERT_TRUE(put(monster::kGolem, 2, kRow));
    const dig_enemy* golem = enemies.getObj(2, kRow);
    // The call succeeds although nothing new is placed, so the pointer must stay the same.
    EXPECT_TRUE(enemies.set(monster::kGolem, 2, kRow, 1)) << "a cell keeps its enemy";
    EXPECT_EQ(enemies.getObj(2, kRow), golem);
    // Would need (2, 17), which the first one already covers.
    EXPECT_FALSE(put(monster::kGolem, 1, kRow - 1));

    const int shield = system.getShield();
    ASSERT_TRUE(runUntil([&] { return system.getShield() < shield; }));
    run(6);
    game.screenshot("dig/enemy_golem");
    run(60);
    // Taps the cell beside the main one, and the loop after it checks that the other three are
    // cleared too.
    ASSERT_TRUE(tapToDeath(3, kRow));
    for (const Cell cell : {Cell{2, kRow}, Cell{2, kRow - 1}, Cell{3, kRow - 1}})
        EXPECT_TRUE(stage.isSpace(cell.x, cell.y));
    EXPECT_EQ(beaten(monster::kGolem), 1);
}

TEST_F(DigEnemyFight, ALongEnemySparesAndSuffersAtItsWeakPoint)
{
    const int row = kRow + 1;
    // Cell serves as a pair here: x is the column asked for and y the column where the head ends
    // up.
    for (const auto& [asked, head] : {Cell{0, 1}, Cell{4, 5}}) {
        carve();
        // Anything but earth in the way refuses the enemy; filling the row makes the same call
        // succeed.
        stage.setBlock(3, row, dig_block::get(block_kind::kChest));
        EXPECT_FALSE(put(monster::kWyrm, asked, row));
        fillRow(row);
        ASSERT_TRUE(put(monster::kWyrm, asked, row));
        EXPECT_EQ(stage.kindAt(head == 1 ? 0 : 6, row), block_kind::kFiller);
        // The weak point is given as a part code, which is turned into a distance in columns from
        // the head.
        const int weak = head + part_code::columnOffset(enemies.getWeak(head, row));
        const int other = weak == 3 ? 2 : 3;

        // Reads the hit points at the head wherever the blow lands, since all parts share them.
        const auto blowAt = [&, head = head](int x) {
            standAt(x, kRow);
            const int before = hitPointsAt(head, row);
            tap(x, row);
            return before - hitPointsAt(head, row);
        };
        const int plain = blowAt(other);
        EXPECT_GT(plain, 0);
        // A blow of 10 does 10 + 15 = 25 here, and one of 7 does 7 + 10 = 17, rounded down.
        EXPECT_EQ(blowAt(weak), plain + plain * 3 / 2);

        // The last blow left the party above the weak point, where the sweep does no harm. From
        // the other column the next attack has to cost shield.
        const int shield = system.getShield();
        ASSERT_TRUE(runUntil([&] { return effects.count(effect_row::kSweep) > 0; }));
        run(8);
        game.screenshot("dig/enemy_wyrm");
        run(30);
        EXPECT_EQ(system.getShield(), shield);
        standAt(other, kRow);
        EXPECT_TRUE(runUntil([&] { return system.getShield() < shield; }));

        run(60);
        ASSERT_TRUE(tapToDeath(other, row));
        run(120);
        for (int x = 0; x < kGridColumns; ++x)
            EXPECT_FALSE(enemies.getObj(x, row)) << x;
    }
    EXPECT_EQ(beaten(monster::kWyrm), 2);
}

TEST_F(DigEnemyFight, AReaperCarriesOffOneMemberAndHasNoRival)
{
    const int members = partySize();
    // Placed first, yet gone as soon as the other one holds a member.
    put(monster::kSnuffer, 5, 13);
    reaperWithMember();
    EXPECT_FALSE(enemies.getObj(5, 13));
    const int slot = system.capturedSlot;
    // The member in slot 0 is not the one taken.
    EXPECT_GT(slot, 0);
    run(120);
    game.screenshot("dig/enemy_reaper");
    // While held, the member still belongs to the party; the loss comes when the enemy leaves.
    EXPECT_EQ(partySize(), members);

    ASSERT_TRUE(runUntil([&] { return !enemies.getObj(0, 12); }));
    EXPECT_FALSE(system.party->getUnit(slot));
    EXPECT_EQ(partySize(), members - 1);
    EXPECT_EQ(system.capturedSlot, dig_system::kNone);
}

TEST_F(DigEnemyFight, AReaperGrabsOnTheStepThatBringsItNearTheLeader)
{
    // It leaves its hover at (cos 9 x 300 + 360, 600 - |sin 9| x 100), 156.5 points from a leader in (2, 18): after 9
    // swoops of 16 points it is 12.5 away, which is near enough.
    standAt(2, kRow);
    put(monster::kSnuffer, 0, 12);
    const auto& reaper = static_cast<const dig_enemy_death&>(*enemies.getObj(0, 12));
    ASSERT_TRUE(runUntil([&] { return reaper.mode() == dig_enemy_death::Mode::Swooping; }));
    // After 8 swoops, 128 of the 156.5 points are covered and 28.5 are left, still too far.
    run(8);
    EXPECT_EQ(reaper.mode(), dig_enemy_death::Mode::Swooping);
    run(1);
    EXPECT_EQ(reaper.mode(), dig_enemy_death::Mode::Holding);
}

TEST_F(DigEnemyFight, AReaperThatIsBeatenOrRemovedLetsGo)
{
    const int members = partySize();
    reaperWithMember();
    // Removing the enemy must free the slot, or it would stay captured with nobody to release it.
    enemies.reset_all();
    EXPECT_EQ(system.capturedSlot, dig_system::kNone);

    dig_enemy_death& reaper = reaperWithMember();
    const int hitPoints = reaper.hitPoints;
    // Takes 60 percent and leaves 40, so 250 hit points become 100. The skill also has to reach an
    // enemy that has no block in the grid.
    stage.execDownSkill(1, 60);
    EXPECT_EQ(reaper.hitPoints, hitPoints * 40 / 100);
    for (int taps = 0; taps < 12 && reaper.hasMember(); ++taps)
        tap(3, kRow - 1);
    EXPECT_EQ(system.capturedSlot, dig_system::kNone);
    EXPECT_TRUE(runUntil([&] { return !enemies.getObj(0, 12); }, 100));
    EXPECT_EQ(partySize(), members);
    // One and not two: the enemy removed by the reset does not count as beaten.
    EXPECT_EQ(beaten(monster::kSnuffer), 1);
}

TEST_F(DigEnemyFight, AFlierFindsThePartyAndIsHitOnlyOnceARingLater)
{
    put(monster::kMoth, 0, 14);
    const dig_enemy* moth = enemies.getObj(0, 14);
    EXPECT_TRUE(enemies.set(monster::kMudSlime, 0, 14, 1)) << "a cell keeps its enemy";
    EXPECT_EQ(enemies.getObj(0, 14), moth);
    const int shield = system.getShield();
    ASSERT_TRUE(runUntil([&] { return system.getShield() < shield; }));
    // The flier is used up by its own attack, and that counts as beaten without any tap.
    EXPECT_TRUE(runUntil([&] { return !enemies.getObj(0, 14); }));
    EXPECT_EQ(beaten(monster::kMoth), 1);

    put(monster::kMoth, 6, 14);
    // Rows a whole ring apart share their storage, so the moth from row 14 must not be found here,
    // nor block the place for a new one.
    const int row = kRingRows + 14;
    EXPECT_FALSE(enemies.getObj(6, row));
    ASSERT_TRUE(put(monster::kMoth, 6, row));
    system.setDepth(row - 4);
    // Aimed one column beside the moth, the blow must still reach it, and take its 10 only once.
    enemies.attack(7, row, 10);
    EXPECT_EQ(enemies.getObj(6, row)->hitPoints, dig_block::getCost(monster::kMoth) - 10);
}

TEST_F(DigEnemyFight, ABeatenBlasterBlowsUpAfterAWhile)
{
    put(monster::kBlaster, 4, kRow);
    ASSERT_TRUE(tapToDeath(4, kRow));
    const int shield = system.getShield();
    // The first 60 steps after its death do no harm; the blast comes within the next 60 and also
    // opens the floor diagonally below.
    run(60);
    EXPECT_EQ(system.getShield(), shield);
    run(60);
    EXPECT_EQ(system.getShield(), shield - dig_block::getLevel(monster::kBlaster));
    EXPECT_TRUE(stage.isSpaceAll(5, kRow + 1));
}

TEST_F(DigEnemyFight, EveryMonsterIsDrawnWholeAndCut)
{
    standAt(0, kRow);
    int place = 0;
    // Places kinds 101 to 117 side by side, starting a new row whenever one is full; the large,
    // long and flying ones follow by hand.
    for (int kind = monster::kMudSlime; kind < monster::kMoth - 1; ++kind, ++place)
        ASSERT_TRUE(put(kind, place % kGridColumns, 13 + place / kGridColumns)) << kind;
    ASSERT_TRUE(put(monster::kGolem, 5, kRow));
    ASSERT_TRUE(put(monster::kWyrm, 5, kRow + 1));
    ASSERT_TRUE(put(monster::kMoth, 1, 17));
    ASSERT_TRUE(put(monster::kSnuffer, 2, 17));
    run(50);
    game.screenshot("dig/enemies");

    for (int y = 13; y <= kRow + 1; ++y) {
        // Goes over empty cells as well. Row 14 dies plainly and the others are cut, so one
        // picture shows both ways.
        for (int x = 0; x < kGridColumns; ++x)
            enemies.kill(x, y, y == 14 ? KillKind::Plain : KillKind::Cut);
    }
    run(12);
    game.screenshot("dig/enemies_beaten");
    EXPECT_TRUE(runUntil([&] { return !enemies.getObj(0, 13) && !enemies.getObj(5, kRow); }, 200));
}

} // namespace
} // namespace velorn
