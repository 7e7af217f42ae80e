/*
 * Checks on a running dig what the surroundings do to the field, what a time stop halts, and that
 * the effect rows with a texture can be shown. Where a certain depth is needed a DigBot plays down
 * to it; after that the tests step the game themselves and count effects or compare colours. A
 * colour check takes two frames of the same field, one with the gimmicks at work and one after
 * gimmicks->initialize(), so that the difference comes from them. To get such frames the tests
 * write straight into the state of dig_system, such as hitStop and shake.
 */
#include "driver/dig_bot.h"
#include "engine/io/files.h"
#include "game/dig/effect/dig_effect_manager.h"
#include "game/dig/effect/timed_skill.h"
#include "game/dig/enemy/dig_enemy_manager.h"
#include "game/dig/gimmick/dig_gimmick_manager.h"

#include <gtest/gtest.h>

namespace velorn {
namespace {

using test::DigGame;

// Holds a mean as well as the difference of two means, so its parts can be negative.
struct Tone {
    float red = 0;
    float green = 0;
    float blue = 0;
};

/// The mean colour of the field below the HUD, which is held still meanwhile.
Tone toneOfField(DigGame& game)
{
    // Two calls are compared sample by sample in effect, so the field may neither move on nor
    // shake between them; both values are set anew for each frame.
    game.system().hitStop = 3;
    game.system().shake = 0;
    const engine::Image frame = game.capture();
    constexpr int kColumns = 72;
    constexpr int kRows = 100;
    Tone tone;
    for (int index = 0; index < kColumns * kRows; ++index) {
        // The cell only carries the column and row of a sample: index 75 is column 3, row 1. With
        // the factor 10 the 72 * 100 = 7200 samples are spread over the field.
        const engine::Color pixel = test::pixelAt(frame, Cell{index % kColumns, index / kColumns}.point() * 10);
        tone = {tone.red + pixel.r, tone.green + pixel.g, tone.blue + pixel.b};
    }
    return {tone.red / (kColumns * kRows), tone.green / (kColumns * kRows), tone.blue / (kColumns * kRows)};
}

// Where to find a line state and how to tell that it works. Each row of the table has an effect, a
// tint or both; a row with neither would only take a screenshot.
struct Environment {
    const char* name;
    int lineState;
    int dungeon;
    int mission;
    /// An effect that shows it at work, or what it does to the colours of the field.
    std::optional<int> effect;
    // Gets the colours with the environment minus those without it. Null means that the colours
    // are not checked.
    bool (*tints)(Tone change) = nullptr;
};

// The tints compare channels with each other, so a general darkening does not hide them. For
// water, a change of red -30 and blue -5 passes, as -5 > 20 - 30. For the dark it is the sum of
// all three that must fall by more than 15.
const Environment kEnvironments[] = {
    {"water", line_state::kWater, 3, 2, {}, [](Tone change) { return change.blue > 20 + change.red; }},
    {"lava", line_state::kLava, 6, 2, effect_row::kBurn, [](Tone change) { return change.red > 20 + change.blue; }},
    {"dark", line_state::kDark, 5, 1, {}, [](Tone change) { return change.red + change.green + change.blue < -15; }},
    {"rockfall", line_state::kStone, 2, 3, effect_row::kFallingStone},
    {"cold", line_state::kCold, 7, 1, effect_row::kFrost, [](Tone change) { return change.blue > 15 + change.red; }},
    {"spring", line_state::kHeal, 4, 1, effect_row::kHeal, [](Tone change) { return change.green > 10 + change.red; }},
    {"shifting", line_state::kChange, 8, 1, effect_row::kBlockChange},
};

class DigEnvironment : public testing::TestWithParam<Environment> {};

TEST_P(DigEnvironment, ActsAndIsDrawn)
{
    const Environment& environment = GetParam();
    DigGame game;
    game.start({.dungeon = environment.dungeon, .mission = environment.mission, .level = 40});
    test::DigBot bot(game);
    bot.usesSkills = false;
    bot.framesPerTap = 30;
    // Rows count downwards, so the row four above the leader has the state only once the party is
    // well inside the zone and the field around it shows it.
    ASSERT_TRUE(bot.playUntil([&] { return game.stage().getLineState(game.leader().y - 4) == environment.lineState; }));
    // Another 150 steps give the environment time to act before anything is judged.
    const int since = game.stage().stepCount();
    ASSERT_TRUE(bot.playUntil([&] { return game.stage().stepCount() > since + 150; }));
    if (environment.effect) {
        ASSERT_TRUE(bot.playUntil([&] { return game.system().effects->count(*environment.effect) > 0; }, 15));
    }
    // A lamp that was broken on the way would light most of the field.
    game.system().lightTimer = 0;
    game.step(environment.lineState == line_state::kStone ? 35 : 6);
    game.screenshot(std::string("dig/environment_") + environment.name);

    if (!environment.tints)
        return;
    const Tone with = toneOfField(game);
    // Takes the environment's work off the field. It has to come after the first tone and without
    // a step in between, so that nothing else differs.
    game.system().gimmicks->initialize(game.system());
    const Tone without = toneOfField(game);
    const Tone change{with.red - without.red, with.green - without.green, with.blue - without.blue};
    EXPECT_TRUE(environment.tints(change)) << change.red << ' ' << change.green << ' ' << change.blue;
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Each, DigEnvironment, testing::ValuesIn(kEnvironments),
                         [](const auto& info) { return info.param.name; });

TEST(DigWater, NeverCoversTheDryRowsAboveIt)
{
    DigGame game;
    game.start({.dungeon = 3, .mission = 2, .level = 40});
    const auto isFlooded = [&](int row) { return game.stage().getLineState(row) == line_state::kWater; };
    ASSERT_TRUE(test::DigBot(game).playUntil([&] { return isFlooded(game.leader().y); }));
    // The party stands in the flooded zone, and this cell is three rows higher. The check below
    // makes sure that its row is really a dry one.
    const Cell dry{3, game.leader().y - 3};
    ASSERT_FALSE(isFlooded(dry.y));
    const auto colourOfDryCell = [&] {
        game.system().hitStop = 3;
        game.system().shake = 0;
        return test::pixelAt(game.capture(), game.pointOf(dry));
    };

    // Only the gimmicks are updated, not the game: the water runs through its movement while the
    // party and the scroll stay where they are.
    for (int step = 0; step < 300; ++step)
        game.system().gimmicks->update(game.party());
    const engine::Color atHighWater = colourOfDryCell();
    game.system().gimmicks->initialize(game.system());
    // The colours can be compared exactly, as the field is held still: any water drawn over the
    // dry cell would show as a difference.
    EXPECT_EQ(atHighWater, colourOfDryCell());
}

TEST(DigTimeStop, HaltsTheScrollTheLavaAndTheEnemies)
{
    constexpr int kBat = 105;
    constexpr int kQuench = 57;
    DigGame game;
    game.start({.dungeon = 6, .mission = 2, .level = 40});
    dig_system& system = game.system();
    test::DigBot bot(game);
    bot.usesSkills = false;
    ASSERT_TRUE(bot.playUntil([&] { return game.stage().getLineState(game.leader().y) == line_state::kLava; }));
    const int top = game.leader().y;
    // The strings are the rows from top downwards. The bat is in column 3 of row top + 2, between
    // two solid rows, and the quench block is below it in row top + 3, which is the cell attacked
    // next.
    game.paint(top, {"       ", "#######", "   b   ", "###q###", "#######"}, {{'b', kBat}, {'q', kQuench}});
    game.stage().attackBlock(DIG_TYPE::Effect, dig_stage::kBreakingPower, 0, 3, top + 3);
    game.placeParty({0, top});
    game.step(40);
    game.screenshot("dig/environment_lava_cooled");

    // The flags are only ever set, so one step in which something happened is enough, even if it
    // is undone later.
    struct Seen {
        bool scroll = false;
        bool burn = false;
        bool enemy = false;
    };
    const auto watch = [&](int steps) {
        const auto batPlace = [&] {
            // Looks along the bat's row and takes the first enemy there. If none is left the
            // result is the zero point, so a bat that has gone from the row counts as one that
            // moved.
            for (int x = 0; x < kGridColumns; ++x) {
                if (system.enemies->getObj(x, top + 2))
                    return system.enemies->getEnemyPos(x, top + 2);
            }
            return engine::Point{};
        };
        // Depth and place are taken anew at each call, so the second watch is measured from its
        // own start and not from the first one's.
        const float depth = system.getDepth();
        const engine::Point bat = batPlace();
        Seen seen;
        for (int done = 0; done < steps; ++done) {
            game.step();
            seen.scroll |= system.getDepth() != depth;
            seen.burn |= system.effects->count(effect_row::kBurn) > 0;
            seen.enemy |= batPlace() != bat;
        }
        return std::tuple(seen.scroll, seen.burn, seen.enemy);
    };
    // Shows first that all three do happen here within 200 steps; without it, the stillness below
    // would prove nothing.
    EXPECT_EQ(watch(200), std::tuple(true, true, true));
    test::startTimed(system, SkillKind::TimeStop);
    // A burn effect that is still running would be counted by the watch, so those from before get
    // 30 steps to end. The time stop then has to last for 30 + 400 steps.
    game.step(30);
    EXPECT_EQ(watch(400), std::tuple(false, false, false));
    game.screenshot("dig/time_stop");
}

// A picture that does not load is a miss, which fails the test; the screenshots show each row on the real field.
TEST(DigEffectRows, AllLoadAndShow)
{
    constexpr int kColumns = 3;
    constexpr int kPerScreen = 12;
    constexpr int kMoment = 8;
    DigGame game;
    game.start();
    dig_system& system = game.system();
    dig_effectManager& effects = *system.effects;
    const EffectTable table = EffectTable::read(*engine::Files::instance().read(common::effect_file::kPath)).value();
    const int top = game.leader().y - 5;
    // The painting starts five rows above the leader, so the party's own row is the last empty one
    // and the solid rows are right beneath it.
    game.paint(top,
               {"       ", "       ", "       ", "       ", "       ", "       ", "#######", "#######", "#######"});
    const float depth = system.getDepth();

    int shown = 0;
    // Takes the picture, then clears every slot and puts depth and life back, so that each screen
    // starts from the same field however many went before. With 12 effects shown the picture's
    // number is 11 / 12 = 0, with 13 it is 1.
    const auto finishScreen = [&] {
        game.step(kMoment);
        game.screenshot("dig/effects_" + std::to_string((shown - 1) / kPerScreen));
        for (int slot = 0; slot < dig_effectManager::kMaxEffects; ++slot)
            effects.reset(slot);
        system.setDepth(depth);
        system.setLife(system.deck.getLifeMax());
    };
    for (const tagEffectparam& row : table.rows) {
        if (row.texture == tagEffectparam::kNone)
            continue;
        // Rows without a texture were passed over before this, so they leave no gap on the screen.
        const int place = shown++ % kPerScreen;
        // Three to a line, with a free cell between them: place 7 gives column 1 + 1 * 2 = 3 and
        // row top + 1 + 2 * 2 = top + 5.
        const engine::Point cell = Cell{1 + place % kColumns * 2, top + 1 + place / kColumns * 2}.point();
        const bool isNumber = row.type == effect_row::kDamageNumber || row.type == effect_row::kCountNumber;
        // Numbers and the gauge need an amount to draw, here 85, and so go through the longer form
        // of set().
        if (isNumber || row.type == effect_row::kGauge)
            effects.set(cell.x, cell.y, 85, 0, row.type);
        else
            effects.set(cell.x, cell.y, row.type, 0);
        if (place == kPerScreen - 1)
            finishScreen();
    }
    finishScreen();
}

} // namespace
} // namespace velorn
