/*
 * Drives a party of five through small painted rooms and checks walking, digging, falling, damage
 * and the loss of members. A test paints rows of signs, places the party and sends taps or direct
 * calls; it then lets time pass and compares positions, life and blocks. Time is given in seconds
 * where walking just has to be finished, and in single steps where the exact moment matters. Life
 * is shared by the party, and it pays for strikes, takes hits and decides who leads.
 */
#include "driver/dig_game.h"
#include "game/dig/dig_block.h"
#include "game/dig/dig_item.h"
#include "game/dig/dig_skill.h"
#include "game/dig/object/dig_grenade.h"
#include "game/dig/object/dig_resource.h"
#include "game/dig/object/dig_stage_obj_manager.h"
#include "game/dig/party/dig_unit.h"

namespace velorn {
namespace {

constexpr int kTop = 6;
constexpr int kBedrock = 5;
constexpr int kEnemyHit = 10003;

/// A party in a room of its own, under a camera that stands still.
class DigParty : public testing::Test, public test::DigGame {
protected:
    void SetUp() override
    {
        start({.party = {1, 3, 4, 7, 9}});
        system().startWait = 1000;
        // Without critical hits, the amounts checked below don't depend on chance.
        system().deck.criticalRate = 0;
    }

    void enterRoom(const std::vector<std::string>& rows, Cell place)
    {
        // The first string is row 6, so the string at index n is row 6 + n.
        paint(kTop, rows, {{'X', kBedrock}, {'3', block_kind::kStone}});
        system().setDigDepth(5);
        placeParty(place);
    }
};

TEST_F(DigParty, WalksRoundObstaclesAndStrikesOnceForEachTap)
{
    enterRoom({"XXXXXXX", "       ", "  X    ", "XXXXX3X", "XXXXX X", "XXXXXXX"}, {0, 8});
    const int life = system().getLife();

    tapCell({5, 9});
    wait(1);
    // The leader walks along row 7 over the obstacle and stops above the stone at {5, 9}. One
    // strike costs 1 life and leaves the stone with 2.
    EXPECT_EQ(system().leaderPos, (engine::Point{5, 8}));
    EXPECT_EQ(stage().getBlock(5, 9), dig_block::get(block_kind::kStone, 2));
    EXPECT_EQ(system().getLife(), life - 1);

    // Taps as fast as a finger can go all count, and the party then falls into the hole and gathers there.
    tapCell({5, 9});
    tapCell({5, 9});
    wait(1.5f);
    EXPECT_EQ(system().getLife(), life - 3);
    for (int slot = 0; slot < kPartySize; ++slot)
        EXPECT_EQ(party().getPos(slot), (engine::Point{5, 10})) << slot;
}

TEST_F(DigParty, ClimbsOnStepsOfItsOwnAndIgnoresWhatItCannotReach)
{
    enterRoom({"XXXXXXX", "  X    ", "  X    ", "  X    ", "  X    ", "XXXXXXX"}, {0, 10});
    // The wall in column 2 reaches from the ceiling to the floor, so nothing to its right can be
    // reached.
    tapCell({5, 9});
    wait(0.5f);
    EXPECT_EQ(leader(), (Cell{0, 10}));

    tapCell({0, 7});
    wait(1.5f);
    EXPECT_EQ(system().leaderPos, (engine::Point{0, 7}));
    // The party stands in row 7 on a passable block that wasn't in the painted room.
    EXPECT_EQ(stage().kindAt(0, 8), block_kind::kPassable);

    tapCell({1, 7});
    wait(1.5f);
    // After the step to column 1 the party ends on the floor in row 10, not at the height it
    // tapped.
    EXPECT_EQ(system().leaderPos, (engine::Point{1, 10}));
}

TEST_F(DigParty, AWebHoldsForFortyStepsAndTheTapWaits)
{
    enterRoom({"XXXXXXX", "       ", "XXXXXXX"}, {0, 7});
    stage().addGimmickState(0, 7, gimmick_mark::kWeb);
    tapCell({4, 7});
    // At step 36 the web still holds. By step 56 the single tap, made while the party was caught,
    // has been carried out and the mark is gone.
    step(36);
    EXPECT_EQ(leader(), (Cell{0, 7}));
    step(20);
    EXPECT_EQ(leader(), (Cell{4, 7}));
    EXPECT_FALSE(stage().checkGimmickState(0, 7, gimmick_mark::kWeb));
}

TEST_F(DigParty, AWindCarriesThePartyToTheWallWhereItCanStillDig)
{
    constexpr int kFan = 60;
    // No wind blows in the rows above the start line.
    paint(9, {"XXXXXXX", "XF     ", "XXXXXX#", "XXXXXXX"}, {{'X', kBedrock}, {'F', kFan}});
    placeParty({3, 10});
    wait(0.5f);
    // The tap points back towards the fan, yet the party must end at the wall in column 6.
    tapCell({2, 10});
    wait(0.5f);
    EXPECT_EQ(system().leaderPos, (engine::Point{6, 10}));

    tapCell({6, 11});
    wait(1);
    EXPECT_EQ(system().leaderPos, (engine::Point{6, 11}));
}

TEST_F(DigParty, AFollowerFarFromTheLeaderMakesForItsPlaceOnTheTrailEvenAboveIt)
{
    // The trail still holds where the party was: up in the air, above both the leader and the second member.
    enterRoom({"XXXXXXX", "       ", "       ", "       ", "       ", "XXXXXXX"}, {3, 7});
    // The two are moved by hand, so the trail isn't renewed and still leads to {3, 7}.
    party().getUnit(0)->setPos(5, 10);
    party().getUnit(1)->setPos(1, 10);
    step();
    EXPECT_EQ(party().getUnit(1)->target(), (Cell{3, 7}));
}

TEST_F(DigParty, APartyLinedUpAgainLeavesTheOldTrailBehind)
{
    // The trail it walked is up on the top row; lined up on the floor, the followers close up on the leader.
    enterRoom({"XXXXXXX", "       ", "       ", "       ", "       ", "XXXXXXX"}, {3, 7});
    step(5);
    party().initPartyPos(10, false);
    step();
    for (int slot = 1; slot < kPartySize; ++slot)
        EXPECT_EQ(party().getUnit(slot)->target(), (Cell{1, 10})) << slot;
}

TEST_F(DigParty, TheLeadPassesDownTheSlotsAsLifeFalls)
{
    // The vitals are 100, 80, 60, 40 and 20. A slot leads while life is above the sum of the slots
    // after it: those after the first add up to 200, so 201 keeps slot 0 and 200 passes the lead
    // to slot 1. At 50 the fourth leads, since 50 is below 60 but above 20.
    for (int slot = 0; slot < kPartySize; ++slot)
        system().deck.units[slot].vital = 100 - 20 * slot;
    for (const auto& [life, leads] : {std::pair{400, 0}, {201, 0}, {200, 1}, {50, 3}, {20, 4}}) {
        system().setLife(life);
        EXPECT_EQ(party().checkLeader(), leads) << life;
    }
    step();
    // At life 20 the last slot leads; once it is captured, the lead goes back to slot 0.
    system().capturedSlot = 4;
    step();
    EXPECT_EQ(party().leaderSlot(), 0);
}

TEST_F(DigParty, HitsGoThroughTheShieldAndHazardsPastIt)
{
    const int life = system().getLife();
    system().setShield(10);
    party().force_damage(1, DamageKind::Poison);
    EXPECT_EQ(system().getShield(), 10);
    party().damage(30, kEnemyHit);
    EXPECT_EQ(system().getShield(), 0);
    // The poison took 1 past the shield. Of the hit of 30 the shield took 10, so life lost 20
    // more, 21 in all.
    EXPECT_EQ(system().getLife(), life - 21);

    // After a hit the party can't be hit for 90 steps: at step 89 the second hit does nothing, one
    // step later it counts in full.
    step(89);
    party().damage(30, kEnemyHit);
    EXPECT_EQ(system().getLife(), life - 21);
    step();
    party().damage(30, kEnemyHit);
    EXPECT_EQ(system().getLife(), life - 51);

    system().skill->passiveSkills[4][1].effects[0] = {static_cast<int>(SkillEffect::Resist), 8, 100};
    party().force_damage(5, DamageKind::Cold);
    EXPECT_EQ(system().getLife(), life - 51);
}

TEST_F(DigParty, ALostMemberTakesItsStatsAndSkillsAlong)
{
    const DeckManager before = system().deck;
    // The third member's passive skill adds a quarter of the first one's life.
    const int bonus = before.units[0].vital / 4;
    layer().removeMember(2);
    step();
    EXPECT_EQ(system().deck.lifeMax, before.lifeMax - before.units[2].vital - bonus);
    // Life was above the new maximum and has been cut down to it.
    EXPECT_EQ(system().getLife(), system().deck.lifeMax);
    EXPECT_EQ(system().deck.attacks[0], before.attacks[0]);
    EXPECT_EQ(party().getPos(2), dig_playerManager::kNowhere);
    // Energy is filled up, so a lack of it can't be why the skill is off.
    system().skill->setEnergy(100);
    EXPECT_FALSE(system().getActiveSkillActive(2));
}

TEST_F(DigParty, APartyThatASpringBringsBackToLifeGetsUpAgain)
{
    enterRoom({"XXXXXXX", "       ", "XXXXXXX"}, {3, 7});
    system().setLife(0);
    for (int slot = 0; slot < kPartySize; ++slot)
        party().die(slot);
    // The step with life at 0 makes sure the party is really down before life returns.
    step();
    ASSERT_FALSE(party().canAction());
    system().setLife(3);
    step();
    EXPECT_TRUE(party().canAction());
    for (int slot = 0; slot < kPartySize; ++slot)
        EXPECT_FALSE(party().getUnit(slot)->isDead()) << slot;
}

TEST_F(DigParty, DropsArriveOnTimeAndGrenadesGoOff)
{
    enterRoom({"XXXXXXX", "XXX XXX", "XXX#XXX", "XXXXXXX", "       ", "XXXXXXX"}, {0, 10});
    dig_stageObjManager& objects = stage().objects();
    // The value 16 must leave no object behind, unlike the four values below.
    objects.set(16, 0, 3, 7);
    EXPECT_EQ(objects.count(), 0U);

    for (const int value : {2, 13, 23, 34})
        objects.set(value, 0, 3, 7);
    // The party walks away from the shaft, so the drops have to come to it by themselves.
    tapCell({6, 10});
    step(dig_resource::kFlightSteps - 3);
    EXPECT_TRUE(system().item->items().empty());
    step();
    for (const int id : {10002, 15003, 70003, 70014})
        EXPECT_EQ(system().item->getGetItemsById(id).size(), 1U) << id;

    // The grenade lies in the shaft on top of the filler at {3, 8}, which must be gone after the
    // blast.
    objects.set(stage_object::kGrenade, 100, 3, 7);
    step(dig_grenade::kFuseSteps + 2);
    EXPECT_EQ(objects.count(), 0U);
    EXPECT_TRUE(stage().isSpace(3, 8));
}

} // namespace
} // namespace velorn
