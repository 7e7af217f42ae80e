/*
 * Checks the tables of world() for mistakes that loading them need not reveal. Most tests follow
 * the ids in one table to the rows they name in another, where 0 usually stands for "none". Others
 * ask whether everything can be obtained, whether each kind of thing occurs, and whether levels
 * change at the right experience. The helpers gather rewards and answer small questions about ids;
 * the world is only read, so the tests depend on no order among themselves.
 */
#include "server/world.h"

#include <gmock/gmock.h>

#include <set>

namespace server {
namespace {

using namespace masters;
using testing::HasSubstr;

// An entry in a segment's block list that is not held to the range of block ids.
constexpr int kScrollSpeedEntry = 9999;

/// Every list of rewards in the world, with a name for the failure message.
std::vector<std::pair<std::string, Rewards>> allRewards()
{
    // Tables differ in where they keep rewards, so each shape has its own loop below. A new table
    // with rewards has to be added here, or neither the check of reward ids nor the one for
    // obtainable things will see it.
    std::vector<std::pair<std::string, Rewards>> lists{{"starter", world().starter.rewards}};
    for (const Dungeon& dungeon : world().dungeons) {
        // A mission adds two lists under the same name: the rewards for clearing it and those of
        // its bonus mission.
        for (const Mission& mission : dungeon.missions)
            lists.insert(lists.end(), {{mission.name, mission.rewards}, {mission.name, mission.bonus.rewards}});
    }
    // For tables whose rows hold several trades, each with its own rewards. The row's name goes
    // into the failure message.
    const auto addTrades = [&](const auto& table) {
        for (const auto& row : table) {
            for (const Trade& trade : row.trades)
                lists.emplace_back(row.name, trade.rewards);
        }
    };
    addTrades(world().items);
    addTrades(world().series);
    // For tables whose rows hold one list. All rows share the table's name, so a failure is
    // narrowed down by the reward's id.
    const auto addRows = [&](const char* name, const auto& table) {
        for (const auto& row : table)
            lists.emplace_back(name, row.rewards);
    };
    addRows("quest", world().quests);
    addRows("tutorial", world().tutorials);
    addRows("story", world().stories);
    addRows("prize", world().ranking.prizes);
    // A calendar has no rows with names; each of its days is a list of rewards itself. The
    // addresses are used so that the calendars are not copied.
    for (const auto* calendar : {&world().dailyBonus, &world().commemorationBonus}) {
        for (const Rewards& day : *calendar)
            lists.emplace_back("calendar", day);
    }
    return lists;
}

bool isItem(int id, std::set<ItemType> types)
{
    // An id without a row gives false; it is looked up first, because its type can be read only if
    // the row exists.
    return world().items.find(id) && types.contains(world().items.find(id)->type);
}

bool isMissionOrStart(MissionRef ref)
{
    // Dungeon 0 means that nothing has to be cleared before, whatever the mission number says.
    return ref.dungeon == 0 || world().mission(ref);
}

bool occursIn(const Shaft& shaft, int blockKind)
{
    // One segment with the block is enough.
    return std::ranges::any_of(shaft.segments, [&](const Segment& segment) {
        return std::ranges::count(segment.blocks, blockKind, &Amount::id) > 0;
    });
}

TEST(ServerMasters, RewardsNameWhatExists)
{
    for (const auto& [name, rewards] : allRewards()) {
        for (const Reward& reward : rewards) {
            SCOPED_TRACE(name + ", id " + std::to_string(reward.id));
            EXPECT_GT(reward.num, 0);
            // Each of these lines reads as "if it is of this type, its id must exist". Types that
            // are not listed, such as stamina, may carry any id.
            EXPECT_TRUE(reward.type != RewardType::Item || world().items.find(reward.id));
            EXPECT_TRUE(reward.type != RewardType::Unit || world().units.find(reward.id));
            EXPECT_TRUE(reward.type != RewardType::GachaDraw || world().gachas.find(reward.id));
        }
    }
}

TEST(ServerMasters, UnitsAndGachasNameWhatExists)
{
    for (const Unit& unit : world().units) {
        SCOPED_TRACE(unit.name);
        // Active and passive skills share one table and are told apart by id alone: active ones
        // start at kFirstActiveSkill, passive ones lie below it. A skill on the wrong side fails
        // even if it exists.
        EXPECT_TRUE(unit.activeSkill == 0 ||
                    (unit.activeSkill >= kFirstActiveSkill && world().skills.find(unit.activeSkill)));
        EXPECT_TRUE(unit.passiveSkill == 0 ||
                    (unit.passiveSkill < kFirstActiveSkill && world().skills.find(unit.passiveSkill)));
        // Growth types count from 1 and the level tables from 0. The table must have a row for
        // every level the unit can reach: a maximum of 50 needs at least 50 rows.
        EXPECT_LE(unit.maxLevel, std::ssize(world().unitLevels.at(unit.growType - 1)));
        // A unit with a successor needs between one and five jewels to become it.
        if (unit.nextId != 0) {
            EXPECT_TRUE(world().units.find(unit.nextId));
            EXPECT_THAT(unit.classUpJewels.size(), testing::AllOf(testing::Ge(1u), testing::Le(5u)));
        }
        for (const Amount& jewel : unit.classUpJewels)
            EXPECT_TRUE(isItem(jewel.id, {ItemType::Jewel})) << jewel.id;
    }
    for (const Gacha& gacha : world().gachas) {
        SCOPED_TRACE(gacha.title);
        int percent = 0;
        std::set<int> pool;
        for (const GachaRate& rate : gacha.rates) {
            percent += rate.percent;
            for (const int id : rate.units) {
                // An assertion that ends the test, because the next line reads the unit's rarity
                // through the result.
                ASSERT_TRUE(world().units.find(id)) << id;
                EXPECT_EQ(world().units.find(id)->rarity, rate.rarity) << id;
                pool.insert(id);
            }
        }
        // The rates must share out exactly 100: 70, 25 and 5 pass, while 70, 25 and 4 would leave
        // one draw in a hundred without a result.
        EXPECT_EQ(percent, 100);
        // What a gacha advertises must also be in its pool.
        EXPECT_THAT(gacha.pickup, testing::IsSubsetOf(pool));
        EXPECT_TRUE(gacha.item.id == 0 || world().items.find(gacha.item.id));
        // The link has to hold in both directions: a gacha that names a series must be the first
        // reward of that series' first trade.
        EXPECT_TRUE(gacha.series == 0 || world().series.find(gacha.series)->trades.at(0).rewards.at(0).id == gacha.id);
    }
    for (const auto* ids : {&world().starter.deck, &world().starter.spare, &world().loadingImages}) {
        for (const int id : *ids)
            EXPECT_TRUE(world().units.find(id)) << id;
    }
}

TEST(ServerMasters, DungeonsNameWhatExistsAndFitTheDig)
{
    for (const Map& map : world().maps) {
        for (const int neighbour : {map.previous, map.next})
            EXPECT_TRUE(neighbour == 0 || world().maps.find(neighbour)) << map.name;
    }
    for (const Dungeon& dungeon : world().dungeons) {
        SCOPED_TRACE(dungeon.name);
        EXPECT_TRUE(world().maps.find(dungeon.map));
        // Both coordinates lie from 0 to 2047.
        EXPECT_TRUE(std::min(dungeon.x, dungeon.y) >= 0 && std::max(dungeon.x, dungeon.y) < 2048);
        EXPECT_LE(dungeon.missions.size(), 10u) << "a chip has room for ten stars";
        // Neither list may be empty.
        EXPECT_FALSE(dungeon.souls.empty() || dungeon.jewels.empty());
        for (const int id : dungeon.vehicles)
            EXPECT_TRUE(isItem(id, {ItemType::Vehicle})) << id;
        for (const int id : dungeon.treasures)
            EXPECT_TRUE(isItem(id, {ItemType::Artifact, ItemType::LithographPiece, ItemType::VehiclePart})) << id;
        for (const int id : dungeon.souls)
            EXPECT_TRUE(world().units.find(id)) << id;
        for (const Amount& jewel : dungeon.jewels)
            EXPECT_TRUE(isItem(jewel.id, {ItemType::Jewel})) << jewel.id;

        // A shaft belongs to the dungeon with the same id. Without it the checks below have
        // nothing to read, so the test stops here.
        const Shaft* shaft = world().shafts.find(dungeon.id);
        ASSERT_TRUE(shaft);
        // The loop is an index into the segments: with four of them it can be 3 at most, and an
        // empty shaft fails even with 0.
        EXPECT_GT(std::ssize(shaft->segments), shaft->loop);
        for (const Segment& segment : shaft->segments) {
            for (const Amount& block : segment.blocks)
                EXPECT_TRUE(block.id < 2048 || block.id == kScrollSpeedEntry) << block.id;
        }

        for (const Mission& mission : dungeon.missions) {
            SCOPED_TRACE(mission.name);
            // An earlier dungeon, so that none can wait for itself.
            EXPECT_TRUE(isMissionOrStart(mission.after) && (mission.index > 1 || mission.after.dungeon < dungeon.id));
            // There are at least 32 metres between start and goal: a mission that starts at 100
            // cannot end before 132.
            EXPECT_TRUE(mission.goalDepth >= mission.startDepth + 32 && mission.goalDepth < 1900);
            // A full bar at level 1 must pay for any mission, so no mission is out of reach for
            // want of levels alone.
            EXPECT_LE(mission.stamina, world().userLevel(1).maxStamina);
            const BonusMission& bonus = mission.bonus;
            EXPECT_TRUE(bonus.kind != BonusKind::Items || world().items.find(bonus.id));
            EXPECT_TRUE(bonus.kind != BonusKind::Monsters || world().monsters.find(bonus.id));
            // Ids 0 and 1 are exempt. Any other block must occur in this dungeon's own shaft, or
            // the bonus could not be earned there.
            EXPECT_TRUE(bonus.kind != BonusKind::Blocks || bonus.id <= 1 || occursIn(*shaft, bonus.id));
            for (const PlayCondition& condition : mission.conditions) {
                EXPECT_TRUE(condition.type != ConditionType::Quest || world().quests.find(condition.id));
                EXPECT_TRUE(condition.type != ConditionType::Item || world().items.find(condition.id));
            }
        }
    }
}

TEST(ServerMasters, QuestsSeriesAndSchedulesNameWhatExists)
{
    for (const Quest& quest : world().quests) {
        SCOPED_TRACE(quest.name);
        EXPECT_TRUE(isMissionOrStart(quest.after));
        // The goal decides which table the subject points into; for clearing, it is a dungeon and
        // needs the quest's mission number as well. Goals without a subject must leave it at 0,
        // which catches a goal that was changed while its old subject stayed behind.
        switch (quest.goal) {
        case QuestGoal::ClearMission:
        case QuestGoal::ClearMissionToday:
        case QuestGoal::ClearBonus: EXPECT_TRUE(world().mission({quest.subject, quest.mission})); break;
        case QuestGoal::CollectItem:
        case QuestGoal::OwnTreasure: EXPECT_TRUE(world().items.find(quest.subject)); break;
        case QuestGoal::DrawGacha: EXPECT_TRUE(world().gachas.find(quest.subject)); break;
        case QuestGoal::DefeatMonsters: EXPECT_TRUE(world().monsters.find(quest.subject)); break;
        case QuestGoal::BreakBlocks: EXPECT_GT(quest.subject, 0); break;
        default: EXPECT_EQ(quest.subject, 0);
        }
    }
    for (const TreasureSeries& series : world().series) {
        for (const int part : series.parts)
            EXPECT_TRUE(world().items.find(part)) << series.name;
        // The piece of writing that a lithograph series yields must open exactly one story: with
        // none it would be useless, with two it would be unclear which is meant.
        if (series.type == SeriesType::Lithograph) {
            EXPECT_EQ(std::ranges::count(world().stories, series.trades.at(0).rewards.at(0).id, &Story::item), 1);
        }
    }
    for (const Story& story : world().stories)
        EXPECT_TRUE(isMissionOrStart(story.after) && (story.item == 0 || world().items.find(story.item))) << story.id;
    for (const Event& event : world().events) {
        for (const int id : event.items)
            EXPECT_TRUE(isItem(id, {ItemType::EventPoint})) << event.name;
        for (const int id : event.dungeons)
            EXPECT_TRUE(world().dungeons.find(id)) << event.name;
    }
}

TEST(ServerMasters, EveryUnitAndEveryItemThatIsKeptCanBeHad)
{
    // Collects everything that some source hands out, then asks for each row whether it is among
    // it. Of the starter's units only the deck is counted here.
    std::set<int> units(world().starter.deck.begin(), world().starter.deck.end());
    std::set<int> items;
    for (const auto& [name, rewards] : allRewards()) {
        for (const Reward& reward : rewards) {
            // Chooses the set first and then inserts, so both kinds go through the same line.
            if (reward.type == RewardType::Unit || reward.type == RewardType::Item)
                (reward.type == RewardType::Unit ? units : items).insert(reward.id);
        }
    }
    for (const Gacha& gacha : world().gachas) {
        for (const GachaRate& rate : gacha.rates)
            units.insert(rate.units.begin(), rate.units.end());
    }
    for (const Dungeon& dungeon : world().dungeons) {
        items.insert(dungeon.treasures.begin(), dungeon.treasures.end());
        for (const Amount& jewel : dungeon.jewels)
            items.insert(jewel.id);
    }
    // The unit that another turns into counts as obtainable. The 0 of units without a successor
    // goes in too and does no harm, as only ids of existing units are looked up.
    for (const Unit& unit : world().units)
        units.insert(unit.nextId);

    for (const Unit& unit : world().units)
        EXPECT_TRUE(units.contains(unit.id)) << unit.name;
    // Ore, chests and souls are exempt, since they are not things a player keeps; ore, for one, is
    // turned into coins when a dig ends.
    for (const Item& item : world().items)
        EXPECT_TRUE(items.contains(item.id) || isItem(item.id, {ItemType::Ore, ItemType::Chest, ItemType::Soul}))
            << item.name;
}

TEST(ServerMasters, HoldWhatTheGameTakesForGranted)
{
    // These ids and sizes are pinned because removing such a row could still satisfy all the
    // reference checks above, as long as no other row names it.
    EXPECT_EQ(world().tutorials.size(), 17u);
    EXPECT_EQ(world().dungeons.find(1)->missions.size(), 3u);
    EXPECT_EQ(world().dungeons.find(1)->map, 1);
    EXPECT_TRUE(world().mission({4, 4}));
    EXPECT_NE(world().units.find(world().starter.deck.at(0))->activeSkill, 0);
    EXPECT_THAT(world().starter.spare, testing::Contains(testing::AnyOf(3, 4)));
    // Whole blocks of ten days, so 20 or 30 pass and 31 does not.
    EXPECT_EQ(world().dailyBonus.size() % 10, 0u);
    EXPECT_EQ(world().commemorationBonus.size(), 10u);
    // All 14 jewels must exist without a gap; the collection's list of jewels is expected to have
    // the same size.
    for (int jewel = 70001; jewel <= 70014; ++jewel)
        EXPECT_TRUE(isItem(jewel, {ItemType::Jewel})) << jewel;
}

/// The values of each kind that occur in a table.
template <typename Table, typename Value>
std::set<Value> valuesIn(const Table& table, Value (*valueOf)(const typename Table::value_type&))
{
    // A set, so repeated values collapse and the result can be compared with a plain list of
    // kinds.
    std::set<Value> values;
    for (const auto& row : table)
        values.insert(valueOf(row));
    return values;
}

TEST(ServerMasters, EveryKindOfThingCanBeMetInPlay)
{
    using enum QuestGoal;
    // The plus turns the lambda into a function pointer. Without it the compiler could not deduce
    // Value, because deduction does not look through that conversion.
    const std::set<int> rarities = valuesIn(
        world().units, +[](const Unit& unit) { return unit.rarity; });
    // Equality works both ways: a rarity that no unit has fails, and so does one that is not in
    // this list.
    EXPECT_EQ(rarities, (std::set{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(valuesIn(
                  world().units, +[](const Unit& unit) { return unit.job; }),
              (std::set{Job::Fencer, Job::Magician, Job::MartialArtist, Job::Thief}));
    EXPECT_EQ(valuesIn(
                  world().dungeons, +[](const Dungeon& dungeon) { return dungeon.kind; }),
              (std::set{DungeonKind::Normal, DungeonKind::Endless, DungeonKind::Event, DungeonKind::Trial,
                        DungeonKind::Daily}));
    // Only the number of different types is compared, so a new item type calls for a new number
    // here.
    EXPECT_EQ(valuesIn(
                  world().items, +[](const Item& item) { return static_cast<int>(item.type); })
                  .size(),
              11u);
    EXPECT_EQ(valuesIn(
                  world().series, +[](const TreasureSeries& series) { return series.type; }),
              (std::set{SeriesType::Article, SeriesType::Lithograph, SeriesType::Vehicle}));
    EXPECT_EQ(valuesIn(
                  world().gachas, +[](const Gacha& gacha) { return gacha.kind; }),
              (std::set{GachaKind::Points, GachaKind::Premium, GachaKind::Event}));
    // A goal added to the quests must be added here too, and a goal whose last quest is removed
    // makes this fail.
    EXPECT_EQ(valuesIn(
                  world().quests, +[](const Quest& quest) { return quest.goal; }),
              (std::set{CompleteQuests, ClearMission, CollectItem, EditDeck, DrawGacha, OwnTreasure, ClearBonus, Rescue,
                        DigWithFriend, CompleteDailyQuests, ClearMissionToday, BreakBlocks, DefeatMonsters, DigMetres,
                        GainEnergy, UseSkills, CriticalHits}));

    EXPECT_GE(std::ranges::count(world().maps, 0, &Map::event), 2);
    EXPECT_GE(std::ranges::count_if(world().maps, [](const Map& map) { return map.event != 0; }), 1);
    EXPECT_TRUE(
        std::ranges::any_of(world().dungeons, [](const Dungeon& dungeon) { return !dungeon.vehicles.empty(); }));
    EXPECT_TRUE(std::ranges::any_of(world().units, [](const Unit& unit) { return unit.nextId != 0; }));
}

TEST(ServerMasters, LevelsChangeExactlyAtTheirThresholds)
{
    const Unit& unit = *world().units.find(1);
    // The total experience at which level 3 begins, so one point less must still give level 2.
    const int third = world().unitExpAt(unit, 3);
    EXPECT_EQ(world().unitLevelWith(unit, third - 1), 2);
    EXPECT_EQ(world().unitLevelWith(unit, third), 3);
    // Experience beyond the last threshold stops at the unit's own maximum.
    EXPECT_EQ(world().unitLevelWith(unit, 99'999'999), unit.maxLevel);
    EXPECT_EQ(World::statsAt(unit, 1).attack, unit.attack.min);
    EXPECT_EQ(World::statsAt(unit, unit.maxLevel).attack, unit.attack.max);

    // The same boundary for players: the threshold itself already belongs to the higher level.
    EXPECT_EQ(world().userLevelWith(world().userLevel(2).exp - 1).level, 1);
    EXPECT_EQ(world().userLevelWith(world().userLevel(2).exp).level, 2);
}

TEST(ServerMasters, AFaultyRowIsNamed)
{
    // The message must name the table, the row's id and the word that was not understood, so that
    // the row can be found. FAIL is reached only if read accepts the row; an exception of another
    // type is not caught here and fails the test as well.
    try {
        masters::read(R"({"rarities": {"1": {}}, "units": [{"id": 7, "rarity": 1, "name": "Bob", "job": "baker"}]})");
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("units 7: unknown word 'baker'"));
    }
}

} // namespace
} // namespace server
