// What a frame of the busiest screens outside the dig costs, drawn to the last pixel. Each is set up afresh in every
// repetition, as the repetitions of all the benchmarks are shuffled.

#include "engine/gui/widget.h"
#include "game/entity/gacha/vn_gacha_entity.h"
#include "game/scene/base/gacha/vn_base_pub_gacha_layer.h"
#include "game_bench.h"
#include "ratio.h"
#include "server/core/context.h"
#include "server/player/units.h"
#include "server/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using bench::game;
using Status = velorn::kVnBaseStatus;
using Presentation = velorn::VnBasePubGachaLayer;

constexpr int kFrames = 400;
constexpr int kListLength = 300;
constexpr int kListLevel = 30;
/// Long enough for the entrance movements to have finished.
constexpr float kSettleSeconds = 1.5f;
constexpr int kGuildHall = 1;
/// Where a presentation waits for the player.
constexpr std::array<std::string_view, 3> kLastSteps{"initDetailUnit", "initGotUnitList", "initEndScene"};

/// The home screen, whose scene model the requests go through.
void enterBase()
{
    game().enter();
    ASSERT_TRUE(test::BaseGame::scenes().isNowBaseController()) << "the home base did not open";
}

/// Times frames one after the other, as the screen goes on by itself.
void timeFrames(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state)
        bench::timeDrawing(state, [] { game().step(); });
}

void homeFrame(benchmark::State& state)
{
    if (bench::setUp(state, [] {
            game().enter();
            game().wait(kSettleSeconds);
        }))
        timeFrames(state);
}

/// Every kind of unit in turn, with the decks left as they are.
void ownUnits(server::Context& context, int count)
{
    server::Player& player = context.player();
    const auto inDecks =
        std::ranges::count_if(player.units, [&](const auto& unit) { return player.isInDeck(unit.id); });
    std::erase_if(player.units, [&, kept = inDecks](const server::Unit& unit) mutable {
        return !player.isInDeck(unit.id) && ++kept > count;
    });
    const auto& kinds = context.world().units;
    for (std::size_t next = 0; std::ssize(player.units) < count; ++next)
        server::addUnit(context, kinds[next % kinds.size()].id, kListLevel);
    player.maxUnits = std::max(player.maxUnits, count);
}

void unitListFrame(benchmark::State& state)
{
    const auto openList = [] {
        ASSERT_NO_FATAL_FAILURE(enterBase());
        game().edit([](server::Context& context) { ownUnits(context, kListLength); });
        game().model().requestUnitList();
        game().awaitAnswers();
        game().open(Status::UnitList);
        ASSERT_EQ(std::ssize(game().entity<velorn::VnDigUnitEntity>().getUnitList()), kListLength)
            << "the list is not as long as it should be";
        game().wait(kSettleSeconds);
    };
    if (bench::setUp(state, openList))
        timeFrames(state);
}

void worldMapFrame(benchmark::State& state)
{
    if (bench::setUp(state, [] {
            bench::enterMap();
            game().wait(kSettleSeconds);
        }))
        timeFrames(state);
}

/// None outside the presentation.
Presentation* presentation()
{
    game();
    const auto* base = dynamic_cast<velorn::VnBaseSceneView*>(&test::BaseGame::BareGame::view());
    const auto* layer = base ? base->baseLayer() : nullptr;
    return layer ? dynamic_cast<Presentation*>(layer->currentScreen()) : nullptr;
}

/// Draws one unit, as the gacha menu does, and swipes the soul up to set the presentation going.
void startDraw()
{
    if (presentation()) {
        // The last draw has ended on its card or its list of units, which the back button closes.
        constexpr int kTries = 10;
        for (int tries = 0; presentation() && tries < kTries; ++tries) {
            game().wait(kSettleSeconds);
            const auto* button = game().widgetInSight("backButton");
            if (button && button->isTouchEnabled())
                game().tapWidget("backButton");
            else
                game().pressBack();
        }
        // Into the screen that opened it, whichever that was.
        ASSERT_TRUE(game().waitUntil([] { return !presentation() && game().reaches(test::BaseGame::status(), 0); }))
            << "the presentation did not close";
    } else {
        ASSERT_NO_FATAL_FAILURE(enterBase());
    }
    game().edit([](server::Context& context) {
        context.player().freeGold += 1000;
        context.player().maxUnits =
            std::max(context.player().maxUnits, static_cast<int>(context.player().units.size()) + 1);
    });
    auto& gacha = game().entity<velorn::VnGachaEntity>();
    gacha.paid = true;
    game().model().requestGachaGacha(kGuildHall, kGuildHall, 1, velorn::VnGachaEntity::PayType::OmbryCoin);
    game().awaitAnswers();
    game().model().requestUnitList();
    game().awaitAnswers();
    game().open(Status::PremiumDraw);
    game().wait(kSettleSeconds);
    game().drag({360, 220}, {360, 560});
}

/// From the swipe to the unit's card, over and over.
void drawFrame(benchmark::State& state)
{
    const auto isPresenting = [] {
        return presentation() && std::ranges::find(kLastSteps, presentation()->currentFlowName()) == kLastSteps.end();
    };
    if (!bench::setUp(state, startDraw))
        return;
    for ([[maybe_unused]] auto iteration : state) {
        // Only the frames are timed, so a new draw between them costs nothing here.
        if (!isPresenting() && !bench::succeeds(state, startDraw))
            break;
        if (!presentation()) {
            state.SkipWithError("the presentation did not start");
            break;
        }
        bench::timeDrawing(state, [] { game().step(); });
    }
}

BENCHMARK(homeFrame)->UseManualTime()->Iterations(kFrames)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(unitListFrame)->UseManualTime()->Iterations(kFrames)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(worldMapFrame)->UseManualTime()->Iterations(kFrames)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(drawFrame)->UseManualTime()->Iterations(kFrames)->Repetitions(3)->Unit(benchmark::kMillisecond);

const bench::Ratio kHome("The home screen's frame / four bare full-screen layers", "homeFrame", "fourBareLayers", 3);
const bench::Ratio kUnitList("A unit list of 300's frame / four bare full-screen layers", "unitListFrame",
                             "fourBareLayers", 3);
const bench::Ratio kWorldMap("The world map's frame / four bare full-screen layers", "worldMapFrame", "fourBareLayers",
                             3);
const bench::Ratio kDraw("The draw presentation's frame / four bare full-screen layers", "drawFrame", "fourBareLayers",
                         3);

} // namespace
