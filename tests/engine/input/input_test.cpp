/*
 * Feeds presses, moves, lifts and the back key straight into the dispatchers and reads the order
 * of delivery from the probes' log. A probe on the stage logs what it receives and may run an
 * action from its `on` table, which lets handlers change the scene in mid-dispatch. events() is
 * also called to clear the log between steps.
 */
#include "engine/scene/menu.h"
#include "engine/scene/probe.h"

namespace engine {
namespace {

using testing::ElementsAre;

class EngineInput : public SceneGraphTest {
protected:
    Probe* listener(std::string name, int priority)
    {
        Probe* layer = stagedProbe(std::move(name));
        layer->setTouchMode(TouchMode::OneByOne);
        layer->setTouchPriority(priority);
        layer->setTouchEnabled(true);
        return layer;
    }

    void drag(Point from, Point to)
    {
        touches.press(0, from);
        touches.lift(0, to);
    }

    TouchDispatcher& touches = TouchDispatcher::instance();
};

TEST_F(EngineInput, OffersATouchByPriorityUntilItIsSwallowed)
{
    listener("behind", 5);
    Probe* older = listener("older", 0);
    listener("newer", 0)->setSwallowsTouches(false);
    listener("declining", -9)->claims = false;
    stagedProbe("standard")->setTouchEnabled(true);

    drag({}, {});
    // Lower numbers come first and, among equals, the layer added last. The first layer declines,
    // "newer" claims without swallowing, and "older" swallows, so neither "behind" nor the
    // standard listener hears of the touch.
    EXPECT_THAT(events(), ElementsAre("declining began", "newer began", "older began", "newer ended", "older ended"));

    older->setTouchEnabled(false);
    // The front child is "behind", added first. With both swallowing layers out of the way, the
    // touch gets through to the standard listener.
    scene->removeChild(scene->children().front());
    events();
    touches.press(0, {});
    EXPECT_THAT(events(), ElementsAre("declining began", "newer began", "standard all began"));
}

TEST_F(EngineInput, DeliversOneMoveAFrame)
{
    listener("a", 0);
    touches.press(0, {});
    touches.move(0, {1, 0});
    // Replaces the move before it, as no frame lies between them; the second frame of step(2) has
    // nothing to deliver.
    touches.move(0, {2, 0});
    step(2);
    touches.lift(0, {2, 0});
    EXPECT_THAT(events(), ElementsAre("a began", "a moved", "a ended"));
}

TEST_F(EngineInput, HandlersMayRegisterAndRemoveInMidDispatch)
{
    Probe* first = listener("first", 0);
    Probe* second = listener("second", 1);
    first->setSwallowsTouches(false);
    // Moves the layer behind "second" during the round. Were the new order used at once, "first"
    // would be offered the same touch again.
    first->on["began"] = [&] { first->setTouchPriority(7); };
    // Both layers leave while "second" still waits for its end, so it is told that the touch is
    // lost instead.
    first->on["ended"] = [&] { scene->removeAllChildren(); };
    second->on["began"] = [&] { second->setTouchPriority(-7); };

    drag({}, {});
    EXPECT_THAT(events(),
                ElementsAre("first began", "second began", "first ended", "first exit", "second exit", "second lost"));
}

TEST_F(EngineInput, TheBackKeySkipsALayerRemovedByAnEarlierOne)
{
    Probe* first = stagedProbe("first");
    Probe* second = stagedProbe("second");
    first->setKeysEnabled(true);
    second->setKeysEnabled(true);
    first->on["back"] = [&] { second->removeFromParent(); };
    KeyDispatcher::instance().pressBack();
    EXPECT_THAT(events(), ElementsAre("first back", "second exit"));
}

TEST_F(EngineInput, AMenuActsOnTheItemUnderTheRelease)
{
    std::vector<int> chosen;
    std::vector<MenuItem*> items;
    for (const int number : {1, 2}) {
        Node* look = make<Node>();
        look->setSize({100, 100});
        items.push_back(make<MenuItem>(look, nullptr, [&chosen, number](MenuItem&) { chosen.push_back(number); }));
    }
    Menu* menu = make<Menu>(items);
    menu->arrangeInRow(20);
    scene->addChild(menu);

    // The row is centred on x 360: item 1 spans 250 to 350, item 2 370 to 470, with the gap
    // between. Sliding from one item to the other picks the second; a release or a press in the
    // gap picks nothing.
    drag({300, 640}, {300, 640});
    drag({300, 640}, {420, 640});
    drag({300, 640}, {360, 640});
    drag({360, 640}, {420, 640});
    EXPECT_THAT(chosen, ElementsAre(1, 2));
}

} // namespace
} // namespace engine
