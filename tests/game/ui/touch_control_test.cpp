/*
 * Checks who receives a touch. Nodes take touches at a priority, where a lower number comes first,
 * and derive it from the nearest layer above so that what lies on top of a layer is asked before
 * it. A touch goes to the first node in that order that is visible, enabled and hit. The tests
 * count finished touches through Counting and move fingers with the stage's tap, press, lift and
 * drag.
 */
#include "driver/stage_test.h"
#include "game/ui/touch/vn_layer.h"
#include "game/ui/touch/vn_layer_kinds.h"
#include "game/ui/touch/vn_scroll_view.h"
#include "game/ui/touch/vn_sprite.h"
#include "game/ui/touch/vn_ui_layer.h"

namespace velorn {
namespace {

using engine::TouchMode;
using TouchControl = test::StageTest;

// Wraps any kind of touchable node and counts the touches that end on it, which are those it had
// taken.
template <class Kind>
struct Counting : Kind {
    int taps = 0;
    void touchEnded(const engine::Touch& /*touch*/) override { ++taps; }
};

template <class T>
T& addTo(engine::Node& parent)
{
    T* child = engine::make<T>();
    parent.addChild(child);
    return *child;
}

TEST_F(TouchControl, DerivesItsPriorityFromTheNearestLayerAbove)
{
    auto& screen = add<VnLayer>();
    screen.addTouchPriorityFromParent();
    // Without a layer above, the count starts from 0, and a layer goes 2 below its parent.
    EXPECT_EQ(screen.getTouchPriority(), -2);

    screen.takeTouchesAt(-100);
    auto& plainNode = addTo<engine::Node>(screen);
    VnUILayer* root = VnUILayer::createIn(plainNode);
    // The plain node in between has no priority and is passed over: -100 - 2, and then -104 for a
    // layer inside that one.
    EXPECT_EQ(root->getTouchPriority(), -102);
    EXPECT_EQ(VnUILayer::createIn(*root)->getTouchPriority(), -104);

    auto& menu = addTo<VnMenu>(plainNode);
    menu.addTouchPriorityFromParent(TouchMode::AllAtOnce);
    // A menu goes just 1 below its layer, which leaves it behind any layer opened on the same
    // parent at -102. It also keeps to one touch at a time, whatever mode is asked for.
    EXPECT_EQ(menu.getTouchPriority(), -101);
    EXPECT_EQ(menu.getTouchMode(), TouchMode::OneByOne);

    VnScrollView* scroller = VnScrollView::create({100, 100});
    screen.addChild(scroller);
    scroller->setTouchPriorityFromParent();
    EXPECT_EQ(scroller->getTouchPriority(), -100);
}

TEST_F(TouchControl, TheLowestPriorityThatIsVisibleAndHitTakesTheTouch)
{
    auto& holder = add<engine::Node>();
    auto& front = addTo<Counting<VnLayer>>(holder);
    auto& back = add<Counting<VnLayer>>();
    front.setSize({100, 100});
    front.takeTouchesAt(-10);
    back.takeTouchesAt(-5);
    const auto taps = [&] { return std::pair(front.taps, back.taps); };

    tap({50, 50});
    EXPECT_EQ(taps(), std::pair(1, 0));
    // This point lies outside the front layer's 100 by 100, so the touch falls through to the one
    // behind.
    tap({150, 50});
    EXPECT_EQ(taps(), std::pair(1, 1));

    // Only a node's own visibility counts.
    holder.setVisible(false);
    tap({50, 50});
    EXPECT_EQ(taps(), std::pair(2, 1));
    front.setVisible(false);
    EXPECT_FALSE(front.isTouchEnabled());
    tap({50, 50});
    EXPECT_EQ(taps(), std::pair(2, 2));

    front.setVisible(true);
    // At -20 the back layer is now asked before the front one at -10.
    back.setTouchPriority(-20);
    tap({50, 50});
    EXPECT_EQ(taps(), std::pair(2, 3));
}

TEST_F(TouchControl, ANewPrioritySwitchesASpriteOnButNotALayer)
{
    auto& layer = add<VnLayer>();
    layer.setTouchPriority(-7);
    EXPECT_FALSE(layer.isTouchEnabled());

    auto& sprite = add<Counting<VnSprite>>();
    sprite.setSize({100, 100});
    sprite.setPosition({200, 200});
    sprite.touchControl().addTouchPriorityFromParent(TouchMode::OneByOne);
    tap({200, 200});
    EXPECT_EQ(sprite.taps, 1);

    sprite.touchControl().setIgnoreTouchAnswer(true);
    tap({200, 200});
    EXPECT_EQ(sprite.taps, 1);

    sprite.touchControl().setIgnoreTouchAnswer(false);
    // Removal from the parent would drop the last reference; this one keeps the sprite alive so
    // that its count can be read.
    const engine::Ref<engine::Node> kept = &sprite;
    sprite.removeFromParent();
    tap({200, 200});
    EXPECT_EQ(sprite.taps, 1);
}

TEST_F(TouchControl, AScrollViewStopsWhereTheFingerLeftIt)
{
    VnScrollView* view = VnScrollView::create({200, 200});
    scene().addChild(view);
    view->setContentSize({200, 2000});
    view->takeTouchesAt(-1);

    drag({100, 50}, {100, 150}, 0.05f);
    const engine::Point left = view->contentOffset();
    EXPECT_NE(left, engine::Point{});
    // Sixty further steps would carry the view on if it had any momentum left from the drag.
    step(60);
    EXPECT_EQ(view->contentOffset(), left);

    // A finger lifted while the view was hidden is let go all the same, or the next drag would count as a pinch.
    press({100, 50});
    view->setVisible(false);
    lift({100, 50});
    view->setVisible(true);
    EXPECT_EQ(view->touchCount(), 0);
    drag({100, 50}, {100, 150}, 0.05f);
    EXPECT_NE(view->contentOffset(), left);
}

} // namespace
} // namespace velorn
