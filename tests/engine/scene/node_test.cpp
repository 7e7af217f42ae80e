/*
 * Checks the scene graph with probes that log their callbacks, so a test compares the whole order
 * of events and not just the end state. Reactions hung on a probe change the tree or the scene in
 * the midst of a callback. Reading the log empties it, so an expectation covers only what came
 * after the one before.
 */
#include "engine/scene/probe.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using EngineNode = SceneGraphTest;

TEST_F(EngineNode, ChildrenMayComeAndGoDuringEnterAndExit)
{
    Probe* parent = probe("parent");
    Probe* first = probe("first");
    Probe* second = probe("second");
    parent->addChild(first);
    parent->addChild(second);
    first->on["enter"] = [&] { second->removeFromParent(); };
    parent->on["enter"] = [&] { parent->addChild(probe("late")); };
    parent->on["exit"] = [&] { parent->removeFromParent(); };

    scene->addChild(parent);
    // The first child removes second before its turn, so second never enters; late joins while its
    // parent enters, yet hears first that it is shown.
    EXPECT_THAT(events(),
                ElementsAre("first enter", "parent enter", "late enter", "late shown", "first shown", "parent shown"));
    parent->removeFromParent();
    EXPECT_THAT(events(), ElementsAre("parent exit", "first exit", "late exit"));
    EXPECT_THAT(scene->children(), IsEmpty());
}

TEST_F(EngineNode, UpdatesRunByPriorityWhileRunningAndUnpaused)
{
    Probe* late = stagedProbe("late");
    Probe* early = probe("early");
    Ref<Probe> offStage = probe("off stage");
    late->addChild(early);
    late->setVisible(false);
    late->scheduleUpdate(1);
    early->scheduleUpdate(-1);
    offStage->scheduleUpdate();
    events();

    step();
    // Priority decides, not the tree: the child at -1 runs before its parent at 1. Being hidden
    // stops nothing, being outside the scene does.
    EXPECT_THAT(events(), ElementsAre("early update", "late update"));
    late->setPaused(true);
    step();
    EXPECT_THAT(events(), ElementsAre("early update"));

    late->setPaused(false);
    early->on["update"] = [&] { late->removeFromParent(); };
    step(2);
    // Removing late during the child's update cancels the update late had due in that same step.
    EXPECT_THAT(events(), ElementsAre("early update", "late exit", "early exit"));
}

TEST_F(EngineNode, TimersFireOnTimeAndMayCancelOrRenewThemselves)
{
    int ticks = 0;
    int renewals = 0;
    scene->schedule("tick", 0.5f, [&](float) {
        if (++ticks == 2)
            scene->unschedule("tick");
    });
    const std::function<void()> renew = [&] {
        if (++renewals < 3)
            Scheduler::instance().scheduleOnce(&renewals, "again", 0, renew);
    };
    renew();

    step();
    // The direct call counts one and the step a second. The renewal made inside that step waits
    // for the next, even with a delay of 0.
    EXPECT_EQ(renewals, 2);
    // Half a second is 30 steps, so 1 + 28 stay silent and the next one ticks.
    step(28);
    EXPECT_EQ(ticks, 0);
    step();
    EXPECT_EQ(ticks, 1);
    step(120);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(renewals, 3);
}

TEST_F(EngineNode, KeepsChildrenByZThenArrivalAndFindsThemByTag)
{
    // Too big for a 32-bit int, so the cast makes a negative tag, which must be found like any
    // other.
    constexpr int kWideTag = static_cast<int>(0xEEEE0001);
    Node* a = make<Node>();
    Node* b = make<Node>();
    Node* c = make<Node>();
    scene->addChild(a, 1, kWideTag);
    scene->addChild(b, 0);
    scene->addChild(c, 1, kWideTag);
    EXPECT_THAT(scene->children(), ElementsAre(b, a, c));
    EXPECT_EQ(scene->childByTag(kWideTag), a);
    EXPECT_EQ(scene->childByTag(0), nullptr);
    b->setZOrder(1);
    EXPECT_THAT(scene->children(), ElementsAre(a, c, b));
}

TEST_F(EngineNode, MapsPointsThroughAnchorScaleAndRotation)
{
    Node* node = make<Node>();
    node->setSize({100, 40});
    node->setAnchor(kCentreAnchor);
    node->setPosition({300, 500});
    node->setScale(2);
    node->setRotation(90);
    Layer* layer = make<Layer>();
    layer->setPosition({10, 0});
    layer->addChild(node);

    const Point rightEdge = node->toWorld({100, 20});
    // The point lies 50 right of the centre; scale makes that 100, the clockwise quarter turn
    // points it down from y 500 to 400, and the layer adds 10 to x.
    EXPECT_NEAR((rightEdge - Point{310, 400}).length(), 0, 0.01);
    EXPECT_NEAR((node->toLocal(rightEdge) - Point{100, 20}).length(), 0, 0.01);
    node->setScale(0);
    // A scale of 0 has no inverse, so the mapped point must not count as inside.
    EXPECT_FALSE(node->localBounds().contains(node->toLocal({310, 500})));
}

TEST_F(EngineNode, TheOldSceneLivesThroughTheFadeAndTouchesWait)
{
    Probe* old = stagedProbe("old");
    old->setTouchMode(TouchMode::OneByOne);
    old->setTouchEnabled(true);
    auto* next = make<Scene>();
    next->addChild(probe("new"));
    old->on["moved"] = [&] { Director::instance().replaceScene(next, 0.2f); };

    TouchDispatcher::instance().press(0, {});
    TouchDispatcher::instance().move(0, {1, 1});
    step();
    EXPECT_THAT(events(), ElementsAre("old began", "old moved", "old cancelled", "new enter"));
    TouchDispatcher::instance().press(0, {});
    // The fade of 0.2 s takes 12 more steps: eleven pass in silence, the press included, and the
    // twelfth ends it.
    step(11);
    EXPECT_THAT(events(), IsEmpty());
    step();
    EXPECT_THAT(events(), ElementsAre("old exit", "new shown"));
}

} // namespace
} // namespace engine
