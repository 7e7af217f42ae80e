/*
 * Checks actions by running them on nodes for a counted number of frames. The cases cover values
 * halfway and at the end, actions that end themselves from within, and endless ones.
 */
#include "engine/action/actions.h"
#include "engine/scene/probe.h"

namespace engine {
namespace {

using namespace action;
using EngineAction = SceneGraphTest;

TEST_F(EngineAction, EachChangePassesThroughItsMiddleToItsEnd)
{
    struct Case {
        Ref<Action> action;
        std::function<float(const Node&)> measure;
        float middle;
        float end;
    };
    const auto y = [](const Node& node) { return node.position().y; };
    const auto opacity = [](const Node& node) { return static_cast<float>(node.opacity()); };
    // Each node starts at y 10, and 30 steps are half a second. Thus the pair run together stands
    // at 10 + 50 + 20 = 80, the squared ease at 10 + 0.25 * 100 = 35, and the repeat has done two
    // of four rounds. The turn to 270 takes the short way through -45 to -90.
    const Case cases[] = {
        {moveTo(1, {0, 110}), y, 60, 110},
        {together({moveBy(1, {0, 100}), moveBy(0.5f, {0, 20})}), y, 80, 130},
        {jumpBy(1, {}, 32), y, 42, 10},
        {eased(ease::in(2), moveBy(1, {0, 100})), y, 35, 110},
        {eased(ease::bounceOut, moveTo(1, {0, 110})), y, 86.5625f, 110},
        {repeat(4, moveBy(0.25f, {0, 10})), y, 30, 50},
        {sequence({delay(0.5f), scaleBy(0.5f, 3)}), &Node::scaleX, 1, 3},
        {rotateTo(1, 270), &Node::rotation, -45, -90},
        {fadeTo(1, 55), opacity, 155, 55},
        {orbit(1, 0, -120), [](const Node& node) { return node.toParent().a; }, 0.5f, -0.5f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        Node* node = stagedProbe("node");
        node->setY(10);
        node->runAction(test.action);
        step(30);
        EXPECT_NEAR(test.measure(*node), test.middle, 0.01);
        step(30);
        EXPECT_NEAR(test.measure(*node), test.end, 0.01);
        EXPECT_EQ(node->runningActionCount(), 0);
    }
}

TEST_F(EngineAction, AStepThatStopsItsActionOrRemovesItsNodeIsTheLast)
{
    // One call comes from each node; the later frames would show a sequence that went on or began
    // again.
    int calls = 0;
    const auto count = [&] { return call([&] { ++calls; }); };
    stagedProbe("removed")->runAction(sequence({count(), removeSelf(), count()}));
    stagedProbe("stopped")->runAction(
        forever(sequence({count(), call([](Node& node) { node.stopActionByTag(4); }), count()})), 4);
    step(3);
    EXPECT_EQ(calls, 2);
}

TEST_F(EngineAction, ForeverKeepsTimeAndWaitsWhileItsNodeIsOffStage)
{
    int rounds = 0;
    Ref<Node> node = make<Node>();
    node->runAction(forever(sequence({delay(0.26f), call([&] { ++rounds; })})));
    // An endless action without duration must still let each frame end.
    node->runAction(forever(show()));
    step(60);
    EXPECT_EQ(rounds, 0);
    scene->addChild(node);
    step(600);
    // 10 seconds hold 38 rounds of 0.26. Were the time left over in a frame dropped, each round
    // would take 16 frames and 37 would fit.
    EXPECT_EQ(rounds, 38);
}

} // namespace
} // namespace engine
