// The packed dungeons, as the generator lays them and the stage draws them.

#include "game/dig/stage/bare_stage.h"
#include "server/world.h"

#include <set>

namespace velorn {
namespace {

namespace masters = common::masters;

/// Draws the stage alone.
class StageView : public engine::Node {
public:
    explicit StageView(dig_system& system) : system_(system) {}

    // The calls paint over one another in this order: the blocks first, then the front with its
    // darkness, then effects and enemies on top. The enemies get a flag that is true as soon as
    // darkness is below 1.
    void draw() override
    {
        system_.stage->render();
        system_.stage->renderFront(darkness);
        system_.effects->render(system_.getDepth());
        system_.enemies->render(system_.getDepth(), darkness < 1);
    }

    float darkness = 1;

private:
    dig_system& system_;
};

class DigShafts : public test::BareStage {
protected:
    // Both lookups are dereferenced without a check, so dungeonId must name a dungeon that has a
    // shaft. The ASSERT at the end leaves just this helper: when the generator fails, the calling
    // test goes on with whatever the stage holds.
    void enter(int dungeonId, const masters::Mission& mission)
    {
        const masters::Shaft& shaft = *server::world().shafts.find(dungeonId);
        std::vector<SegmentParam> segments;
        for (const masters::Segment& source : shaft.segments) {
            SegmentParam& segment = segments.emplace_back(SegmentParam{.environment = source.environment});
            // An amount is unrolled into repeated ids, since the generator reads one id for one
            // stretch of rows: id 5 with num 3 becomes 5, 5, 5. Blocks keep their amounts, as
            // these are shares and not a sequence.
            for (const masters::Amount& laid : source.templates)
                segment.templateIds.insert(segment.templateIds.end(), laid.num, laid.id);
            for (const masters::Amount& block : source.blocks)
                segment.blocks.push_back({block.id, block.num});
        }
        // Background and loop count are set before the rows are generated, because the loop count
        // decides how many of the last segments repeat.
        system.bgNo = shaft.background;
        system.loopCount = shaft.loop;
        system.initWarningStart();
        ASSERT_TRUE(generate(std::move(segments), mission.goalDepth, mission.startDepth));
    }

    /// Whether the goal row can be reached by digging down and sideways, round what no pick breaks.
    bool isPassable(int firstRow) const
    {
        // Holds, column by column, whether the row above can be entered from the start. It begins
        // all true, as the party may start in any column, so an empty range of rows counts as
        // passable.
        std::array<bool, kGridColumns> reached;
        reached.fill(true);
        for (int y = firstRow; y < stage.goalRow(); ++y) {
            const auto yields = [&](int x) {
                return stage.typeAt(x, y) != block_type::kHard && stage.typeAt(x, y) != block_type::kVein;
            };
            // The first pass carries reach down from the row above and to the right, the second to
            // the left. If just column 3 is open from above and the whole row yields, the first
            // pass reaches 3 to 6 and the second adds 2, 1 and 0. Climbing back up is not
            // considered.
            for (int x = 0; x < kGridColumns; ++x)
                reached[x] = yields(x) && (reached[x] || (x > 0 && reached[x - 1]));
            for (int x = kGridColumns - 2; x >= 0; --x)
                reached[x] = yields(x) && (reached[x] || reached[x + 1]);
        }
        return std::ranges::count(reached, true) > 0;
    }

    // Counts enemies by their table index from firstRow up to, but not including, the goal row.
    // Segments are left out, so they do not swell the number.
    int countMonsters(int id, int firstRow) const
    {
        int count = 0;
        for (int index = firstRow * kGridColumns; index < stage.goalRow() * kGridColumns; ++index) {
            const dig_enemy* enemy = enemies.getObj(index % kGridColumns, index / kGridColumns);
            count += enemy && enemy->tableIndex == id && !enemy->is(EnemyBehaviour::Segment) ? 1 : 0;
        }
        return count;
    }

    // Puts the view above the rest of the game view. The caller takes it off again with
    // removeFromParent when it is done.
    StageView& show()
    {
        auto* view = engine::make<StageView>(system);
        game.view().addChild(view, 100000);
        return *view;
    }
};

TEST_F(DigShafts, CanAllBeDugAndHoldWhatTheirBonusesAskFor)
{
    // Ore items and ore blocks run in the same order, so an item id turns into a block kind by its
    // distance from the first: 10003 becomes kCopper + 2. A bonus of a further kind is given twice
    // its target and passes by itself.
    constexpr int kFirstOreItem = 10001;
    std::set<int> kinds;
    std::set<int> monsters;
    std::set<int> environments;
    for (const masters::Dungeon& dungeon : server::world().dungeons) {
        for (const masters::Mission& mission : dungeon.missions) {
            SCOPED_TRACE(mission.name);
            enter(dungeon.id, mission);
            const int first = kStartRow + mission.startDepth;
            // The start row stays put even for a mission that starts deeper, which is why the
            // first row is worked out from startDepth.
            EXPECT_EQ(stage.startRow(), kStartRow);
            EXPECT_TRUE(isPassable(first));

            const masters::BonusMission& bonus = mission.bonus;
            const int offered = bonus.kind == masters::BonusKind::Blocks ? countKind(bonus.id, first, stage.goalRow())
                                : bonus.kind == masters::BonusKind::Monsters ? countMonsters(bonus.id, first)
                                : bonus.kind == masters::BonusKind::Items
                                    ? countKind(bonus.id - kFirstOreItem + kCopper, first, stage.goalRow())
                                    : 2 * bonus.target;
            // Twice over, as a party sees only some of the shaft; a lone monster has a lair that cannot be missed.
            EXPECT_GE(offered, 2 * bonus.target - 1);

            for (int y = first; y < stage.goalRow(); ++y) {
                environments.insert(stage.getLineState(y));
                for (int x = 0; x < kGridColumns; ++x) {
                    kinds.insert(stage.kindAt(x, y));
                    if (const dig_enemy* enemy = enemies.getObj(x, y))
                        monsters.insert(enemy->tableIndex);
                }
            }
        }
    }

    // The set is sorted and compared as a whole, so a shaft with a new environment, or the loss of
    // one, fails here until the list is changed.
    EXPECT_THAT(environments, testing::ElementsAre(0, 1, 2, 3, 4, 8, 12, 13));
    for (const masters::Monster& monster : server::world().monsters)
        EXPECT_TRUE(monsters.contains(monster.id)) << monster.name;
    for (int kind = 0; kind < dig_block::kKindCount; ++kind) {
        // Rubble is only ever thrown by a monster.
        const std::string& name = dig_block::getName(kind);
        EXPECT_TRUE(name.empty() || name == "Rubble" || kinds.contains(kind)) << name;
    }
}

TEST_F(DigShafts, FitTheTutorial)
{
    enter(1, server::world().dungeons.find(1)->missions.back());
    // Depths count from 1 and include both ends: 1 to 9 covers the rows kStartRow to kStartRow +
    // 8.
    const auto countAtDepths = [&](int kind, int from, int to) {
        return countKind(kind, kStartRow + from - 1, kStartRow + to);
    };
    EXPECT_EQ(countAtDepths(block_kind::kClay, 1, 9), 0);
    EXPECT_GT(countAtDepths(block_kind::kStone, 10, 13), 0);
    EXPECT_GT(countAtDepths(kBomb, 24, 28), 0);

    // Wherever the party breaks through at 54 m, it sees monsters.
    system.setDepth(54);
    // The break is made in column 0, while the enemy is looked for in column 5 two rows lower, so
    // the opening has to spread nearly across the shaft within the 12 steps.
    stage.openBlock(0, kStartRow + 53);
    step(12);
    EXPECT_EQ(stage.typeAt(5, kStartRow + 55), block_type::kEnemy);
    EXPECT_TRUE(stage.isOpened(5, kStartRow + 55));
}

TEST_F(DigShafts, AreDrawnLitThenDimThenBlack)
{
    paint({"eee.eee"});
    StageView& view = show();
    // Sums the three channels at the centre of a cell. The picture is captured anew for each call,
    // so a change to the view or the mission shows in the next reading.
    const auto brightness = [&](int row, float column = 3) {
        const engine::Color color =
            test::pixelAt(game.capture(), fieldPoint({column + 0.5f, kTop + row + 0.5f}, system.getDepth()));
        return color.r + color.g + color.b;
    };
    EXPECT_GT(brightness(1), 2 * brightness(2));
    EXPECT_GT(brightness(2), 50);
    EXPECT_EQ(brightness(3), 0);
    // A wall is no closed neighbour: the cells along it are only shaded.
    EXPECT_GT(brightness(3, 0), 50);
    EXPECT_GT(brightness(3, 6), 50);
    EXPECT_EQ(brightness(3, 1), 0);

    view.darkness = 0.7f;
    EXPECT_GT(brightness(3), 50);
    // Moves the goal row onto row 3, which the lighter setting had just made visible.
    system.missionTo[1] = kTop + 3 - kStartRow;
    EXPECT_EQ(brightness(3), 0) << "from the goal on";
    view.removeFromParent();
}

TEST_F(DigShafts, HaveTheirScenery)
{
    StageView& view = show();
    view.darkness = 0;
    for (const masters::Dungeon& dungeon : server::world().dungeons) {
        enter(dungeon.id, dungeon.missions.back());
        // Places the view a fixed 38 rows above the goal row, so the picture shows the same
        // stretch of a shaft whatever its length.
        system.setDepth(static_cast<float>(stage.goalRow() - 38));
        game.screenshot("dig/shaft_" + std::to_string(dungeon.id));
    }
    view.removeFromParent();
}

} // namespace
} // namespace velorn
